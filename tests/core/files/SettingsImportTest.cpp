/*
 * Checks readSettingsForImport, which turns a chosen path into a set-up or a message for the
 * window. A .DATA file and its JSON copy of the same set-up must give equal contents. A JSON
 * refusal starts with "Import file error!", a blank line, the file name and the reason. A refused
 * .DATA file, including a missing one or any name not ending in .json, gets only the short first
 * line.
 */
#include "core/files/SettingsImport.h"

#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/ParameterTable.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/ReplacedText.h"
#include "support/TempFolder.h"
#include "support/V1Fixtures.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

// Every field with a list of options is set to its last option, and the top speed and curves away
// from plain lines, so a reader that drops or misplaces any of them fails the equality check.
SettingsFileContents importedSetup() {
    SettingsFileContents contents;
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            contents.settings.*field.field = static_cast<std::uint32_t>(field.optionCount() - 1);
    contents.settings.maxMotorRpm = 300;
    contents.throttle = shapedCurve({{0, 0}, {20, 35}, {55, 60}, {100, 100}});
    contents.brake = shapedCurve({{0, 0}, {40, 10}, {100, 100}});
    contents.boost = shapedCurve({{0, 0}, {30, 70}, {100, 100}});
    return contents;
}

TEST(SettingsImport, TakesTheDataFileAndItsReadableCopyAlike) {
    const TempFolder folder;
    const SettingsFileContents contents = importedSetup();
    const std::vector<std::uint8_t> data =
        buildSettingsFile(contents.settings, contents.boost, contents.brake, contents.throttle);
    const std::string json = settingsToJson(contents);
    // The upper-case "CAR3.JSON" shows that the .json extension is matched in any case.
    for (const std::filesystem::path& path :
         {folder.write("car2.DATA", data), folder.write("car2.json", json),
          folder.write("CAR3.JSON", json)}) {
        const SettingsImportResult read = readSettingsForImport(path);
        ASSERT_TRUE(read.ok()) << path << ": " << read.error;
        EXPECT_EQ(*read.contents, contents) << path;
    }
}

TEST(SettingsImport, RefusesADamagedOrForeignCopyAndSaysWhatIsWrong) {
    const TempFolder folder;
    const std::string good = settingsToJson(importedSetup());
    struct Case {
        const char* name;
        std::string text;
        std::string says; // after "Import file error!" and the file's name
    };
    const std::vector<Case> cases{
        {"a value off its list",
         replaced(good, "\"value\": 2, \"text\": \"Forward/Reverse\"", "\"value\": 3"),
         "settings.runningMode.value: 3 is not between 0 and 2"},
        {"cut short", good.substr(0, good.size() / 2), "line "},
        {"a curve that runs back", replaced(good, "[20, 35], [55, 60]", "[55, 35], [20, 60]"),
         "curves.throttle[2]: x must not fall"},
        {"another program's JSON", "{\"name\": \"car2\", \"gear\": 3}", "the text: "},
        {"a first-generation controller's settings", v1SettingsToJson(distinctV1Settings(11)),
         "it holds a first-generation controller's settings"},
        {"empty", "", "line "},
    };
    for (const Case& c : cases) {
        const SettingsImportResult read = readSettingsForImport(folder.write("car2.json", c.text));
        EXPECT_FALSE(read.ok()) << c.name;
        // The message holds the file name "car2.json" and not the temporary folder's path. rfind
        // with start 0 checks that the whole prefix starts the message.
        const std::string start = "Import file error!\n\ncar2.json: " + c.says;
        EXPECT_EQ(english(read.error).rfind(start, 0), 0u) << c.name << "\ngot " << read.error;
    }
}

TEST(SettingsImport, ARefusedDataFileGetsTheShortMessage) {
    const TempFolder folder;
    const SettingsFileContents contents = importedSetup();
    std::vector<std::uint8_t> data =
        buildSettingsFile(contents.settings, contents.boost, contents.brake, contents.throttle);
    data[400] ^= 0x01;
    // Here the checksum fails, the file is absent, or JSON sits under a .txt name and is read as
    // binary. All three give the exact short message with no detail.
    for (const std::filesystem::path& path :
         {folder.write("car2.DATA", data), folder.path() / "missing.DATA",
          // A name without ".json" is read as a .DATA file, whatever it holds.
          folder.write("car2.txt", settingsToJson(contents))}) {
        const SettingsImportResult read = readSettingsForImport(path);
        EXPECT_FALSE(read.ok()) << path;
        EXPECT_EQ(read.error, "Import file error!") << path;
    }
}

} // namespace
} // namespace tunerhub

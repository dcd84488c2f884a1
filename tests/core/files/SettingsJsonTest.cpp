/*
 * Checks the JSON copy of a set-up made by settingsToJson and read by settingsFromJson. The text
 * has a "format" member, a "settings" object for fields with option lists, a "runLog" object for
 * the rest, each field written as value and display text, and "curves" as lists of [x, y] points.
 * The tests compare the written text with a kept file and read texts back to equal contents and
 * the same .DATA bytes. They also check that damaged or inconsistent texts are refused with a
 * message that starts at the faulty member's path. writeSettingsJson, readSettingsJson and
 * jsonCopyPath carry this to files beside the .DATA file.
 */
#include "core/files/SettingsJson.h"

#include "core/files/JsonText.h"
#include "core/model/CurveSampling.h"
#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/ReplacedText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

// Every setting away from its default where it has more than one option; a typical run log.
SettingsFileContents raceSetup() {
    SettingsFileContents contents;
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            contents.settings.*field.field = static_cast<std::uint32_t>(field.optionCount() - 1);
    contents.settings.minBatteryVoltage = 68;
    contents.settings.maxEscTemperature = 85;
    contents.settings.maxMotorTemperature = 97;
    contents.settings.maxMotorRpm = 412;
    contents.throttle = shapedCurve({{0, 0}, {20, 35}, {55, 60}, {100, 100}});
    contents.brake = shapedCurve({{0, 0}, {40, 10}, {100, 100}});
    contents.boost = shapedCurve({{0, 0}, {100, 100}});
    return contents;
}

TEST(SettingsJson, WritesTheRecordByFieldNameWithItsTexts) {
    SettingsFileContents contents = raceSetup();
    // runningMode is set back to 0 so that the option marked "(*)" appears in the expected line,
    // while the other fields stay at their last options.
    contents.settings.runningMode = 0;
    const std::string text = settingsToJson(contents);

    // Lines a person reads, exactly.
    for (const char* line : {
             "  \"format\": 1,\n",
             "    \"runningMode\": {\"value\": 0, \"text\": \"Forward/Brake(*)\"},\n",
             "    \"turboSlopeOff\": {\"value\": 5, \"text\": \"Instant\"}\n",
             "    \"minBatteryVoltage\": {\"value\": 68, \"text\": \"6.80V\"},\n",
             "    \"maxEscTemperature\": {\"value\": 85, \"text\": \"85degree celsius\"},\n",
             "    \"maxMotorRpm\": {\"value\": 412, \"text\": \"412000rpm\"}\n",
             "    \"throttle\": [[0, 0], [20, 35], [55, 60], [100, 100]],\n",
             "    \"brake\": [[0, 0], [40, 10], [100, 100]],\n",
             "    \"boost\": [[0, 0], [100, 100]]\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;

    // Every field of the record, by its name, with the value and the text the pages show.
    const JsonParseResult parsed = parseJson(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Json& settings = *jsonMember(*parsed.value, "settings");
    const Json& runLog = *jsonMember(*parsed.value, "runLog");
    // Fields with options go under "settings" and those without go under "runLog". Since
    // parameterOrder covers both, the two objects together hold kFieldCount members.
    EXPECT_EQ(settings.size(), kParameterCount);
    EXPECT_EQ(runLog.size(), kFieldCount - kParameterCount);
    for (const FieldDescriptor& field : parameterOrder()) {
        // Run-log fields carry a "value" too, but only fields with options have their text checked
        // against optionText here.
        const Json* entry = jsonMember(field.options.empty() ? runLog : settings, field.name);
        ASSERT_NE(entry, nullptr) << field.name;
        const std::uint32_t value = contents.settings.*field.field;
        EXPECT_EQ(jsonWholeNumber(entry->at("value")), value) << field.name;
        if (!field.options.empty()) {
            EXPECT_EQ(entry->at("text").get<std::string>(), optionText(field, value)) << field.name;
        }
    }
}

// The text a set-up has always been written as, kept in a file: any change of layout, order,
// spacing or escaping shows here. The value beyond its list is written with a null text.
TEST(SettingsJson, WritesTheKeptTextByteForByte) {
    SettingsFileContents contents = raceSetup();
    contents.settings.turboDelay = 200;
    // The file is opened in binary mode so that line endings are compared byte for byte.
    // turboDelay 200, beyond its list, is part of the kept text.
    std::ifstream kept(TUNERHUB_TEST_DATA "/settings-race.json", std::ios::binary);
    ASSERT_TRUE(kept) << TUNERHUB_TEST_DATA "/settings-race.json";
    const std::string expected{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    EXPECT_EQ(settingsToJson(contents), expected);
}

TEST(SettingsJson, ReadsBackWhatItWrote) {
    const SettingsFileContents contents = raceSetup();
    const SettingsJsonResult read = settingsFromJson(settingsToJson(contents));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.contents, contents);
    // And so gives the very same .DATA file.
    EXPECT_EQ(buildSettingsFile(read.contents->settings, read.contents->boost, read.contents->brake,
                                read.contents->throttle),
              buildSettingsFile(contents.settings, contents.boost, contents.brake, contents.throttle));

    // Member order and white space are the writer's choice, not part of the format; "text" may go.
    const std::string compact =
        R"({"curves": {"boost": [[0,0],[100,100]], "brake": [[0,0],[40,10],[100,100]],
            "throttle": [[0,0],[20,35],[55,60],[100,100]]}, "format": 1, "runLog": {)"
        R"("maxMotorRpm": {"value": 412}, "minBatteryVoltage": {"value": 68}, "maxEscTemperature": {"value": 85},
            "maxMotorTemperature": {"value": 97}}, "settings": {)";
    // The settings part is built from the parameter table, each field at its last option and
    // without "text". This matches raceSetup, so the loose text must read to the same contents.
    std::string fields;
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            fields += (fields.empty() ? "\"" : ", \"") + std::string(field.name) +
                      "\": {\"value\": " + std::to_string(field.optionCount() - 1) + "}";
    const SettingsJsonResult loose = settingsFromJson(compact + fields + "}}");
    ASSERT_TRUE(loose.ok()) << loose.error;
    EXPECT_EQ(*loose.contents, contents);
}

TEST(SettingsJson, RefusesDamagedAndInconsistentTexts) {
    const std::string good = settingsToJson(raceSetup());
    struct Case {
        std::string text;
        const char* where; // the start of the message
    };
    // Each expected message starts with the path of the faulty member. Renaming runningMode to a
    // run-log field's name is still an unknown member inside "settings". An inserted [100, 100]
    // before the last point is reported at index 2, the same as a missing end point.
    const std::vector<Case> cases{
        {replaced(good, "\"format\": 1", "\"format\": 2"), "format:"},
        {replaced(good, "\"format\": 1,", ""), "the text: \"format\" is missing"},
        {replaced(good, "\"format\": 1", "\"format\": 1, \"extra\": 0"),
         "the text: unknown member \"extra\""},
        {replaced(good, "\"runningMode\"", "\"runMode\""), "settings: unknown member \"runMode\""},
        {replaced(good, "\"runningMode\"", "\"minBatteryVoltage\""), "settings: unknown member"},
        {replaced(good, "{\"value\": 2, \"text\": \"Forward/Reverse\"}", "{\"value\": 3}"),
         "settings.runningMode.value: 3 is not between 0 and 2"},
        {replaced(good, "\"value\": 2, \"text\": \"Forward/Reverse\"",
                  "\"value\": 1, \"text\": \"Forward/Reverse\""),
         "settings.runningMode.text: does not match value 1"},
        {replaced(good, "\"value\": 2, \"text\": \"Forward/Reverse\"", "\"value\": 2.0"),
         "settings.runningMode: needs a whole-number \"value\""},
        {replaced(good, "\"value\": 2, \"text\": \"Forward/Reverse\"", "\"value\": 2, \"note\": 1"),
         "settings.runningMode: unknown member \"note\""},
        {replaced(good, "\"value\": 68, \"text\": \"6.80V\"", "\"value\": 256"),
         "runLog.minBatteryVoltage.value: 256 is not between"},
        {replaced(good, "\"value\": 412, \"text\": \"412000rpm\"", "\"value\": 65536"),
         "runLog.maxMotorRpm.value: 65536 is not between 0 and 65535"},
        {replaced(good, "[[0, 0], [20, 35]", "[[1, 0], [20, 35]"),
         "curves.throttle[0]: a curve starts at [0, 0]"},
        {replaced(good, "[55, 60], [100, 100]]", "[55, 60]]"), "curves.throttle[2]: a curve ends"},
        {replaced(good, "[20, 35], [55, 60]", "[20, 35], [100, 100], [55, 60]"),
         "curves.throttle[2]: a curve ends"},
        {replaced(good, "[20, 35], [55, 60]", "[55, 35], [20, 60]"), "curves.throttle[2]: x must not fall"},
        {replaced(good, "[20, 35]", "[20, 101]"), "curves.throttle[1]: x and y are whole numbers"},
        {replaced(good, "[20, 35]", "[20]"), "curves.throttle[1]: must be a pair"},
        {replaced(good, "[[0, 0], [40, 10], [100, 100]]", "[[100, 100]]"), "curves.brake: has 1 points"},
        {replaced(good, "\"boost\": [[0, 0], [100, 100]]", "\"boost\": {}"), "curves.boost: must be a list"},
        {replaced(good, ",\n    \"boost\": [[0, 0], [100, 100]]", ""), "curves: \"boost\" is missing"},
        {good.substr(0, good.size() / 2), "line "},
        {"[]", "the text: must be one object"},
    };
    for (const Case& c : cases) {
        const SettingsJsonResult read = settingsFromJson(c.text);
        EXPECT_FALSE(read.ok()) << c.where;
        EXPECT_EQ(english(read.error).rfind(c.where, 0), 0u)
            << "expected " << c.where << "\ngot " << read.error;
    }

    // 41 points: more than a curve holds.
    std::string many = "[[0, 0]";
    // The points are [0, 0], x from 1 to 39 at y 1, and [100, 100]: 41 in all, one past the stated
    // limit of 40, while x keeps rising so only the count can fail.
    for (int x = 1; x < 40; ++x)
        many += ", [" + std::to_string(x) + ", 1]";
    many += ", [100, 100]]";
    const SettingsJsonResult tooMany =
        settingsFromJson(replaced(good, "[[0, 0], [40, 10], [100, 100]]", many));
    EXPECT_EQ(tooMany.error, "curves.brake: has 41 points; a curve has 2 to 40");
}

TEST(SettingsJson, ValueBeyondItsListIsShownWithoutTextAndNotReadBack) {
    SettingsFileContents contents = raceSetup();
    contents.settings.turboDelay = 200; // a file may carry any byte; the pages would clamp it
    const std::string text = settingsToJson(contents);
    // Out of its list, the value is still written but its text is null. Reading the same text back
    // refuses it, so such a set-up cannot round-trip through JSON.
    EXPECT_NE(text.find("\"turboDelay\": {\"value\": 200, \"text\": null}"), std::string::npos) << text;
    EXPECT_EQ(settingsFromJson(text).error, "settings.turboDelay.value: 200 is not between 0 and 15");
}

TEST(SettingsJson, DamagedTextsAreRefusedOrReadConsistently) {
    const std::string good = settingsToJson(raceSetup());
    // The fixed seed 77 makes the 2000 damaged texts the same on every run, so a failure can be
    // replayed.
    std::mt19937 random(77);
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        const std::size_t at = random() % text.size();
        switch (random() % 3) {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.erase(at, 1 + random() % 8);
            break;
        default:
            // Inserting JSON punctuation, digits, escapes and spaces is more likely to give texts
            // that still parse than random bytes alone.
            text.insert(at, 1, "{}[],:\"0-9e.\\ u"[random() % 16]);
        }
        const SettingsJsonResult read = settingsFromJson(text);
        if (!read.ok()) {
            EXPECT_FALSE(read.error.empty());
            continue;
        }
        // When a damaged text is accepted, what was read must write out and read back unchanged,
        // so anything the reader takes in stays consistent with what the writer emits.
        const SettingsJsonResult again = settingsFromJson(settingsToJson(*read.contents));
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(*again.contents, *read.contents);
    }
}

TEST(SettingsJson, CopyLivesBesideTheDataFile) {
    struct Case {
        const char* data;
        const char* json;
    };
    // jsonCopyPath swaps the ".DATA" extension for ".json" and leaves dots in folder names alone.
    // A file named ".DATA" alone becomes ".json", although std::filesystem counts such a
    // leading-dot name as all stem.
    for (const Case& c : {Case{"set.DATA", "set.json"}, Case{"/a.b/my.set.DATA", "/a.b/my.set.json"},
                          Case{"/cars.v2/buggy.DATA", "/cars.v2/buggy.json"}, Case{"/x/.DATA", "/x/.json"}})
        EXPECT_EQ(jsonCopyPath(c.data).generic_string(), c.json) << c.data;
}

TEST(SettingsJson, FileWrittenAndReadBack) {
    const TempFolder temp;
    const fs::path& folder = temp.path();
    const fs::path path = folder / "track.json";
    const SettingsFileContents contents = raceSetup();
    ASSERT_TRUE(writeSettingsJson(path, contents).ok());
    const SettingsJsonResult read = readSettingsJson(path);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.contents, contents);

    // A read of a missing file must name that file in its message.
    EXPECT_NE(english(readSettingsJson(folder / "missing.json").error).find("missing.json"),
              std::string::npos);
    {
        std::ofstream huge(folder / "huge.json");
        // One byte over 1 MiB of spaces makes the size, not the parse, decide the refusal.
        huge << std::string((1 << 20) + 1, ' ');
    }
    EXPECT_NE(english(readSettingsJson(folder / "huge.json").error).find("larger than 1 MiB"),
              std::string::npos);
}

} // namespace
} // namespace tunerhub

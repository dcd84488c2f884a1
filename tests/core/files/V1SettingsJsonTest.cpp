/*
 * Checks how first-generation (V1) controller settings are turned into JSON text and read back. A
 * settings record is built with every field at its last option, written to a string or a file, and
 * compared with a kept text or with what reading returns. The last test takes one good text, edits
 * a single part of it per case, and expects reading to fail with an error naming that part.
 */
#include "core/files/V1SettingsJson.h"

#include "core/model/V1OptionTable.h"
#include "support/MessageText.h"
#include "support/ReplacedText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tunerhub {
namespace {

// Every setting at its last option, so a field read into the wrong place shows.
V1Settings lastOptions(std::uint32_t subtype) {
    V1Settings settings;
    settings.v1Subtype = subtype;
    // Each descriptor carries a member pointer, so this loop sets every listed field to the index
    // of its last option without naming any field.
    for (const V1FieldDescriptor& field : v1Fields())
        settings.*field.field = static_cast<std::uint32_t>(field.options.size() - 1);
    if (subtype != kV1SubtypeWithBec)
        settings.v1BecVoltage = 0; // not part of such a controller's settings
    return settings;
}

TEST(V1SettingsJson, RoundTripsBothSubtypesAndWritesBecOnlyWhereItExists) {
    TempFolder folder;
    for (const std::uint32_t subtype : {10u, 11u}) {
        const V1Settings settings = lastOptions(subtype);
        const std::string text = v1SettingsToJson(settings);
        // The last drag-brake option is index 7, so the written member carries both the number and
        // the option's caption.
        EXPECT_NE(text.find("\"v1DragBrake\": {\"value\": 7, \"text\": \"30%\"}"), std::string::npos) << text;
        // The BEC member is written exactly when the subtype is kV1SubtypeWithBec, and left out
        // for the other subtype.
        EXPECT_EQ(text.find("v1BecVoltage") != std::string::npos, subtype == kV1SubtypeWithBec) << text;

        // Each subtype gets its own file in the temporary folder, so one pass cannot read back the
        // other pass's file.
        const auto path = folder.path() / ("v1-" + std::to_string(subtype) + ".json");
        ASSERT_TRUE(writeV1SettingsJson(path, settings).ok());
        const V1SettingsJsonResult read = readV1SettingsJson(path);
        ASSERT_TRUE(read.ok()) << read.error;
        // The whole record is compared, so a field read into another field's slot fails even if
        // each value is in range.
        EXPECT_EQ(*read.settings, settings);
    }
}

// The text a subtype 11 set-up has always been written as, kept in a file; the value beyond its
// list is written with a null text.
TEST(V1SettingsJson, WritesTheKeptTextByteForByte) {
    V1Settings settings = lastOptions(11);
    settings.v1DragBrake = 99;
    std::ifstream kept(TUNERHUB_TEST_DATA "/v1-settings-11.json", std::ios::binary);
    ASSERT_TRUE(kept) << TUNERHUB_TEST_DATA "/v1-settings-11.json";
    // Reads the kept file's raw bytes; binary mode keeps line endings from being translated before
    // the exact comparison.
    const std::string expected{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    EXPECT_EQ(v1SettingsToJson(settings), expected);
}

TEST(V1SettingsJson, RefusesTextsThatAreNotAFirstGenerationSetUp) {
    // The good text comes from subtype 10, which has no BEC member; each case below changes one
    // piece of it with replaced().
    const std::string good = v1SettingsToJson(lastOptions(10));
    // The unedited text must parse, so each failure below comes only from its own edit.
    ASSERT_TRUE(v1SettingsFromJson(good).ok());
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"not JSON", "{\"format\": 1,", "line"},
        {"a current controller's text", "{\"format\": 1, \"settings\": {}, \"runLog\": {}, \"curves\": {}}",
         "the text: unknown member \"runLog\""},
        {"another format", replaced(good, "\"format\": 1", "\"format\": 2"), "format: only format 1"},
        {"another controller", replaced(good, "\"controller\": \"v1\"", "\"controller\": \"v2\""),
         "controller:"},
        {"unknown subtype", replaced(good, "\"subtype\": 10", "\"subtype\": 12"), "subtype: must be 10"},
        {"BEC on subtype 10",
         replaced(good, "\"v1DragBrake\"", "\"v1BecVoltage\": {\"value\": 0}, \"v1DragBrake\""),
         "settings: unknown member \"v1BecVoltage\""},
        {"a missing setting",
         replaced(good, "\"v1MotorRotation\": {\"value\": 1, \"text\": \"Reverse\"},", ""),
         "settings: \"v1MotorRotation\" is missing"},
        {"a value past its list", replaced(good, "{\"value\": 1, \"text\": \"Reverse\"}", "{\"value\": 2}"),
         "settings.v1MotorRotation.value: 2 is not between 0 and 1"},
        {"a text that is not the value's", replaced(good, "\"text\": \"Reverse\"", "\"text\": \"Normal(*)\""),
         "settings.v1MotorRotation.text: does not match value 1"},
    };
    for (const auto& c : cases) {
        const V1SettingsJsonResult result = v1SettingsFromJson(c.text);
        EXPECT_FALSE(result.ok()) << c.what;
        // Only a fragment of the English error is matched, such as a member path like
        // settings.v1MotorRotation.value, so the wording around it may change.
        EXPECT_NE(english(result.error).find(c.error), std::string::npos) << c.what << ": " << result.error;
    }
}

} // namespace
} // namespace tunerhub

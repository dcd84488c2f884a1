#include "core/model/OptionSpellings.h"

#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/ReplacedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunerhub {
namespace {

// Every caption and option text of both tables.
std::vector<std::string> shownTexts() {
    std::vector<std::string> texts{profileDescriptor().label};
    texts.insert(texts.end(), profileDescriptor().options.begin(), profileDescriptor().options.end());
    for (const FieldDescriptor& field : parameterOrder()) {
        texts.emplace_back(field.label);
        texts.insert(texts.end(), field.options.begin(), field.options.end());
    }
    for (const V1FieldDescriptor& field : v1Fields()) {
        texts.emplace_back(field.label);
        texts.insert(texts.end(), field.options.begin(), field.options.end());
    }
    return texts;
}

TEST(OptionSpellings, NoCaptionOrOptionIsMisspelt) {
    for (const std::string& text : shownTexts())
        for (const char* slip : {"Liner", "STABLITY", "ASSSIST", "Inport", "Stock17"})
            EXPECT_EQ(text.find(slip), std::string::npos) << text;
}

TEST(OptionSpellings, OldSpellingsNameTodaysOptions) {
    struct Case {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"Liner", "Linear"},
        {"Liner(*)", "Linear(*)"},
        {"Linear(*)", "Linear(*)"},
        {"Custom", "Custom"},
        {"Liner ", "Liner "},
        // Scripts name options in any case; the old spellings too.
        {"liner", "Linear"},
        {"Stock17.5T", "Stock 17.5T"},
        {"stock17.5t", "Stock 17.5T"},
        {"Stock 17.5T", "Stock 17.5T"},
        {"Stock17.5", "Stock17.5"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(currentOptionSpelling(c.given), c.expected) << c.given;
    // Both curve types that were shown misspelt still find their first option, and the preset its.
    for (const auto field : {&EscSettings::brakeCurve, &EscSettings::boostSlope})
        EXPECT_EQ(currentOptionSpelling("Liner(*)"), describe(field).options[0]);
    EXPECT_EQ(currentOptionSpelling("Stock17.5T"), profileDescriptor().options[6]);
}

// A copy written before the spelling was mended reads as it did, to the same values.
TEST(OptionSpellings, JsonCopiesWithTheOldSpellingStillRead) {
    SettingsFileContents contents; // both curve types at 0, the linear option
    for (CurveData* curve : {&contents.throttle, &contents.brake, &contents.boost})
        *curve = shapedCurve({{0, 0}, {100, 100}});
    const std::string today = settingsToJson(contents);
    std::string old = today;
    for (const char* name : {"brakeCurve", "boostSlope"})
        old = replaced(old, std::string("\"") + name + "\": {\"value\": 0, \"text\": \"Linear(*)\"}",
                       std::string("\"") + name + "\": {\"value\": 0, \"text\": \"Liner(*)\"}");
    const SettingsJsonResult read = settingsFromJson(old);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.contents, contents);
    // A text that is neither spelling is still refused.
    EXPECT_FALSE(settingsFromJson(replaced(today, "\"Linear(*)\"}", "\"Lnear(*)\"}")).ok());
}

} // namespace
} // namespace tunerhub

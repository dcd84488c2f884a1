/*
 * Cross-checks the page layouts against the settings descriptor table. Walking every page's field
 * layouts, it counts how many pages show each field. It also requires each field's help text to be
 * present and longer than 20 characters, and its box and list ids to be unique within its page.
 * Further tests pin each page's template, background, help-box id and shared rectangles, and fix
 * which choices wait for a collect and which "Custom" options open a curve editor. The last test
 * compares the start and end of selected help texts exactly.
 */
#include "core/layout/PageLayouts.h"
#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tunerhub {
namespace {

using Field = std::uint32_t EscSettings::*;

// Every field of the record, `profile` included, sits on exactly one page; the page layouts are
// the only place that says which, and each page's boxes and lists are its own.
TEST(DescriptorTable, EveryFieldIsOnExactlyOnePageWithAHelpText) {
    // Counts pages per field name, so a field placed on two pages shows as 2 and one left off
    // shows as 0.
    std::map<std::string, int> pagesOf;
    for (const PageLayout& layout : pageLayouts()) {
        // The help box id seeds the set, so a field box that reuses it is caught as well.
        std::set<int> ids{layout.helpBoxId};
        for (const FieldLayout& field : layout.fields) {
            const FieldDescriptor& descriptor = describe(field.field);
            ++pagesOf[descriptor.name];
            ASSERT_NE(descriptor.helpText, nullptr) << descriptor.name;
            // Rejects empty or very short help texts.
            EXPECT_GT(std::string(descriptor.helpText).size(), 20u) << descriptor.name;
            EXPECT_TRUE(ids.insert(field.valueBoxId).second)
                << descriptor.name << ": value box id used twice";
            // A list exactly where there are options; the run log only shows.
            EXPECT_EQ(field.optionListId != 0, descriptor.optionCount() > 0) << descriptor.name;
            if (field.optionListId != 0) {
                EXPECT_TRUE(ids.insert(field.optionListId).second)
                    << descriptor.name << ": list id used twice";
            }
        }
    }
    // One name more than kFieldCount: "profile" also sits on a page, as checked below.
    ASSERT_EQ(pagesOf.size(), kFieldCount + 1);
    for (const FieldDescriptor& descriptor : parameterOrder())
        EXPECT_EQ(pagesOf[descriptor.name], 1) << descriptor.name;
    EXPECT_EQ(pagesOf["profile"], 1);
    // The six pages: General, Throttle, Brake, Boost, Turbo and Data.
    ASSERT_EQ(pageLayouts().size(), 6u);
}

TEST(DescriptorTable, PagesCarryTheirTemplateBackgroundAndHelpBox) {
    struct Case {
        SettingsPage page;
        int templateId;
        const char* background;
        int helpBoxId;
        HelpInput input;
        std::size_t fields;
    };
    // Template ids, backgrounds, help-box ids, input modes and field counts differ per page; Brake
    // alone takes any character in its help box.
    const Case cases[] = {
        {SettingsPage::General, 166, "b4.bmp", 1195, HelpInput::DigitsOnly, 5},
        {SettingsPage::Throttle, 167, "b5.bmp", 1196, HelpInput::DigitsOnly, 5},
        {SettingsPage::Brake, 168, "b7.bmp", 1192, HelpInput::AnyCharacter, 7},
        {SettingsPage::Boost, 169, "b5.bmp", 1193, HelpInput::DigitsOnly, 5},
        {SettingsPage::Turbo, 170, "b6.bmp", 1033, HelpInput::DigitsOnly, 6},
        {SettingsPage::Data, 171, "b3.bmp", 1194, HelpInput::DigitsOnly, 4},
    };
    for (const Case& c : cases) {
        const PageLayout& layout = pageLayout(c.page);
        EXPECT_EQ(layout.templateId, c.templateId);
        EXPECT_STREQ(layout.backgroundFile, c.background);
        EXPECT_EQ(layout.helpBoxId, c.helpBoxId);
        EXPECT_EQ(layout.helpInput, c.input) << c.templateId;
        EXPECT_EQ(layout.fields.size(), c.fields) << c.templateId;
        // Every page shares one page rectangle and one help-box rectangle, so these are checked
        // against fixed numbers rather than per case.
        EXPECT_EQ(layout.pageRect.x, 0);
        EXPECT_EQ(layout.pageRect.y, 79);
        EXPECT_EQ(layout.pageRect.width, 395);
        EXPECT_EQ(layout.pageRect.height, 223);
        EXPECT_EQ(layout.helpBoxRect.x, 303);
        EXPECT_EQ(layout.helpBoxRect.y, 21);
        EXPECT_EQ(layout.helpBoxRect.width, 79);
        EXPECT_EQ(layout.helpBoxRect.height, 151);
    }
}

// Written out from the pages' descriptions: which choices wait for the next collect, and which
// field's "Custom" opens which editor. Everything else writes the record as soon as it is chosen.
TEST(DescriptorTable, ChoicesThatWaitAndCurvesThatOpen) {
    // Exactly these choices wait for the next collect; the equality below also fails for any field
    // that waits but is missing here.
    const std::set<std::string> waiting{
        "runningMode", "cutoffVoltage", "escOverheatProtection", "motorOverheatProtection",
        "turboDelay",  "turboStartRpm", "turboSlopeOn",          "turboSlopeOff"};
    const std::map<std::string, CurveId> curves{
        {"throttleCurve", CurveId::Throttle}, {"brakeCurve", CurveId::Brake}, {"boostSlope", CurveId::Boost}};
    // Only the first kParameterCount descriptors are checked, the ones a choice can change.
    for (const FieldDescriptor& descriptor : parameterOrder().first(kParameterCount)) {
        EXPECT_EQ(descriptor.choice == ChoiceEffect::WaitsForCollect, waiting.contains(descriptor.name))
            << descriptor.name;
        const auto curve = curves.find(descriptor.name);
        if (curve == curves.end()) {
            EXPECT_FALSE(descriptor.customOpens.has_value()) << descriptor.name;
        } else {
            EXPECT_EQ(descriptor.customOpens, curve->second) << descriptor.name;
            // The curve's type field must be the same field whose "Custom" opens that curve, so
            // the editor and the option agree.
            EXPECT_EQ(curveTypeField(curve->second), descriptor.field);
            EXPECT_EQ(descriptor.options.back(), "Custom");
        }
    }
}

// A few help texts written out here, the line breaks, typographic characters and trailing spaces
// included, so a slip in the table shows.
TEST(DescriptorTable, HelpTextsKeepTheirExactCharacters) {
    struct Case {
        Field field;
        const char* start;
        const char* end;
    };
    // Literals are split right after each hex escape, so that a following letter such as C or
    // Forward is not read as more hex digits of that escape.
    const Case cases[] = {
        {&EscSettings::runningMode,
         "There are three options available for setting of the running mode;\r\nOption 1: "
         "\xE2\x80\x9C"
         "Forward/Brake\xE2\x80\x9D",
         "where instant control is required."},
        {&EscSettings::motorOverheatProtection, "If this function is selected",
         "will flash.\r\n \r\n Options: 85\xC2\xB0"
         "C, 105\xC2\xB0"
         "C, 125\xC2\xB0"
         "C, Disable"},
        {&EscSettings::cutoffVoltage, "This setting defines the low voltage cutoff",
         "the output power will be reduced by 80% and the red LED flashes.\r\nOption 1: "
         "\xE2\x80\x9C"
         "Disable\xE2\x80\x9D "
         "\xE2\x80\x93 No voltage cutoff is used. Select for use with NiCD or NiMH battery types."},
        {&EscSettings::turboSlopeOff, "This setting relates to the disengagement",
         "30, \xE2\x80\x9CInstant\xE2\x80\x9D"},
        {&EscSettings::brakeCurve, "This setting is used to define the input brake curve",
         "increasing steps."},
        {&EscSettings::minBatteryVoltage, "After a run, switch the ESC off",
         "cannot be changed.\r\n The values are replaced (or cleared) when the ESC is next switched on and "
         "off."},
        {&EscSettings::maxMotorRpm, "After a run, switch the ESC off",
         "cannot be changed.\r\n The values are replaced (or cleared) when the ESC is next switched on and "
         "off."},
    };
    // Only the start and end of each text are compared, which pins the exact characters there
    // without repeating whole texts.
    for (const Case& c : cases) {
        const std::string text = describe(c.field).helpText;
        const std::string start = c.start;
        const std::string end = c.end;
        EXPECT_EQ(text.substr(0, start.size()), start) << describe(c.field).name;
        // Keeps the suffix start from going below zero, since text.size() - end.size() is unsigned
        // and would wrap.
        ASSERT_GE(text.size(), end.size());
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << describe(c.field).name;
    }
}

} // namespace
} // namespace tunerhub

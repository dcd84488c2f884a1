/*
 * Tests the EscSettings model. It checks factoryDefaults against the marked options, pins the
 * shape of several option lists and the layout of parameterOrder, and covers presets applied by
 * applyProfile. It also covers clampPage, loadPageDefaults and the text formatRunLog writes. Each
 * setting is a uint32_t member reached through a member pointer (Field), and describe turns that
 * pointer into its descriptor, so checks compare option texts where they can. Several tests check
 * that the run-log values come through applyProfile, clampPage and loadPageDefaults unchanged.
 * applyProfile must also leave the profile and appliedProfile as they were.
 */
#include "core/model/SettingsModel.h"
#include "core/layout/PageFields.h"
#include "core/model/PresetProfiles.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

using Field = std::uint32_t EscSettings::*;

// For each parameter, the default value must equal the expected index, and only the option at that
// index may carry the "(*)" marker.
TEST(SettingsDefaults, MatchTheMarkedOptionsAndTheDefaultColumn) {
    const EscSettings defaults = factoryDefaults();
    const std::vector<std::pair<Field, std::uint32_t>> expected{
        {&EscSettings::runningMode, 0},
        {&EscSettings::reverseSpeed, 0},
        {&EscSettings::cutoffVoltage, 1},
        {&EscSettings::escOverheatProtection, 1},
        {&EscSettings::motorOverheatProtection, 1},
        {&EscSettings::throttleSwitchPoint, 49},
        {&EscSettings::punchRate1, 14},
        {&EscSettings::punchRate2, 14},
        {&EscSettings::throttleCurve, 0},
        {&EscSettings::dragBrake, 10},
        {&EscSettings::brakeStrength, 6},
        {&EscSettings::initialBrake, 0},
        {&EscSettings::brakeSwitchPoint, 49},
        {&EscSettings::brakeRate1, 19},
        {&EscSettings::brakeRate2, 19},
        {&EscSettings::brakeCurve, 0},
        {&EscSettings::boostTiming, 0},
        {&EscSettings::boostStartRpm, 28},
        {&EscSettings::boostEndRpm, 44},
        {&EscSettings::boostSlope, 0},
        {&EscSettings::stabilityAssist, 0},
        {&EscSettings::turboTiming, 10},
        {&EscSettings::turboActivation, 0},
        {&EscSettings::turboDelay, 6},
        {&EscSettings::turboStartRpm, 12},
        {&EscSettings::turboSlopeOn, 4},
        {&EscSettings::turboSlopeOff, 3},
    };
    // If a parameter is added or dropped without this list following, the test stops, so no
    // parameter goes unchecked.
    ASSERT_EQ(expected.size(), kParameterCount);
    for (const auto& [field, value] : expected) {
        const FieldDescriptor& descriptor = describe(field);
        EXPECT_EQ(defaults.*field, value) << descriptor.name;
        // The default entry is the one, and the only one, that carries the marker.
        for (std::size_t i = 0; i < descriptor.optionCount(); ++i)
            EXPECT_EQ(descriptor.options[i].find("(*)") != std::string::npos, i == value)
                << descriptor.name << " option " << descriptor.options[i];
    }
    // The preset fields start at 0, and the four run-log values are checked together through their
    // unsigned sum.
    EXPECT_EQ(defaults.profile, 0u);
    EXPECT_EQ(defaults.appliedProfile, 0u);
    EXPECT_EQ(defaults.minBatteryVoltage + defaults.maxEscTemperature + defaults.maxMotorTemperature +
                  defaults.maxMotorRpm,
              0u);
}

// Besides the total count, probe names a position in the list and text the option expected there.
TEST(SettingsDefaults, OptionListsHaveTheirDocumentedShape) {
    struct Case {
        Field field;
        std::size_t count;
        std::size_t probe;
        const char* text;
    };
    // For example, cutoffVoltage has "Disable" and "Auto(*)" first, then 3.0v to 11.1v in 0.1v
    // steps: 82 options, 84 in all, with "3.0v" at 2 and "3.5v" at 2 + 5 = 7.
    const Case cases[] = {
        {&EscSettings::cutoffVoltage, 84, 2, "3.0v"},
        {&EscSettings::cutoffVoltage, 84, 83, "11.1v"},
        {&EscSettings::cutoffVoltage, 84, 7, "3.5v"},
        {&EscSettings::punchRate1, 30, 21, "22"},
        {&EscSettings::throttleSwitchPoint, 99, 49, "50%(*)"},
        {&EscSettings::dragBrake, 101, 100, "100%"},
        {&EscSettings::brakeRate2, 20, 19, "20(*)"},
        {&EscSettings::boostTiming, 65, 0, "0deg(*)"},
        {&EscSettings::boostStartRpm, 69, 40, "21000rpm"},
        {&EscSettings::boostEndRpm, 115, 114, "60000rpm"},
        {&EscSettings::turboStartRpm, 43, 42, "50000rpm"},
        {&EscSettings::turboSlopeOn, 11, 10, "Instant"},
        {&EscSettings::profile, 10, 6, "Stock 17.5T"},
    };
    for (const Case& c : cases) {
        const FieldDescriptor& descriptor = describe(c.field);
        // The count is asserted before probing, so a shorter list is never indexed past its end.
        ASSERT_EQ(descriptor.optionCount(), c.count) << descriptor.name;
        EXPECT_EQ(descriptor.options[c.probe], c.text) << descriptor.name;
    }
}

// The run log and parameter order are what the codecs and files walk: pin the layout.
TEST(ParameterOrder, ListsTheParametersThenTheRunLog) {
    // Positions 0 to 26 hold the settable parameters and 27 to 30 the run log, which makes
    // kParameterCount 27.
    const auto order = parameterOrder();
    ASSERT_EQ(order.size(), kFieldCount);
    EXPECT_STREQ(order[0].name, "runningMode");
    EXPECT_STREQ(order[16].name, "boostTiming");
    EXPECT_STREQ(order[26].name, "turboSlopeOff");
    EXPECT_STREQ(order[27].name, "minBatteryVoltage");
    EXPECT_STREQ(order[30].name, "maxMotorRpm");
    // The split is checked by option count: every field before kParameterCount has options and
    // every field from it on has none.
    for (std::size_t i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(order[i].optionCount() == 0, i >= kParameterCount) << order[i].name;
}

TEST(PresetProfiles, ReadThroughTheEncodingsAsDescribed) {
    // Each pick starts from factoryDefaults, so a check sees only what that preset changes.
    auto picked = [](std::uint32_t profile) {
        EscSettings settings = factoryDefaults();
        settings.profile = profile;
        applyProfile(settings);
        return settings;
    };
    const EscSettings modify = picked(0);
    EXPECT_EQ(optionText(describe(&EscSettings::punchRate1), modify.punchRate1), "15(*)");
    EXPECT_EQ(optionText(describe(&EscSettings::punchRate2), modify.punchRate2), "15(*)");
    EXPECT_EQ(optionText(describe(&EscSettings::dragBrake), modify.dragBrake), "10%(*)");
    EXPECT_EQ(optionText(describe(&EscSettings::brakeStrength), modify.brakeStrength), "75%(*)");
    EXPECT_EQ(modify.boostTiming, 0u);
    EXPECT_EQ(optionText(describe(&EscSettings::boostStartRpm), modify.boostStartRpm), "15000rpm(*)");
    EXPECT_EQ(optionText(describe(&EscSettings::boostEndRpm), modify.boostEndRpm), "27000rpm");
    EXPECT_EQ(optionText(describe(&EscSettings::turboTiming), modify.turboTiming), "10deg(*)");

    const EscSettings stock = picked(6);
    EXPECT_EQ(optionText(describe(&EscSettings::punchRate1), stock.punchRate1), "30");
    EXPECT_EQ(optionText(describe(&EscSettings::punchRate2), stock.punchRate2), "30");
    EXPECT_EQ(optionText(describe(&EscSettings::dragBrake), stock.dragBrake), "0%");
    EXPECT_EQ(optionText(describe(&EscSettings::brakeStrength), stock.brakeStrength), "62.5%");
    EXPECT_EQ(optionText(describe(&EscSettings::boostTiming), stock.boostTiming), "36deg");
    EXPECT_EQ(optionText(describe(&EscSettings::boostStartRpm), stock.boostStartRpm), "2000rpm");
    EXPECT_EQ(optionText(describe(&EscSettings::boostEndRpm), stock.boostEndRpm), "12000rpm");
    EXPECT_EQ(optionText(describe(&EscSettings::stabilityAssist), stock.stabilityAssist), "No");
    EXPECT_EQ(optionText(describe(&EscSettings::turboTiming), stock.turboTiming), "28deg");
    EXPECT_EQ(optionText(describe(&EscSettings::turboDelay), stock.turboDelay), "0.2S");

    const EscSettings crawler = picked(8);
    EXPECT_EQ(optionText(describe(&EscSettings::runningMode), crawler.runningMode), "Forward/Reverse");
    EXPECT_EQ(optionText(describe(&EscSettings::reverseSpeed), crawler.reverseSpeed), "100%");
    EXPECT_EQ(optionText(describe(&EscSettings::dragBrake), crawler.dragBrake), "100%");

    // "Stock 13.5T" then "Modify": stability assist and boost follow the preset each time.
    EscSettings settings = picked(5);
    // Preset 5 turns stability assist on with boost timing 30. Applying preset 0 afterwards sets
    // both back to 0, so a preset writes these fields outright instead of leaving an earlier
    // preset's values.
    EXPECT_EQ(settings.stabilityAssist, 1u);
    EXPECT_EQ(settings.boostTiming, 30u);
    settings.profile = 0;
    applyProfile(settings);
    EXPECT_EQ(settings.stabilityAssist, 0u);
    EXPECT_EQ(settings.boostTiming, 0u);
}

// applyProfile writes only the parameters: the preset choice, appliedProfile and run-log values
// set here must survive, and the separate defaults object must stay as it was.
TEST(PresetProfiles, ApplyTouchesOnlyTheParameters) {
    EscSettings settings = factoryDefaults();
    settings.minBatteryVoltage = 74;
    settings.maxEscTemperature = 85;
    settings.maxMotorTemperature = 90;
    settings.maxMotorRpm = 42;
    settings.appliedProfile = 3;
    settings.profile = 8;
    EscSettings defaults = factoryDefaults();
    const EscSettings defaultsBefore = defaults;

    applyProfile(settings);
    EXPECT_EQ(settings.profile, 8u);
    EXPECT_EQ(settings.appliedProfile, 3u);
    EXPECT_EQ(settings.minBatteryVoltage, 74u);
    EXPECT_EQ(settings.maxEscTemperature, 85u);
    EXPECT_EQ(settings.maxMotorTemperature, 90u);
    EXPECT_EQ(settings.maxMotorRpm, 42u);
    EXPECT_EQ(defaults, defaultsBefore);

    // The profile list has 10 entries, so every value from 10 up to the largest uint32_t must
    // leave the whole struct unchanged.
    for (std::uint32_t outside : {10u, 11u, 255u, 0xFFFFFFFFu}) {
        EscSettings before = settings;
        before.profile = outside;
        EscSettings after = before;
        applyProfile(after);
        EXPECT_EQ(after, before) << "profile " << outside;
    }
}

TEST(Clamping, ValuesAtOrPastTheOptionCountBecomeTheLastIndex) {
    // stored is the raw value written, shown is what clampPage leaves, and text is the option at
    // that index.
    struct Case {
        SettingsPage page;
        Field field;
        std::uint32_t stored;
        std::uint32_t shown;
        const char* text;
    };
    // A value at or past the option count becomes the last index. For example, boostTiming has 65
    // options, so 200 becomes 64, shown as "64deg", while cutoffVoltage 83 is already last and
    // stays.
    const Case cases[] = {
        {SettingsPage::Boost, &EscSettings::boostTiming, 200, 64, "64deg"},
        {SettingsPage::General, &EscSettings::cutoffVoltage, 84, 83, "11.1v"},
        {SettingsPage::General, &EscSettings::cutoffVoltage, 83, 83, "11.1v"},
        {SettingsPage::General, &EscSettings::escOverheatProtection, 9, 3, "Disable"},
        {SettingsPage::General, &EscSettings::profile, 12, 9, "Drift"},
        {SettingsPage::Throttle, &EscSettings::throttleCurve, 5, 1, "Custom"},
        {SettingsPage::Brake, &EscSettings::dragBrake, 150, 100, "100%"},
        {SettingsPage::Boost, &EscSettings::boostSlope, 5, 1, "Custom"},
        {SettingsPage::Turbo, &EscSettings::turboStartRpm, 43, 42, "50000rpm"},
        {SettingsPage::Turbo, &EscSettings::turboStartRpm, 200, 42, "50000rpm"},
        {SettingsPage::Turbo, &EscSettings::turboStartRpm, 0xFFFFFFFF, 42, "50000rpm"},
        {SettingsPage::Turbo, &EscSettings::turboDelay, 0, 0, "Instant"},
    };
    for (const Case& c : cases) {
        EscSettings settings = factoryDefaults();
        settings.*c.field = c.stored;
        // The run log has no options, so this value must come through clampPage unchanged.
        settings.maxMotorRpm = 4000; // the run log is never clamped
        clampPage(settings, c.page);
        EXPECT_EQ(settings.*c.field, c.shown) << describe(c.field).name << " = " << c.stored;
        EXPECT_EQ(optionText(describe(c.field), settings.*c.field), c.text);
        EXPECT_EQ(settings.maxMotorRpm, 4000u);
    }
}

TEST(Clamping, TouchesOnlyThePageShown) {
    EscSettings settings = factoryDefaults();
    settings.boostTiming = 200;
    // Only the page passed is clamped: boostTiming is on the Boost page, so 200 survives clamping
    // the Turbo page.
    clampPage(settings, SettingsPage::Turbo);
    EXPECT_EQ(settings.boostTiming, 200u);
}

TEST(LoadDefaults, ResetsThePageAndForcesLinearCurves) {
    EscSettings defaults = factoryDefaults();
    EscSettings settings = factoryDefaults();
    // Preset 6 and custom curve types move many parameters away from the defaults before the
    // reset.
    settings.profile = 6;
    applyProfile(settings);
    settings.throttleCurve = 1;
    settings.brakeCurve = 1;
    settings.maxEscTemperature = 77;
    defaults.throttleCurve = 1; // a default curve type is itself forced back to linear

    for (SettingsPage page : {SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                              SettingsPage::Boost, SettingsPage::Turbo})
        loadPageDefaults(settings, defaults, page);

    EscSettings expected = factoryDefaults();
    expected.maxEscTemperature = 77; // the run log keeps its values
    EXPECT_EQ(settings, expected);
    // The defaults passed in are written too: their throttle curve type reads 0 again.
    EXPECT_EQ(defaults.throttleCurve, 0u);
}

TEST(RunLog, FormatsAsTheDataPageShowsIt) {
    struct Case {
        Field field;
        std::uint32_t value;
        const char* text;
    };
    // Battery voltage is stored in tenths of a volt and shown with two decimals, padded to five
    // characters: 74 gives " 7.40V". Temperatures are shown as stored. Motor rpm is shown times
    // 1000, so 42 gives "42000rpm".
    const Case cases[] = {
        {&EscSettings::minBatteryVoltage, 74, " 7.40V"},
        {&EscSettings::minBatteryVoltage, 120, "12.00V"},
        {&EscSettings::minBatteryVoltage, 0, " 0.00V"},
        {&EscSettings::minBatteryVoltage, 255, "25.50V"},
        {&EscSettings::maxEscTemperature, 85, "85degree celsius"},
        {&EscSettings::maxMotorTemperature, 0, "0degree celsius"},
        {&EscSettings::maxMotorRpm, 42, "42000rpm"},
        {&EscSettings::maxMotorRpm, 255, "255000rpm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRunLog(c.field, c.value), c.text);
}

} // namespace
} // namespace tunerhub

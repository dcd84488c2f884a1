#include "core/model/BoostAxis.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

struct AxisCase {
    const char* name;
    std::uint32_t startRpm;
    std::uint32_t endRpm;
    std::uint32_t endRpmAfter;
    std::array<std::string, 5> labels;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class BoostAxisLabels : public ::testing::TestWithParam<AxisCase> {};

TEST_P(BoostAxisLabels, SpanTheBoostSpeedRange) {
    const AxisCase& c = GetParam();
    EscSettings settings;
    settings.boostStartRpm = c.startRpm;
    settings.boostEndRpm = c.endRpm;
    const EscSettings others = [&] {
        EscSettings copy = settings;
        copy.boostEndRpm = c.endRpmAfter;
        return copy;
    }();

    EXPECT_EQ(updateBoostAxisLabels(settings), c.labels);
    EXPECT_EQ(settings, others); // only the end speed may change
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoostAxisLabels,
    ::testing::Values(
        AxisCase{"Defaults", 28, 44, 44, {"15000", "17500", "20000", "22500", "25000"}},
        AxisCase{"ModifyPreset", 28, 48, 48, {"15000", "18000", "21000", "24000", "27000"}},
        AxisCase{"LowestSpeeds", 0, 0, 0, {"1000", "1500", "2000", "2500", "3000"}},
        // 21000 rpm start, 18000 rpm end: the end becomes 22000 rpm.
        AxisCase{"EndBelowStartIsRaised", 40, 30, 38, {"21000", "21250", "21500", "21750", "22000"}},
        // Equal speeds (35000 rpm) count as not above: the end becomes 36000 rpm.
        AxisCase{"EqualSpeedsAreRaised", 68, 64, 66, {"35000", "35250", "35500", "35750", "36000"}},
        AxisCase{"OneStepAboveIsKept", 68, 65, 65, {"35000", "35125", "35250", "35375", "35500"}},
        // The smallest start that can reach the end: 3000 rpm each.
        AxisCase{"SmallestRaise", 4, 0, 2, {"3000", "3250", "3500", "3750", "4000"}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(BoostTimingLimit, MapsSixtyFourDegreesOntoTheFullWidthAndNeverBeyond) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 0},   {1, 1},    {10, 15},  {32, 50},
                                                             {63, 98}, {64, 100}, {65, 100}, {255, 100}};
    for (const auto& [timing, limit] : cases)
        EXPECT_EQ(boostTimingLimit(timing), limit) << timing;
}

} // namespace
} // namespace tunerhub

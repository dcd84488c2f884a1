#include "core/model/BoostAxis.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

struct RangeCase {
    const char* name;
    std::uint32_t startRpm;
    std::uint32_t endRpm;
    std::uint32_t endRpmAfter;
    std::int64_t low;
    std::int64_t high;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class BoostRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BoostRange, RunsFromTheStartToAnEndAboveIt) {
    const RangeCase& c = GetParam();
    EscSettings settings;
    settings.boostStartRpm = c.startRpm;
    settings.boostEndRpm = c.endRpm;
    const BoostRpmRange range = boostRpmRange(settings);
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);

    EscSettings others = settings;
    others.boostEndRpm = c.endRpmAfter;
    EXPECT_EQ(keepBoostEndAboveStart(settings), c.endRpm != c.endRpmAfter);
    EXPECT_EQ(settings, others); // only the end speed may change
    // Once raised, the range is the same and nothing more changes.
    EXPECT_EQ(boostRpmRange(settings).high, c.high);
    EXPECT_FALSE(keepBoostEndAboveStart(settings));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoostRange,
    ::testing::Values(RangeCase{"Defaults", 28, 44, 44, 15000, 25000},
                      RangeCase{"LowestSpeeds", 0, 0, 0, 1000, 3000},
                      // 21000 rpm start, 18000 rpm end: the end becomes 22000 rpm.
                      RangeCase{"EndBelowStartIsRaised", 40, 30, 38, 21000, 22000},
                      // Equal speeds (35000 rpm) count as not above: the end becomes 36000 rpm.
                      RangeCase{"EqualSpeedsAreRaised", 68, 64, 66, 35000, 36000},
                      RangeCase{"OneStepAboveIsKept", 68, 65, 65, 35000, 35500},
                      // The smallest start that can reach the end: 3000 rpm each.
                      RangeCase{"SmallestRaise", 4, 0, 2, 3000, 4000}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(BoostAxisUnits, DegreesAcrossAndRpmUp) {
    EscSettings settings;
    settings.boostStartRpm = 28; // 15000 rpm
    settings.boostEndRpm = 44;   // 25000 rpm
    const std::pair<double, double> degrees[] = {{0, 0}, {12.5, 8}, {50, 32}, {100, 64}, {1, 0.64}};
    for (const auto& [x, expected] : degrees)
        EXPECT_DOUBLE_EQ(boostDegreesAt(x), expected) << x;
    const std::pair<double, std::int64_t> speeds[] = {
        {0, 15000}, {25, 17500}, {40, 19000}, {100, 25000}, {1, 15100}};
    for (const auto& [y, expected] : speeds)
        EXPECT_EQ(boostRpmAt(y, settings), expected) << y;
}

TEST(BoostTimingLimit, MapsSixtyFourDegreesOntoTheFullWidthAndNeverBeyond) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 0},   {1, 1},    {10, 15},  {32, 50},
                                                             {63, 98}, {64, 100}, {65, 100}, {255, 100}};
    for (const auto& [timing, limit] : cases)
        EXPECT_EQ(boostTimingLimit(timing), limit) << timing;
}

} // namespace
} // namespace tunerhub

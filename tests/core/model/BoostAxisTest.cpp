#include "core/model/BoostAxis.h"

#include <gtest/gtest.h>

#include <optional>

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

// The boost editor works in whole degrees, as BOOST TIMING does: each degree has a position of its
// own on the 0..100 axis, which reads that degree again, and is drawn on its degree's line.
TEST(BoostWholeDegrees, EachDegreeHasAPositionThatReadsItBack) {
    std::uint32_t previous = 0;
    for (std::uint32_t degrees = 0; degrees <= 64; ++degrees) {
        const std::uint32_t position = boostPositionOf(degrees);
        EXPECT_EQ(position, boostTimingLimit(degrees)) << degrees;
        EXPECT_EQ(boostWholeDegreesAt(position), degrees) << degrees;
        EXPECT_EQ(nearestBoostPosition(degrees * 100.0 / 64), position) << degrees;
        EXPECT_NEAR(boostDrawnX(position), degrees * 100.0 / 64, 1e-9) << degrees;
        if (degrees > 0) {
            EXPECT_GT(position, previous) << degrees;
        }
        previous = position;
    }
    struct Case {
        std::int64_t x;
        std::optional<std::uint32_t> degrees;
        double drawn;
    };
    const Case cases[] = {{0, 0u, 0},           {12, 8u, 12.5},           {13, std::nullopt, 13},
                          {31, 20u, 31.25},     {10, 7u, 10.9375},        {100, 64u, 100},
                          {2, std::nullopt, 2}, {101, std::nullopt, 101}, {-1, std::nullopt, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(boostWholeDegreesAt(c.x), c.degrees) << c.x;
        EXPECT_DOUBLE_EQ(boostDrawnX(c.x), c.drawn) << c.x;
    }
    // Unrounded positions go to the nearest whole degree, never past 64.
    const std::pair<double, std::uint32_t> nearest[] = {
        {12.3, 12}, {11.5, 10}, {-3, 0}, {99.9, 100}, {140, 100}};
    for (const auto& [x, position] : nearest)
        EXPECT_EQ(nearestBoostPosition(x), position) << x;
}

} // namespace
} // namespace tunerhub

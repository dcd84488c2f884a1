#include "core/model/CurveSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tunerhub {
namespace {

constexpr std::uint8_t kUntouched = 0xEE;

struct Sampled {
    std::vector<std::uint8_t> x;
    std::vector<std::uint8_t> y;
    std::array<std::uint8_t, 50> table;
};

// Samples a curve held in arrays of exactly `size` bytes, so that a read past them is caught.
Sampled sample(const std::vector<std::pair<int, int>>& points, std::uint32_t n, std::size_t size = 100) {
    Sampled s{std::vector<std::uint8_t>(size), std::vector<std::uint8_t>(size), {}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        s.x[i] = static_cast<std::uint8_t>(points[i].first);
        s.y[i] = static_cast<std::uint8_t>(points[i].second);
    }
    s.table.fill(kUntouched);
    sampleCurve(s.x, s.y, n, s.table);
    return s;
}

int samplePosition(int k) {
    return static_cast<int>(std::floor(2.5 * (k + 1)));
}

TEST(CurveSampling, StraightLineGivesTheSamplePositionsThemselves) {
    const Sampled s = sample({{0, 0}, {100, 100}}, 2);
    for (int k = 1; k < 40; ++k)
        EXPECT_EQ(s.table[k], samplePosition(k)) << k;
    EXPECT_EQ(s.table[0], 0);
    for (int k = 40; k < 50; ++k)
        EXPECT_EQ(s.table[k], kUntouched) << k;
}

TEST(CurveSampling, FlatTopCurveRisesToFullAndStays) {
    // (0, 0) - (50, 100) - (100, 100): twice the position up to x = 50, then 100.
    const Sampled s = sample({{0, 0}, {50, 100}, {100, 100}}, 3);
    for (int k = 1; k < 40; ++k)
        EXPECT_EQ(s.table[k], std::min(2 * samplePosition(k), 100)) << k;
}

struct EntryCase {
    const char* name;
    std::vector<std::pair<int, int>> points;
    int k;
    int expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveSamplingEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CurveSamplingEntry, TakesTheValueTheControllerExpects) {
    const EntryCase& c = GetParam();
    const Sampled s = sample(c.points, static_cast<std::uint32_t>(c.points.size()));
    EXPECT_EQ(s.table[c.k], c.expected) << "x = " << samplePosition(c.k);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveSamplingEntry,
    ::testing::Values(
        // A vertical step at x = 50 (entry 19) samples the lower of the two points, the first in the list.
        EntryCase{"StepTakesTheFirstPoint", {{0, 0}, {50, 20}, {50, 80}, {100, 100}}, 19, 20},
        EntryCase{"StepLeftSide", {{0, 0}, {50, 20}, {50, 80}, {100, 100}}, 18, 19},  // 47 * 0.4 = 18.8
        EntryCase{"StepRightSide", {{0, 0}, {50, 20}, {50, 80}, {100, 100}}, 20, 81}, // 80 + 2 * 0.4
        EntryCase{"PointOnASamplePosition", {{0, 0}, {7, 90}, {100, 100}}, 2, 90},
        EntryCase{"DescendingSegment", {{0, 0}, {10, 90}, {30, 10}, {100, 100}}, 5, 70}, // 90 - 5 * 4
        // Exactly 15.5 in exact arithmetic; 31 / 14 in single precision times 7 is 15.499999, so 15.
        EntryCase{"SinglePrecisionRoundsBelowAHalf", {{0, 0}, {14, 31}, {100, 100}}, 2, 15},
        // Exactly 30.5; single precision lands on 30.5 and rounds away from zero (double gives 30.4999).
        EntryCase{"SinglePrecisionHalfRoundsUp", {{0, 0}, {14, 61}, {100, 100}}, 2, 31},
        // Falling by 15.5: single precision gives -15.499999, rounded to -15, so 90 - 15.
        EntryCase{"SinglePrecisionFallingSegment", {{0, 0}, {10, 90}, {24, 59}, {100, 100}}, 6, 75},
        // Exactly -62.5, single precision -62.499996, rounded to -62.
        EntryCase{"SinglePrecisionSteepFall", {{0, 0}, {2, 100}, {26, 0}, {100, 100}}, 6, 38}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(CurveSampling, AListThatEndsBeforeFullThrottleStopsWhereItEnds) {
    // Points up to x = 80 only: the entries from x = 82 on, and the two fixed ends, stay as they were.
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i <= 40; ++i)
        points.emplace_back(2 * i, i);
    const Sampled s = sample(points, 41);
    EXPECT_EQ(s.table[0], 1);   // x = 2, not forced to 0
    EXPECT_EQ(s.table[1], 3);   // x = 5: 2.5 rounds away from zero
    EXPECT_EQ(s.table[31], 40); // x = 80
    for (int k = 32; k < 50; ++k)
        EXPECT_EQ(s.table[k], kUntouched) << k;
}

TEST(CurveSampling, NeverLooksPastThePointArrays) {
    // Every point left of every sample position makes the walk look one point ahead all the way
    // to the end of the arrays.
    const std::vector<std::pair<int, int>> points(100, {1, 50});
    const struct {
        std::size_t size;
        std::uint32_t n;
    } cases[] = {{100, 100}, {100, 255}, {41, 41}};
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> held(points.begin(), points.begin() + static_cast<long>(c.size));
        const Sampled s = sample(held, c.n, c.size);
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(s.table[k], kUntouched) << c.size << " " << k;
    }
}

} // namespace
} // namespace tunerhub

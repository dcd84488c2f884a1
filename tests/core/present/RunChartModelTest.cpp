/*
 * Checks RunChartModel, which turns a run-log history into chart points, a temperature axis, a
 * voltage axis, horizontal slots and a keyboard selection. Each check builds a history, passes it
 * to setHistory, then reads points(), temperatureAxis()/voltageAxis(), across()/pointAt() or
 * selected(). setHistory has to come first, and calling it again starts with no selection. In the
 * runs() helper, every run's boost timing differs from the run before, so each point after the
 * first carries exactly one change.
 */
#include "core/present/RunChartModel.h"

#include "support/RunLogFixtures.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

// `count` runs, run i with motor 60 + i, ESC 40 + i/2, 7.8 V less a tenth for every third run and
// boost timing i (so each run changed the boost).
std::vector<RunLogEntry> runs(int count) {
    std::vector<RunLogEntry> entries;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        // Integer division staggers the figures. For i = 4 the entry gets 78 - 1 = 77, then 40 + 2
        // = 42, then 64, and boost 4. The first figure drops only every third run and the second
        // rises every second run.
        entries.push_back(runEntry(i, {78 - n / 3, 40 + n / 2, 60 + n, 38}, n));
    }
    return entries;
}

TEST(RunChartModel, ThePointsAreTheNewestRunsInOrder) {
    // The counts cover an empty history, a single run and longer runs. Any count above kShownRuns
    // checks that only the newest runs are kept.
    for (const int count : {0, 1, 3, 20, 25}) {
        SCOPED_TRACE(count);
        const std::vector<RunLogEntry> history = runs(count);
        RunChartModel chart;
        chart.setHistory(history);
        // Point i maps to history index size - shown + i. With 25 runs and a cap of N, point 0 is
        // entry 25 - N.
        const std::size_t shown = std::min<std::size_t>(history.size(), RunChartModel::kShownRuns);
        ASSERT_EQ(chart.points().size(), shown);
        for (std::size_t i = 0; i < shown; ++i) {
            const RunChartPoint& point = chart.points()[i];
            const std::size_t entry = history.size() - shown + i;
            EXPECT_EQ(point.entry, entry);
            EXPECT_EQ(point.date, history[entry].date);
            EXPECT_EQ(point.figures, history[entry].figures);
            // first marks history entry 0 only, not merely the oldest point on the chart.
            EXPECT_EQ(point.first, entry == 0);
            // Even the oldest point shown names what changed since the run before it.
            EXPECT_EQ(point.changes.size(), entry == 0 ? 0u : 1u);
        }
    }
}

TEST(RunChartModel, APointNamesWhatChangedInTheSetUpSinceTheRunBefore) {
    std::vector<RunLogEntry> history{runEntry(1, {76, 50, 63, 37}), runEntry(2, {74, 55, 70, 42}, 10),
                                     runEntry(3, {73, 56, 71, 42}, 10)};
    // Runs 2 and 3 share boost timing 10, so the reshaped throttle curve is the only difference on
    // the third point.
    history[2].setUp.curves.throttle.pointX[1] = 40; // a curve reshaped: (0,0) (40,100) ...
    RunChartModel chart;
    chart.setHistory(history);
    ASSERT_EQ(chart.points().size(), 3u);
    // The oldest run has nothing before it to compare against.
    EXPECT_TRUE(chart.points()[0].changes.empty());

    const std::vector<FieldDifference>& boost = chart.points()[1].changes;
    ASSERT_EQ(boost.size(), 1u);
    EXPECT_EQ(boost[0].name, "boostTiming");
    EXPECT_EQ(boost[0].caption, "BOOST TIMING");
    // Both strings are compared exactly, including the suffix on the from side, which the to side
    // lacks.
    EXPECT_EQ(boost[0].from, "0deg(*)");
    EXPECT_EQ(boost[0].to, "10deg");

    const std::vector<FieldDifference>& curve = chart.points()[2].changes;
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].name, "throttleCurvePoints");
    // runLogChanges computes the change list for one history index, and the chart must produce the
    // same list.
    EXPECT_EQ(runLogChanges(history, 2), curve) << "the command line lists the same";
}

TEST(RunChartModel, TheAxesHoldEveryPointOnFewLabelledLines) {
    struct Case {
        std::vector<RunFigures> figures;
        RunChartAxis temperature;
        RunChartAxis voltage;
    };
    // Temperature covers both the ESC and motor figures. In the second row the temperatures 50,
    // 63, 60 and 79 give 50..80 in steps of 10, and the voltages 76 and 72 give 72..82 in steps of
    // 2.
    const Case cases[] = {
        // One run: each axis still spans its least range.
        {{{74, 62, 71, 38}}, {60, 80, 5}, {74, 84, 2}},
        {{{76, 50, 63, 37}, {72, 60, 79, 47}}, {50, 80, 10}, {72, 82, 2}},
        {{{120, 35, 90, 30}, {60, 30, 110, 30}}, {20, 120, 20}, {60, 120, 20}},
        // A cleared memory beside a hot run.
        {{{0, 0, 1, 0}, {255, 255, 255, 255}}, {0, 300, 100}, {0, 300, 100}},
    };
    for (const Case& c : cases) {
        std::vector<RunLogEntry> history;
        for (const RunFigures& figures : c.figures)
            history.push_back(runEntry(static_cast<int>(history.size()), figures));
        RunChartModel chart;
        chart.setHistory(history);
        const RunChartAxis& t = chart.temperatureAxis();
        const RunChartAxis& v = chart.voltageAxis();
        // The values are compared as tuples, so a failure prints low, high and step together.
        EXPECT_EQ((std::tuple{t.low, t.high, t.step}),
                  (std::tuple{c.temperature.low, c.temperature.high, c.temperature.step}));
        EXPECT_EQ((std::tuple{v.low, v.high, v.step}),
                  (std::tuple{c.voltage.low, c.voltage.high, c.voltage.step}));
        // The 50..80 axis with step 10 gives the ticks 50, 60, 70 and 80: no more than six, and
        // ending on both bounds.
        for (const RunChartAxis& axis : {t, v}) {
            EXPECT_LE(axis.ticks().size(), 6u);
            EXPECT_EQ(axis.ticks().front(), axis.low);
            EXPECT_EQ(axis.ticks().back(), axis.high);
        }
        // Every plotted value has to land within its axis.
        for (const RunChartPoint& point : chart.points())
            for (const double fraction :
                 {t.fraction(point.figures.maxEscTemperature), t.fraction(point.figures.maxMotorTemperature),
                  v.fraction(point.figures.minBatteryVoltage)}) {
                EXPECT_GE(fraction, 0.0);
                EXPECT_LE(fraction, 1.0);
            }
    }
}

// across(i) has to rise with i, and pointAt has to invert it. Positions past either end clamp to
// the nearest point, and an empty chart yields no point.
TEST(RunChartModel, EachRunHasASlotAcross) {
    for (const int count : {1, 3, 20}) {
        SCOPED_TRACE(count);
        RunChartModel chart;
        chart.setHistory(runs(count));
        for (std::size_t i = 0; i < chart.points().size(); ++i) {
            EXPECT_EQ(chart.pointAt(chart.across(i)), i);
            if (i > 0) {
                EXPECT_LT(chart.across(i - 1), chart.across(i));
            }
        }
        EXPECT_EQ(chart.pointAt(-0.2), 0u);
        EXPECT_EQ(chart.pointAt(1.0), chart.points().size() - 1);
    }
    RunChartModel empty;
    empty.setHistory({});
    EXPECT_FALSE(empty.pointAt(0.5).has_value());
}

TEST(RunChartModel, TheKeyboardMovesTheSelection) {
    using Key = RunChartModel::Key;
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::optional<std::size_t> selected;
    };
    // With five runs, the first key selects the newest index 4 whichever direction it points.
    // Three Previous presses therefore go 4, 3, 2, and both ends hold.
    const Case cases[] = {
        {"nothing pressed", {}, std::nullopt},
        {"an arrow starts at the newest", {Key::Previous}, 4},
        {"right starts there too", {Key::Next}, 4},
        {"back two", {Key::Previous, Key::Previous, Key::Previous}, 2},
        {"not past the oldest", {Key::First, Key::Previous}, 0},
        {"not past the newest", {Key::Last, Key::Next}, 4},
        {"home then right", {Key::First, Key::Next}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunChartModel chart;
        chart.setHistory(runs(5));
        for (const Key key : c.keys)
            chart.press(key);
        EXPECT_EQ(chart.selected(), c.selected);
    }

    RunChartModel chart;
    chart.setHistory(runs(5));
    // press and select report whether the selection changed. At the newest point, Next changes
    // nothing. Index 5 is outside five points.
    EXPECT_TRUE(chart.press(Key::Last));
    EXPECT_FALSE(chart.press(Key::Next)) << "nothing moved";
    EXPECT_FALSE(chart.select(5));
    EXPECT_TRUE(chart.select(2));
    // A new history drops the old selection.
    chart.setHistory(runs(6));
    EXPECT_FALSE(chart.selected().has_value()) << "a new history starts without a selection";
    RunChartModel none;
    none.setHistory({});
    // An empty history has nothing to select, so press reports false.
    EXPECT_FALSE(none.press(Key::Last));
}

} // namespace
} // namespace tunerhub

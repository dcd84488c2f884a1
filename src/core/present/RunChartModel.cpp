/*
 * Builds the run-log chart's data from a history: setHistory keeps the newest runs, attaches each
 * run's set-up changes against the run before it and fits both axes to the shown figures. across
 * and pointAt convert between point indexes and horizontal fractions; select and press move the
 * selection, which setHistory clears. Each axis takes the first step from a fixed list that covers
 * its data in at most five intervals.
 */
#include "core/present/RunChartModel.h"

#include <algorithm>
#include <array>

namespace tunerhub {
namespace {

// Few enough grid lines to label each in the chart's height.
constexpr int kMaxIntervals = 5;

// Rounds toward minus infinity for negative values too: floorTo(7, 5) is 5 and floorTo(-7, 5) is
// -10.
int floorTo(int value, int step) {
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

int ceilTo(int value, int step) {
    // ceilTo(7, 5) = -floorTo(-7, 5) = 10.
    return -floorTo(-value, step);
}

// The smallest of `steps` that spans [lowest, highest] (at least `minSpan`) in kMaxIntervals.
RunChartAxis fitAxis(int lowest, int highest, int minSpan, std::span<const int> steps) {
    RunChartAxis axis;
    // Steps are tried smallest first and the first that fits wins; if none fits, the largest
    // stays. Temperatures 32 to 78 with a span of at least 20: step 5 gives 30..80, ten intervals,
    // too many; step 10 gives 30..80 in five, which fits.
    for (const int step : steps) {
        axis.step = step;
        axis.low = floorTo(lowest, step);
        // Rounding the minimum span up to the step gives a flat range height: for (0, 0) with
        // minimum 20, step 5 gives 0..20 in four intervals.
        axis.high = std::max(ceilTo(highest, step), axis.low + ceilTo(minSpan, step));
        if ((axis.high - axis.low) / step <= kMaxIntervals)
            break;
    }
    return axis;
}

constexpr std::array kTemperatureSteps{5, 10, 20, 25, 50, 100}; // degrees
constexpr std::array kVoltageSteps{2, 5, 10, 20, 50, 100};      // tenths of a volt
constexpr int kMinTemperatureSpan = 20;
constexpr int kMinVoltageSpan = 10;

} // namespace

std::vector<int> RunChartAxis::ticks() const {
    std::vector<int> values;
    // Inclusive of high, so an axis 30..80 with step 10 has six ticks.
    for (int value = low; value <= high; value += step)
        values.push_back(value);
    return values;
}

double RunChartAxis::fraction(double value) const {
    // Values outside the axis give fractions below 0 or above 1.
    return (value - low) / static_cast<double>(high - low);
}

std::vector<FieldDifference> runLogChanges(std::span<const RunLogEntry> history, std::size_t index) {
    if (index == 0 || index >= history.size())
        return {};
    return setUpDifferences(history[index - 1].setUp, history[index].setUp);
}

void RunChartModel::setHistory(std::span<const RunLogEntry> history) {
    m_points.clear();
    m_selected.reset();
    // With 25 runs and kShownRuns 20, first is 5; entry keeps the history index, so run 5's
    // changes are still compared with history[4], which is not shown.
    const std::size_t first = history.size() > kShownRuns ? history.size() - kShownRuns : 0;
    for (std::size_t i = first; i < history.size(); ++i) {
        RunChartPoint point;
        point.entry = i;
        point.date = history[i].date;
        point.figures = history[i].figures;
        point.changes = runLogChanges(history, i);
        // True only for the history's very first run, not for the oldest run shown.
        point.first = i == 0;
        m_points.push_back(std::move(point));
    }

    if (m_points.empty()) {
        m_temperature = fitAxis(0, 0, kMinTemperatureSpan, kTemperatureSteps);
        m_voltage = fitAxis(0, 0, kMinVoltageSpan, kVoltageSteps);
        return;
    }
    // The starting extremes assume the figures lie in 0..255; both temperatures of each run go
    // onto the one temperature axis.
    int coolest = 255, hottest = 0, lowestVoltage = 255, highestVoltage = 0;
    for (const RunChartPoint& point : m_points) {
        const RunFigures& f = point.figures;
        coolest = std::min(
            {coolest, static_cast<int>(f.maxEscTemperature), static_cast<int>(f.maxMotorTemperature)});
        hottest = std::max(
            {hottest, static_cast<int>(f.maxEscTemperature), static_cast<int>(f.maxMotorTemperature)});
        // Only the minimum battery voltage of each run is charted, so both voltage extremes are
        // taken over that figure.
        lowestVoltage = std::min(lowestVoltage, static_cast<int>(f.minBatteryVoltage));
        highestVoltage = std::max(highestVoltage, static_cast<int>(f.minBatteryVoltage));
    }
    m_temperature = fitAxis(coolest, hottest, kMinTemperatureSpan, kTemperatureSteps);
    m_voltage = fitAxis(lowestVoltage, highestVoltage, kMinVoltageSpan, kVoltageSteps);
}

double RunChartModel::across(std::size_t index) const {
    if (m_points.empty())
        return 0.5;
    // With four points, index 0 sits at 0.125 and index 3 at 0.875.
    return (static_cast<double>(index) + 0.5) / static_cast<double>(m_points.size());
}

std::optional<std::size_t> RunChartModel::pointAt(double fraction) const {
    if (m_points.empty())
        return std::nullopt;
    // Fraction 0.6 with four points gives slot 2.4, run 2; fractions at or past 1 clamp to the
    // last run, at or below 0 give the first.
    const double slot = fraction * static_cast<double>(m_points.size());
    if (slot <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(slot), m_points.size() - 1);
}

bool RunChartModel::select(std::size_t index) {
    if (index >= m_points.size())
        return false;
    m_selected = index;
    return true;
}

bool RunChartModel::press(Key key) {
    if (m_points.empty())
        return false;
    const std::size_t last = m_points.size() - 1;
    const std::optional<std::size_t> before = m_selected;
    switch (key) {
    case Key::Previous:
        // With nothing selected, Previous and Next both select the newest; at either end the
        // selection stays, so press returns false.
        m_selected = !m_selected ? last : (*m_selected > 0 ? *m_selected - 1 : 0);
        break;
    case Key::Next:
        m_selected = !m_selected ? last : std::min(*m_selected + 1, last);
        break;
    case Key::First:
        m_selected = 0;
        break;
    case Key::Last:
        m_selected = last;
        break;
    }
    return m_selected != before;
}

} // namespace tunerhub

#pragma once

#include "core/files/RunLogEntry.h"
#include "core/pending/SetUpDifference.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// One run on the run-log chart.
struct RunChartPoint {
    std::size_t entry = 0; // its place in the history, oldest first
    std::string date;
    RunFigures figures;
    // The set-up against the run before it in the history, field by field, as Compare shows it.
    // Empty for the first run kept (`first`) and for a run on an unchanged set-up.
    std::vector<FieldDifference> changes;
    bool first = false;
};

// One value axis of the chart, in whole units of its figures (degrees Celsius, tenths of a volt):
// its range and the values its grid lines and labels stand at.
struct RunChartAxis {
    int low = 0;
    int high = 1;
    int step = 1;

    std::vector<int> ticks() const;
    // Where `value` sits on the axis: 0 at `low`, 1 at `high`.
    double fraction(double value) const;
};

// The chart of the last runs without its widget: which runs it shows, its two axes (both
// temperatures on one, the minimum voltage on the other), where each run sits across, and the
// run selected with the keyboard or the mouse.
class RunChartModel {
public:
    static constexpr std::size_t kShownRuns = 20;
    enum class Key { Previous, Next, First, Last };

    // Shows the newest kShownRuns of `history` (oldest first); no run is selected afterwards.
    void setHistory(std::span<const RunLogEntry> history);

    const std::vector<RunChartPoint>& points() const { return m_points; }
    const RunChartAxis& temperatureAxis() const { return m_temperature; }
    const RunChartAxis& voltageAxis() const { return m_voltage; }

    // Where point `index` sits across the plot, 0 at its left edge and 1 at its right: each run
    // has a slot of the same width and sits in the slot's middle.
    double across(std::size_t index) const;
    // The run whose slot holds `fraction` across the plot; nothing without runs.
    std::optional<std::size_t> pointAt(double fraction) const;

    std::optional<std::size_t> selected() const { return m_selected; }
    // Selects run `index` of the points; false when there is no such run.
    bool select(std::size_t index);
    // The keyboard: the run before or after the selected one, the oldest or the newest shown. With
    // nothing selected the arrows select the newest. True when the selection changed.
    bool press(Key key);

private:
    std::vector<RunChartPoint> m_points;
    RunChartAxis m_temperature;
    RunChartAxis m_voltage;
    std::optional<std::size_t> m_selected;
};

// The changes of run `index` of `history` against the run before it: the rule the chart and the
// command line share. Nothing for the first run.
std::vector<FieldDifference> runLogChanges(std::span<const RunLogEntry> history, std::size_t index);

} // namespace tunerhub

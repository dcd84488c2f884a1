/*
 * Builds the labels for one curve editor's grid lines. Each mark of the editor's layout, across
 * marks first and up marks after, gets its pixel from the curve geometry and its text in the
 * axis's own units. Throttle and brake labels print the curve value itself; boost labels print
 * degrees across and rpm up, and the rpm depend on the settings passed in.
 */
#include "core/curves/CurveAxes.h"

#include "core/curves/CurveGeometry.h"
#include "core/model/BoostAxis.h"

#include <cmath>
#include <cstdio>

namespace tunerhub {
namespace {

// "25", or "12.5" where the value is not whole.
std::string numberText(double value) {
    char text[32];
    if (value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string labelText(CurveKind kind, CurveAxis axis, double curveValue, const EscSettings& settings) {
    if (kind != CurveKind::Boost)
        return numberText(curveValue);
    if (axis == CurveAxis::Across)
        return numberText(boostDegreesAt(curveValue));
    // The boost up axis is the only one whose text reads the settings, and it prints a whole
    // number.
    return std::to_string(boostRpmAt(curveValue, settings));
}

} // namespace

std::vector<AxisLabel> curveAxisLabels(CurveKind kind, const EscSettings& settings) {
    const CurveEditorLayout& layout = curveEditorLayout(kind);
    const CurveGeometry geometry(kind);
    std::vector<AxisLabel> labels;
    // Across marks go first, so every column label precedes every row label in the result.
    for (const AxisMark& mark : layout.acrossMarks)
        labels.push_back({mark.id, CurveAxis::Across, mark.curveValue, geometry.columnOf(mark.curveValue),
                          labelText(kind, CurveAxis::Across, mark.curveValue, settings)});
    for (const AxisMark& mark : layout.upMarks)
        labels.push_back({mark.id, CurveAxis::Up, mark.curveValue, geometry.rowOf(mark.curveValue),
                          labelText(kind, CurveAxis::Up, mark.curveValue, settings)});
    return labels;
}

} // namespace tunerhub

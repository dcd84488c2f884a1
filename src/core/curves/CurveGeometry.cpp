/*
 * Converts between curve units and pixels for one editor kind, using the grid scale and graph
 * rectangle that the editor layout gives at construction. columnOf and rowOf go from curve units
 * to pixels and round; curveXAt and curveYAt undo them without rounding. toGraph, fromGraph,
 * pressAt and fromEditor are built on these four. Boost curves also snap their across value to
 * boost positions.
 */
#include "core/curves/CurveGeometry.h"

#include "core/model/BoostAxis.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

// The top of both axes in curve units: pressAt clamps into 0..100, and fromGraph treats anything
// outside -0.5..100.5 as off the range.
constexpr double kFullRange = 100;
constexpr double kHalfUnit = 0.5;

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// The scale and graph rectangle are read once from the kind's layout and stay fixed for this
// object.
CurveGeometry::CurveGeometry(CurveKind kind)
    : m_kind(kind), m_scale(curveEditorLayout(kind).scale), m_graphLeft(curveEditorLayout(kind).graphLeft),
      m_graphTop(curveEditorLayout(kind).graphTop), m_graphWidth(curveEditorLayout(kind).graphWidth),
      m_graphHeight(curveEditorLayout(kind).graphHeight) {}

int CurveGeometry::columnOf(double curveX) const {
    return nearest(m_scale.originColumn + curveX * m_scale.pixelsPerUnitAcross);
}

int CurveGeometry::rowOf(double curveY) const {
    // Pixel rows grow downward, so the value is subtracted: with originRow 200 and pixelsPerUnitUp
    // 2, curveY 10 gives row 180.
    return nearest(m_scale.originRow - curveY * m_scale.pixelsPerUnitUp);
}

double CurveGeometry::curveXAt(int column) const {
    return (column - m_scale.originColumn) / m_scale.pixelsPerUnitAcross;
}

double CurveGeometry::curveYAt(int row) const {
    return (m_scale.originRow - row) / m_scale.pixelsPerUnitUp;
}

PixelPoint CurveGeometry::toGraph(CurvePoint point) const {
    // A boost degree goes through boostDrawnX before columnOf, so it lands on its degree's line
    // rather than at a linear position.
    const double across = m_kind == CurveKind::Boost ? boostDrawnX(point.x) : point.x;
    return {columnOf(across), rowOf(point.y)};
}

CurvePoint CurveGeometry::fromGraph(int gx, int gy) const {
    const double across = curveXAt(gx);
    // Off the range a position stays as it is, so that the editing rules see it is off.
    const bool inRange = across >= -kHalfUnit && across < kFullRange + kHalfUnit;
    const int x = m_kind == CurveKind::Boost && inRange ? static_cast<int>(nearestBoostPosition(across))
                                                        : nearest(across);
    return {x, nearest(curveYAt(gy))};
}

std::optional<CurvePoint> CurveGeometry::pressAt(int px, int py) const {
    const int gx = px - m_graphLeft;
    const int gy = py - m_graphTop;
    // The bounds are half-open, so column graphWidth and row graphHeight already count as off the
    // graph.
    if (gx < 0 || gy < 0 || gx >= m_graphWidth || gy >= m_graphHeight)
        return std::nullopt;
    // Clamping comes before snapping, so a press beyond the 100 line still gives a boost position
    // at 100.
    const double across = std::clamp(curveXAt(gx), 0.0, kFullRange);
    const double up = std::clamp(curveYAt(gy), 0.0, kFullRange);
    const int x =
        m_kind == CurveKind::Boost ? static_cast<int>(nearestBoostPosition(across)) : nearest(across);
    return CurvePoint{x, nearest(up)};
}

CurvePoint CurveGeometry::fromEditor(int px, int py) const {
    // Unlike pressAt, there is no bounds check or clamping, so pixels outside the graph give
    // values outside 0..100.
    return fromGraph(px - m_graphLeft, py - m_graphTop);
}

} // namespace tunerhub

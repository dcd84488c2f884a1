/*
 * Converts between curve units and pixels for one editor's graph, rounding to the nearest whole
 * number: toGraph places a curve point in graph pixels, fromMouse turns a window mouse position,
 * offset by kGraphLeft and kGraphTop, into curve units. The boost graph spans 103 units across and
 * 110 up and counts rows from its own height; the others span 100 by 100 from kBaselineRow.
 */
#include "curves/CurveGeometry.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

constexpr double kUnits = 100.0;
constexpr double kBoostUnitsAcross = 103.0;
constexpr double kBoostUnitsUp = 110.0;

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

CurveGeometry::CurveGeometry(CurveKind kind, int width, int height)
    : m_unitsAcross(kind == CurveKind::Boost ? kBoostUnitsAcross : kUnits),
      m_unitsUp(kind == CurveKind::Boost ? kBoostUnitsUp : kUnits),
      // The boost graph draws from its measured bottom row; the others from the fixed row.
      m_bottomRow(kind == CurveKind::Boost ? height : kBaselineRow), m_width(std::max(width, 1)),
      m_height(std::max(height, 1)) {}

PixelPoint CurveGeometry::toGraph(CurvePoint point) const {
    // On a 200 by 100 throttle graph the point (50, 40) lands at column 100 and row kBaselineRow -
    // 40.
    return {nearest(point.x * m_width / m_unitsAcross),
            nearest(m_bottomRow - point.y * m_height / m_unitsUp)};
}

CurvePoint CurveGeometry::fromMouse(int px, int py) const {
    return {nearest((px - kGraphLeft) * m_unitsAcross / m_width),
            nearest((kGraphTop + kBaselineRow - py) * m_unitsUp / m_height)};
}

} // namespace tunerhub

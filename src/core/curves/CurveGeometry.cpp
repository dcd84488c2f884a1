#include "core/curves/CurveGeometry.h"

#include "core/layout/CurveEditorLayouts.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

CurveGeometry::CurveGeometry(CurveKind kind, int width, int height)
    : m_graphLeft(curveEditorLayout(kind).graphLeft), m_graphTop(curveEditorLayout(kind).graphTop),
      m_baselineRow(curveEditorLayout(kind).baselineRow), m_unitsAcross(curveEditorLayout(kind).unitsAcross),
      m_unitsUp(curveEditorLayout(kind).unitsUp),
      m_bottomRow(curveEditorLayout(kind).drawsFromMeasuredBottom ? height : m_baselineRow),
      m_width(std::max(width, 1)), m_height(std::max(height, 1)) {}

PixelPoint CurveGeometry::toGraph(CurvePoint point) const {
    return {nearest(point.x * m_width / m_unitsAcross),
            nearest(m_bottomRow - point.y * m_height / m_unitsUp)};
}

CurvePoint CurveGeometry::fromMouse(int px, int py) const {
    return {nearest((px - m_graphLeft) * m_unitsAcross / m_width),
            nearest((m_graphTop + m_baselineRow - py) * m_unitsUp / m_height)};
}

} // namespace tunerhub

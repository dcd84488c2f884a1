#include "core/curves/CurveGeometry.h"

#include <cmath>

namespace tunerhub {

namespace {

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

CurveGeometry::CurveGeometry(CurveKind kind)
    : m_scale(curveEditorLayout(kind).scale), m_graphLeft(curveEditorLayout(kind).graphLeft),
      m_graphTop(curveEditorLayout(kind).graphTop) {}

int CurveGeometry::columnOf(double curveX) const {
    return nearest(m_scale.originColumn + curveX * m_scale.pixelsPerUnitAcross);
}

int CurveGeometry::rowOf(double curveY) const {
    return nearest(m_scale.originRow - curveY * m_scale.pixelsPerUnitUp);
}

double CurveGeometry::curveXAt(int column) const {
    return (column - m_scale.originColumn) / m_scale.pixelsPerUnitAcross;
}

double CurveGeometry::curveYAt(int row) const {
    return (m_scale.originRow - row) / m_scale.pixelsPerUnitUp;
}

PixelPoint CurveGeometry::toGraph(CurvePoint point) const {
    return {columnOf(point.x), rowOf(point.y)};
}

CurvePoint CurveGeometry::fromGraph(int gx, int gy) const {
    return {nearest(curveXAt(gx)), nearest(curveYAt(gy))};
}

CurvePoint CurveGeometry::fromEditor(int px, int py) const {
    return fromGraph(px - m_graphLeft, py - m_graphTop);
}

} // namespace tunerhub

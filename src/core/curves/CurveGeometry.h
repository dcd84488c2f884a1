#pragma once

#include "core/curves/CurveEditorModel.h"
#include "core/layout/CurveEditorLayouts.h"

#include <optional>

namespace tunerhub {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Maps between curve units and pixels for one editor, by the grid picture's lines
// (`CurveEditorLayout::scale`): the drawing, the labels and the mouse all go through it, so a
// point placed on a labelled line has that line's value. Graph pixels count from the graph's
// top-left corner; editor pixels from the editor's, where the graph starts at (graphLeft, graphTop).
// The boost editor works in whole degrees across: the mouse gives the position of the nearest
// whole degree, and such a position is drawn on its degree's line (`boostDrawnX`).
class CurveGeometry {
public:
    explicit CurveGeometry(CurveKind kind);

    PixelPoint toGraph(CurvePoint point) const;  // the graph pixel of a curve point
    CurvePoint fromGraph(int gx, int gy) const;  // curve units at a graph pixel, rounded
    CurvePoint fromEditor(int px, int py) const; // curve units under an editor pixel, rounded
    // Where a press on the graph puts a point: the curve units under the pixel, brought into 0..100
    // where the graph shows more (beyond the 100 lines, the outer rows of the 0 line). None off
    // the graph.
    std::optional<CurvePoint> pressAt(int px, int py) const;

    // One axis at a time, unrounded where a line's value is not whole (12.5).
    int columnOf(double curveX) const;
    int rowOf(double curveY) const;
    double curveXAt(int column) const;
    double curveYAt(int row) const;

private:
    CurveKind m_kind;
    GridScale m_scale;
    int m_graphLeft;
    int m_graphTop;
    int m_graphWidth;
    int m_graphHeight;
};

} // namespace tunerhub

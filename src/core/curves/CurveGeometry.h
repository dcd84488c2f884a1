#pragma once

#include "core/curves/CurveEditorModel.h"
#include "core/layout/CurveEditorLayouts.h"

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
class CurveGeometry {
public:
    explicit CurveGeometry(CurveKind kind);

    PixelPoint toGraph(CurvePoint point) const;  // the graph pixel of a curve point
    CurvePoint fromGraph(int gx, int gy) const;  // curve units at a graph pixel, rounded
    CurvePoint fromEditor(int px, int py) const; // curve units under an editor pixel, rounded

    // One axis at a time, unrounded where a line's value is not whole (12.5).
    int columnOf(double curveX) const;
    int rowOf(double curveY) const;
    double curveXAt(int column) const;
    double curveYAt(int row) const;

private:
    GridScale m_scale;
    int m_graphLeft;
    int m_graphTop;
};

} // namespace tunerhub

#pragma once

#include "core/curves/CurveEditorModel.h"

namespace tunerhub {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Maps between curve units and pixels for one editor's graph area of width x height client pixels.
// The throttle and brake graphs span 100 units across and up, with y = 0 on the graph's row 240. The
// boost graph spans 103 units across and 110 up from its bottom row, so that x = 100 and y = 100 fall
// on the grid's outermost thick lines. Mouse positions are editor client pixels; the graph's client
// area starts at (186, 48) there, and row 288 is the mouse's y = 0 for every editor.
class CurveGeometry {
public:
    CurveGeometry(CurveKind kind, int width, int height);

    PixelPoint toGraph(CurvePoint point) const; // graph-area pixel of a curve point
    CurvePoint fromMouse(int px, int py) const; // curve units under an editor pixel

private:
    // Where the graph's client area starts in the editor, and its row of y = 0 for the mouse.
    int m_graphLeft;
    int m_graphTop;
    int m_baselineRow;
    double m_unitsAcross;
    double m_unitsUp;
    double m_bottomRow;
    double m_width;
    double m_height;
};

} // namespace tunerhub

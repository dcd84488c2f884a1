#pragma once

#include "core/layout/DuRect.h"
#include "core/model/CurveKind.h"

#include <array>
#include <vector>

namespace tunerhub {

enum class LabelAlignment { Left, Right, Centre };

struct EditorLabel {
    int id;
    const char* text;
    DuRect rect;
    LabelAlignment alignment;
};

// A labelled grid line: the label's control and the curve value (0..100) of its line. What the
// label reads follows from the value (`curveAxisLabels`).
struct AxisMark {
    int id;
    double curveValue;
};

// Where the grid picture's lines lie: curve (0, 0) on graph pixel (originColumn, originRow), and so
// many pixels to a curve unit across and up. The thick lines are 55 pixels apart: 12.5 units
// across and 25 up.
struct GridScale {
    int originColumn;
    int originRow;
    double pixelsPerUnitAcross;
    double pixelsPerUnitUp;
};

struct EditorButton {
    int id;
    const char* caption; // what the picture shows, for screen readers
    DuRect rect;
};

struct EditorReadout {
    int id;
    DuRect rect;
    const char* accessibleName;
};

// What ending a drag does beyond ending it.
enum class ReleaseBehaviour { EndDragOnly, RepaintGraph, RefreshReadouts };

// One curve editor's constants: the window, its controls and texts, the graph's scale and the
// editing limits. The three editors are one component over this table.
struct CurveEditorLayout {
    CurveKind kind;
    const char* className;
    const char* curveName; // the graph's name for screen readers
    const char* title;     // shown over the graph's top-left corner
    int templateId;
    DuRect window;
    const char* backgroundFile;

    int graphAreaId;
    DuRect graphFrame;
    // The graph's client area in editor pixels: the grid picture, with room below it for the
    // rest of the zero line, which the picture cuts after its first row.
    int graphLeft;
    int graphTop;
    int graphWidth;
    int graphHeight;
    int gridPicture;
    // One mapping for the grid lines, the labels, the drawn points and the mouse.
    GridScale scale;

    std::array<EditorButton, 3> buttons; // RESET, OK, CANCEL
    EditorReadout countReadout;
    EditorReadout pointReadout;
    int readoutLetterSpacing; // extra pixels between characters

    // The labelled lines: across left to right under the graph, up bottom to top beside it. Each
    // label is centred on its line; across labels are `acrossLabelWidth` wide from `acrossLabelRow` down,
    // up labels stand right-aligned between `upLabelLeft` and the graph. Dialog units.
    std::vector<AxisMark> acrossMarks;
    std::array<AxisMark, 5> upMarks;
    int acrossLabelWidth;
    int acrossLabelRow;
    int upLabelLeft;
    int labelHeight;
    // The units of the two axes and whatever else is text.
    std::vector<EditorLabel> otherLabels;
    DuRect titleRect;
    // Beside the graph: why a press added nothing, or that the curve falls.
    DuRect noticeRect;

    ReleaseBehaviour release;
    // Points may not lie right of the boost timing limit (the last point excepted).
    bool limitedByBoostTiming;
    // An active drag refreshes the readouts and the graph on every mouse move, accepted or not.
    bool followsEveryDragMove;
};

const CurveEditorLayout& curveEditorLayout(CurveKind kind);

} // namespace tunerhub

#pragma once

#include "core/layout/DuRect.h"
#include "core/model/CurveKind.h"

#include <array>
#include <vector>

namespace tunerhub {

enum class LabelAlignment { Left, Right, Centre };

struct EditorLabel {
    int id;
    const char* text; // the text at creation
    DuRect rect;
    LabelAlignment alignment;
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
    int templateId;
    DuRect window;
    const char* backgroundFile;

    int graphAreaId;
    DuRect graphFrame;
    // The graph's client area in editor pixels; the mouse mapping and the drawing meet when its
    // height equals the baseline row.
    int graphLeft;
    int graphTop;
    int graphWidth;
    int graphHeight;
    int baselineRow; // graph row of y = 0 for the mouse (and the drawing of a fixed-scale graph)
    int gridPicture;

    // Curve units spanned by the graph's width and height; a graph that draws from its measured
    // bottom row keeps y = 0 there, the others on `baselineRow`.
    double unitsAcross;
    double unitsUp;
    bool drawsFromMeasuredBottom;

    std::array<EditorButton, 3> buttons; // RESET, OK, CANCEL
    EditorReadout countReadout;
    EditorReadout pointReadout;
    int readoutLetterSpacing; // extra pixels between characters

    // The vertical axis labels, top to bottom, then every other label.
    std::array<EditorLabel, 5> valueAxis;
    std::vector<EditorLabel> otherLabels;

    ReleaseBehaviour release;
    // Points may not lie right of the boost timing limit (the last point excepted).
    bool limitedByBoostTiming;
    // An active drag refreshes the readouts and the graph on every mouse move, accepted or not.
    bool followsEveryDragMove;
};

const CurveEditorLayout& curveEditorLayout(CurveKind kind);

} // namespace tunerhub

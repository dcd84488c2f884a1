#include "core/layout/CurveEditorLayouts.h"

#include "core/state/Translatable.h"

namespace tunerhub {
namespace {

constexpr DuRect kWindow{0, 0, 415, 223};
constexpr DuRect kGraphFrame{92, 24, 228, 124};
// The grid picture is 453 x 242. Its thick lines lie 55 pixels apart: curve x 0 on its first
// column and 100 on column 440, curve y 0 on row 242 (the picture holds the top row of that line)
// and 100 on row 22. The graph is two rows taller than the picture to show the zero line whole.
constexpr int kGraphLeft = 186;
constexpr int kGraphTop = 48;
constexpr int kGraphWidth = 453;
constexpr int kGraphHeight = 244;
constexpr int kGridPicture = 179;
constexpr GridScale kGridScale{0, 242, 4.4, 2.2};

constexpr std::array<EditorButton, 3> kButtons{{
    {1039, TUNERHUB_TEXT("CurveEditor", "RESET"), {125, 165, 50, 16}},
    {1107, TUNERHUB_TEXT("CurveEditor", "OK"), {185, 165, 50, 16}},
    {1106, TUNERHUB_TEXT("CurveEditor", "CANCEL"), {245, 165, 50, 16}},
}};
constexpr EditorReadout kCountReadout{
    1129, {165, 12, 50, 12}, TUNERHUB_TEXT("CurveEditor", "Points on the curve")};
constexpr EditorReadout kPointReadout{
    1127, {225, 12, 50, 12}, TUNERHUB_TEXT("CurveEditor", "Selected point")};
// Degrees and rpm ("63.4°,35000rpm") need more room than two percentages; still on the skin's tab.
constexpr EditorReadout kBoostPointReadout{
    1127, {222, 12, 56, 12}, TUNERHUB_TEXT("CurveEditor", "Selected point")};

// Every 25 units up, bottom to top, on the thick lines.
constexpr std::array<AxisMark, 5> kUpMarks{{{1164, 0}, {1165, 25}, {1166, 50}, {1167, 75}, {1168, 100}}};
constexpr int kAcrossLabelRow = 150;
constexpr int kLabelHeight = 8;
// Left of the readouts, on the panel's top edge.
constexpr DuRect kTitleRect{65, 7, 93, 12};
// Right of the panel, level with the graph's top, inside the page's width.
constexpr DuRect kNoticeRect{336, 22, 57, 110};

// Every 12.5 units across on the thick lines, from the first right of the origin; the boost
// editor also labels the origin's line.
std::vector<AxisMark> acrossMarks(bool withOrigin) {
    std::vector<AxisMark> marks;
    if (withOrigin)
        marks.push_back({1173, 0});
    for (int i = 0; i < 8; ++i)
        marks.push_back({1174 + i, 12.5 * (i + 1)});
    return marks;
}

CurveEditorLayout percentEditor(CurveKind kind, const char* className, const char* curveName,
                                const char* title, int templateId, int graphAreaId, int upLabelLeft,
                                int readoutSpacing, ReleaseBehaviour release) {
    return {kind,
            className,
            curveName,
            title,
            templateId,
            kWindow,
            "LB.bmp",
            graphAreaId,
            kGraphFrame,
            kGraphLeft,
            kGraphTop,
            kGraphWidth,
            kGraphHeight,
            kGridPicture,
            kGridScale,
            kButtons,
            kCountReadout,
            kPointReadout,
            readoutSpacing,
            acrossMarks(false),
            kUpMarks,
            20,
            kAcrossLabelRow,
            upLabelLeft,
            kLabelHeight,
            {{1169, "(%)", {80, 19, 12, kLabelHeight}, LabelAlignment::Left},
             {1182, "(%)", {309, 159, 14, kLabelHeight}, LabelAlignment::Centre}},
            kTitleRect,
            kNoticeRect,
            release,
            false,
            false};
}

const CurveEditorLayout& throttleLayout() {
    static const CurveEditorLayout layout = percentEditor(
        CurveKind::Throttle, "ThrottleCurveEditor", TUNERHUB_TEXT("CurveEditor", "Throttle curve"),
        TUNERHUB_TEXT("CurveEditor", "THROTTLE CURVE"), 176, 1130, 76, 1, ReleaseBehaviour::RepaintGraph);
    return layout;
}

const CurveEditorLayout& brakeLayout() {
    static const CurveEditorLayout layout = percentEditor(
        CurveKind::Brake, "BrakeCurveEditor", TUNERHUB_TEXT("CurveEditor", "Brake curve"),
        TUNERHUB_TEXT("CurveEditor", "BRAKE CURVE"), 174, 1023, 75, 0, ReleaseBehaviour::EndDragOnly);
    return layout;
}

const CurveEditorLayout& boostLayout() {
    static const CurveEditorLayout layout{
        CurveKind::Boost,
        "BoostCurveEditor",
        TUNERHUB_TEXT("CurveEditor", "Boost curve"),
        TUNERHUB_TEXT("CurveEditor", "BOOST CURVE"),
        175,
        kWindow,
        "LB.bmp",
        1119,
        kGraphFrame,
        kGraphLeft,
        kGraphTop,
        kGraphWidth,
        kGraphHeight,
        kGridPicture,
        kGridScale,
        kButtons,
        kCountReadout,
        kBoostPointReadout,
        0,
        acrossMarks(true),
        kUpMarks,
        14,
        kAcrossLabelRow,
        64,
        kLabelHeight,
        {{1184, "rpm", {76, 20, 16, kLabelHeight}, LabelAlignment::Left},
         {1183, TUNERHUB_TEXT("CurveEditor", "DEG"), {306, 160, 16, kLabelHeight}, LabelAlignment::Centre}},
        kTitleRect,
        kNoticeRect,
        ReleaseBehaviour::RefreshReadouts,
        true,
        true};
    return layout;
}

} // namespace

const CurveEditorLayout& curveEditorLayout(CurveKind kind) {
    switch (kind) {
    case CurveKind::Throttle:
        return throttleLayout();
    case CurveKind::Brake:
        return brakeLayout();
    case CurveKind::Boost:
        break;
    }
    return boostLayout();
}

} // namespace tunerhub

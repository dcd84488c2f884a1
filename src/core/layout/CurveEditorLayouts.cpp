#include "core/layout/CurveEditorLayouts.h"

#include "core/state/Translatable.h"

#include "core/model/BoostAxis.h"

namespace tunerhub {
namespace {

constexpr DuRect kWindow{0, 0, 415, 223};
constexpr DuRect kGraphFrame{92, 24, 228, 124};
// The grid picture is 453 x 242; the graph shows its top 240 rows so that the mouse mapping (y = 0
// on row 240) and the drawing agree for every editor.
constexpr int kGraphLeft = 186;
constexpr int kGraphTop = 48;
constexpr int kGraphWidth = 453;
constexpr int kGraphHeight = 240;
constexpr int kBaselineRow = 240;
constexpr int kGridPicture = 179;

constexpr std::array<EditorButton, 3> kButtons{{
    {1039, TUNERHUB_TEXT("CurveEditor", "RESET"), {125, 165, 50, 16}},
    {1107, TUNERHUB_TEXT("CurveEditor", "OK"), {185, 165, 50, 16}},
    {1106, TUNERHUB_TEXT("CurveEditor", "CANCEL"), {245, 165, 50, 16}},
}};
constexpr EditorReadout kCountReadout{
    1129, {165, 12, 50, 12}, TUNERHUB_TEXT("CurveEditor", "Points on the curve")};
constexpr EditorReadout kPointReadout{
    1127, {225, 12, 50, 12}, TUNERHUB_TEXT("CurveEditor", "Selected point")};

constexpr std::array<int, 5> kValueAxisIds{1168, 1167, 1166, 1165, 1164};
constexpr std::array<int, 5> kValueAxisRows{33, 61, 87, 115, 143};
constexpr int kAxisLabelRow = 150;
constexpr int kLabelHeight = 8;

// The vertical labels stand right-aligned against the graph; `left` is where the widest of them starts.
std::array<EditorLabel, 5> valueAxis(const std::array<const char*, 5>& texts, int left) {
    std::array<EditorLabel, 5> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = {kValueAxisIds[i],
                     texts[i],
                     {left, kValueAxisRows[i], 91 - left, kLabelHeight},
                     LabelAlignment::Right};
    return labels;
}

// Percent labels every 12.5 units under the throttle and brake graphs.
std::vector<EditorLabel> percentLabels(int firstLeft) {
    static const std::array<const char*, 8> texts{"12.5", "25", "37.5", "50", "62.5", "75", "87.5", "100"};
    std::vector<EditorLabel> labels;
    for (int i = 0; i < 8; ++i)
        labels.push_back({1174 + i,
                          texts[static_cast<std::size_t>(i)],
                          {firstLeft + 28 * i, kAxisLabelRow, 20, kLabelHeight},
                          LabelAlignment::Centre});
    labels.push_back({1169, "(%)", {80, 19, 12, kLabelHeight}, LabelAlignment::Left});
    labels.push_back({1182, "(%)", {309, 159, 14, kLabelHeight}, LabelAlignment::Centre});
    return labels;
}

// Degree labels every 8 degrees (12.5 units) under the boost graph, on the grid's thick lines.
std::vector<EditorLabel> degreeLabels() {
    static const std::array<int, 8> lefts{116, 143, 171, 198, 226, 253, 281, 308};
    std::vector<EditorLabel> labels{
        {1173, "0", {86, kAxisLabelRow, 14, kLabelHeight}, LabelAlignment::Centre}};
    static const std::array<const char*, 8> texts{"8", "16", "24", "32", "40", "48", "56", "64"};
    for (std::size_t i = 0; i < lefts.size(); ++i)
        labels.push_back({1174 + static_cast<int>(i),
                          texts[i],
                          {lefts[i], kAxisLabelRow, 10, kLabelHeight},
                          LabelAlignment::Centre});
    labels.push_back({1184, "rpm", {76, 20, 16, kLabelHeight}, LabelAlignment::Left});
    labels.push_back({1183, "DEG", {306, 160, 16, kLabelHeight}, LabelAlignment::Centre});
    return labels;
}

CurveEditorLayout percentEditor(CurveKind kind, const char* className, const char* curveName, int templateId,
                                int graphAreaId, int labelShift, int readoutSpacing,
                                ReleaseBehaviour release) {
    return {kind,
            className,
            curveName,
            templateId,
            kWindow,
            "LB.bmp",
            graphAreaId,
            kGraphFrame,
            kGraphLeft,
            kGraphTop,
            kGraphWidth,
            kGraphHeight,
            kBaselineRow,
            kGridPicture,
            100.0,
            100.0,
            false,
            kButtons,
            kCountReadout,
            kPointReadout,
            readoutSpacing,
            valueAxis({"100", "75", "50", "25", "0"}, 76 + labelShift),
            percentLabels(112 + labelShift),
            release,
            false,
            false};
}

const CurveEditorLayout& throttleLayout() {
    static const CurveEditorLayout layout = percentEditor(CurveKind::Throttle, "ThrottleCurveEditor",
                                                          TUNERHUB_TEXT("CurveEditor", "Throttle curve"), 176,
                                                          1130, 0, 1, ReleaseBehaviour::RepaintGraph);
    return layout;
}

const CurveEditorLayout& brakeLayout() {
    static const CurveEditorLayout layout =
        percentEditor(CurveKind::Brake, "BrakeCurveEditor", TUNERHUB_TEXT("CurveEditor", "Brake curve"), 174,
                      1023, -1, 0, ReleaseBehaviour::EndDragOnly);
    return layout;
}

const CurveEditorLayout& boostLayout() {
    // 103 units across and 110 up put x = 100 and y = 100 on the grid's outermost thick lines.
    static const CurveEditorLayout layout{
        CurveKind::Boost,
        "BoostCurveEditor",
        TUNERHUB_TEXT("CurveEditor", "Boost curve"),
        175,
        kWindow,
        "LB.bmp",
        1119,
        kGraphFrame,
        kGraphLeft,
        kGraphTop,
        kGraphWidth,
        kGraphHeight,
        kBaselineRow,
        kGridPicture,
        103.0,
        110.0,
        true,
        kButtons,
        kCountReadout,
        kPointReadout,
        0,
        valueAxis({kInitialBoostAxisLabels[4], kInitialBoostAxisLabels[3], kInitialBoostAxisLabels[2],
                   kInitialBoostAxisLabels[1], kInitialBoostAxisLabels[0]},
                  64),
        degreeLabels(),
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

#include "core/curves/CurveGeometry.h"
#include "core/layout/CurveEditorLayouts.h"
#include "core/model/BoostAxis.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

constexpr CurveKind kEditors[] = {CurveKind::Throttle, CurveKind::Brake, CurveKind::Boost};

// The grid picture's thick lines, read off the picture: 55 pixels apart, columns 0 to 440 and rows
// 22 to 242 (the last one cut after its first row). The graph starts at editor pixel (186, 48).
constexpr int kThickSpacing = 55;
constexpr int kZeroRow = 242;
constexpr int kGraphLeft = 186;
constexpr int kGraphTop = 48;

// What a racer saw: clicks on labelled crossings read other values, and a point below 100 was
// drawn above the "100" line. Each click here is on the line it names.
TEST(CurveGeometry, AClickOnALabelledCrossingReadsItsValues) {
    struct Click {
        int column;
        int row;
        CurvePoint reads;
    };
    const Click clicks[] = {
        {4 * kThickSpacing, kZeroRow - 2 * kThickSpacing, {50, 50}},   // the "50" lines
        {8 * kThickSpacing, kZeroRow - 4 * kThickSpacing, {100, 100}}, // the "100" lines
        {2 * kThickSpacing, kZeroRow - 1 * kThickSpacing, {25, 25}},   // the "25" lines
        {6 * kThickSpacing, kZeroRow - 3 * kThickSpacing, {75, 75}},   {0, kZeroRow, {0, 0}},
    };
    for (const CurveKind kind : kEditors) {
        const CurveGeometry geometry(kind);
        for (const Click& click : clicks) {
            EXPECT_EQ(geometry.fromEditor(kGraphLeft + click.column, kGraphTop + click.row), click.reads)
                << static_cast<int>(kind) << " at " << click.column << "," << click.row;
            // And a point of those values is drawn on that crossing.
            EXPECT_EQ(geometry.toGraph(click.reads), (PixelPoint{click.column, click.row}));
        }
        // Every value below 100 is drawn below the "100" line, every value above 0 above the "0" line.
        for (int y = 1; y < 100; ++y) {
            EXPECT_GT(geometry.toGraph({50, y}).y, kZeroRow - 4 * kThickSpacing) << y;
            EXPECT_LT(geometry.toGraph({50, y}).y, kZeroRow) << y;
        }
    }
}

TEST(CurveGeometry, EveryCurvePointSurvivesTheRoundTripThroughTheMouse) {
    for (const CurveKind kind : kEditors) {
        const CurveGeometry geometry(kind);
        const CurveEditorLayout& layout = curveEditorLayout(kind);
        for (int x = 0; x <= 100; ++x) {
            // Across the boost curve the mouse gives whole degrees: only their positions come back.
            if (kind == CurveKind::Boost && !boostWholeDegreesAt(x))
                continue;
            for (int y = 0; y <= 100; ++y) {
                const PixelPoint graph = geometry.toGraph({x, y});
                const CurvePoint back =
                    geometry.fromEditor(graph.x + layout.graphLeft, graph.y + layout.graphTop);
                ASSERT_EQ(back, (CurvePoint{x, y})) << static_cast<int>(kind) << " " << x << "," << y;
            }
        }
    }
}

// A racer clicked the 8 degree line and read 7.7 degrees. Every degree line reads its degree now,
// and a point of that degree is drawn on it.
TEST(CurveGeometry, ABoostClickOnADegreeLineReadsThatDegree) {
    const CurveGeometry geometry(CurveKind::Boost);
    for (int line = 0; line <= 8; ++line) {
        const int column = line * kThickSpacing;
        const CurvePoint at = geometry.fromEditor(kGraphLeft + column, kGraphTop + 100);
        EXPECT_EQ(boostWholeDegreesAt(at.x), static_cast<std::uint32_t>(8 * line)) << line;
        EXPECT_EQ(geometry.toGraph(at).x, column) << line;
        // A pixel either side still reads the same degree: a degree is wider than a pixel.
        for (const int beside : {-1, 1})
            if (column + beside >= 0) {
                EXPECT_EQ(geometry.fromEditor(kGraphLeft + column + beside, kGraphTop + 100).x, at.x) << line;
            }
    }
}

// Where a press puts a point: the curve units under it, brought into 0..100 where the graph shows
// more (beyond the 100 lines, the zero line's outer rows); nothing off the graph.
TEST(CurveGeometry, APressOnTheGraphLandsWhereAPointMayGo) {
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    struct Case {
        int column;
        int row;
        std::optional<CurvePoint> lands;
    };
    const Case cases[] = {
        {110, kZeroRow, CurvePoint{25, 0}},      // on the 0 line
        {110, kZeroRow + 1, CurvePoint{25, 0}},  // its lower row
        {110, 22, CurvePoint{25, 100}},          // on the 100 line
        {110, 3, CurvePoint{25, 100}},           // above it, inside the picture
        {448, 132, CurvePoint{100, 50}},         // right of the 100 line
        {0, 132, CurvePoint{0, 50}},             // on the 0 line across
        {-1, 132, std::nullopt},                 // the graph's border
        {110, layout.graphHeight, std::nullopt}, // below the graph
        {layout.graphWidth, 132, std::nullopt},  // right of it
    };
    for (const CurveKind kind : kEditors) {
        const CurveGeometry geometry(kind);
        for (const Case& c : cases)
            EXPECT_EQ(geometry.pressAt(kGraphLeft + c.column, kGraphTop + c.row), c.lands)
                << static_cast<int>(kind) << " at " << c.column << "," << c.row;
    }
}

TEST(CurveGeometry, TheGraphShowsTheWholeRangeWithTheZeroLine) {
    for (const CurveKind kind : kEditors) {
        const CurveGeometry geometry(kind);
        const CurveEditorLayout& layout = curveEditorLayout(kind);
        // Curve (0, 0) to (100, 100) and the three-pixel zero line lie inside the graph.
        EXPECT_GE(geometry.toGraph({0, 0}).x, 0);
        EXPECT_LT(geometry.toGraph({100, 100}).x, layout.graphWidth);
        EXPECT_GE(geometry.toGraph({100, 100}).y, 0);
        EXPECT_LT(geometry.rowOf(0) + 1, layout.graphHeight);
        // The graph's far edges lie beyond the range, where the editing rules refuse a press.
        EXPECT_GT(geometry.fromEditor(layout.graphLeft + layout.graphWidth - 1, layout.graphTop).x, 100);
        EXPECT_GT(geometry.fromEditor(layout.graphLeft, layout.graphTop).y, 100);
        EXPECT_LT(geometry.curveYAt(layout.graphHeight - 1), 0);
    }
}

} // namespace
} // namespace tunerhub

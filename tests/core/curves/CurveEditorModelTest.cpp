/*
 * Tests the curve editor model through its fixture. They cover the fresh straight line, picking
 * and inserting with a left press, dragging with neighbour swaps, deleting with a right press, the
 * OK and CANCEL buttons, how points and table are loaded and stored, and lists with no terminator.
 * Each test first loads a curve, which writes the points and a table sampled from them and then
 * calls loadCurve. Only then does it drive presses, moves and buttons. Setup clears the change
 * log, so saw() and changes report only what the action under test asked of the widget.
 */
#include "CurveEditorFixture.h"

#include "support/CurveFixtures.h"

#include <cmath>
#include <string>

namespace tunerhub {
namespace {

using Change = CurveEditorModel::Change;
using Points = std::vector<CurvePoint>;

// The straight line sampled at x = floor(2.5 * (k + 1)), its value being x itself; entry 0 always 0.
std::array<std::uint8_t, 50> straightLineTable(const std::array<std::uint8_t, 50>& before) {
    // The table starts as a copy of the given one, so entries 40 to 49 keep whatever they held;
    // only the first 40 are rewritten. For example, k = 1 gives x = 5, k = 2 gives floor(7.5) = 7,
    // and k = 39 gives 100.
    std::array<std::uint8_t, 50> table = before;
    for (int k = 0; k < 40; ++k)
        table[k] = static_cast<std::uint8_t>(std::floor(2.5 * (k + 1)));
    // Sampling gives x = 2 for entry 0, but the editor writes 0 there, so the expected table must
    // match that.
    table[0] = 0;
    return table;
}

class ThrottleAndBrake : public ::testing::TestWithParam<CurveKind> {};

// Every ThrottleAndBrake test runs once for each of these two editor kinds.
INSTANTIATE_TEST_SUITE_P(Editors, ThrottleAndBrake, ::testing::Values(CurveKind::Throttle, CurveKind::Brake));

// The model is built by hand rather than through the fixture, with both page states set to Open.
// The final check therefore shows that initialise itself sets this editor's own state back to
// Closed.
TEST_P(ThrottleAndBrake, FreshEditorHoldsTheStraightLine) {
    EscSettings settings;
    PageState pages;
    pages.throttleCurveEditorState = CurveEditorState::Open;
    pages.brakeCurveEditorState = CurveEditorState::Open;
    CurveEditorModel model(GetParam(), settings, pages);
    model.initialise();

    // A fresh model holds only the two end points, with point 0 selected. Both readouts pad each
    // number to two digits.
    EXPECT_EQ(Points(model.points().begin(), model.points().end()), (Points{{0, 0}, {100, 100}}));
    EXPECT_EQ(model.countReadout(), "total: 02");
    EXPECT_EQ(model.pointReadout(), "x:00,y:00");
    EXPECT_EQ(model.selectedPoint(), 0u);
    EXPECT_EQ(model.savedPointCount(), 2u);
    EXPECT_FALSE(model.dragging());

    // Apart from point 1 and the table, the expected data keeps the values of a default CurveData.
    // The empty brace argument gives a zero-filled array, so table entries 40 to 49 are expected
    // to be 0.
    CurveData expected;
    expected.pointX[1] = 100;
    expected.pointY[1] = 100;
    expected.table = straightLineTable({});
    EXPECT_EQ(model.data(), expected);
    const CurveEditorState state =
        GetParam() == CurveKind::Throttle ? pages.throttleCurveEditorState : pages.brakeCurveEditorState;
    EXPECT_EQ(state, CurveEditorState::Closed);
}

// One left press on a loaded throttle curve. The press position is in curve units, 0 to 100 on
// both axes. The case gives the points and selection that should follow, whether a drag begins,
// and the readout of the selected point.
struct PressCase {
    const char* name;
    Points curve;
    CurvePoint press;
    Points after;
    std::uint32_t selected;
    bool dragging;
    std::string readout;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class LeftPress : public ::testing::TestWithParam<PressCase> {};

// Every case, even one that changes no point, must refresh the readouts and request a repaint.
TEST_P(LeftPress, PicksInsertsOrLeavesTheCurve) {
    const PressCase& c = GetParam();
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(c.curve);
    editor.model.leftPress(c.press.x, c.press.y);

    EXPECT_EQ(editor.points(), c.after);
    EXPECT_EQ(editor.model.selectedPoint(), c.selected);
    EXPECT_EQ(editor.model.dragging(), c.dragging);
    EXPECT_EQ(editor.model.pointReadout(), c.readout);
    EXPECT_TRUE(editor.saw(Change::ReadoutsRefreshed));
    EXPECT_TRUE(editor.saw(Change::RepaintRequested));
}

// In fullCurveAround50, index i holds x = 2i, so index 25 is the point at x = 50.
Points fullCurveWith(CurvePoint replacement) {
    Points points = fullCurveAround50();
    points[25] = replacement; // the point at (50, 50)
    return points;
}

const Points kThreePoints{{0, 0}, {50, 50}, {100, 100}};

// (51, 51) lies at squared distance 2 from (50, 50), so that point is picked and jumps to the
// press. (52, 50) lies at squared distance 4, which inserts a new point on the three-point curve;
// on the full 40-point curve the same press picks point 25 instead. Presses at (99, 99) and (1, 1)
// select an end point without moving it or starting a drag. With three candidates, (41, 41) is
// nearer the insert position than (40, 40) or (42, 40).
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftPress,
    ::testing::Values(PressCase{"DiagonalNeighbourPicks",
                                kThreePoints,
                                {51, 51},
                                {{0, 0}, {51, 51}, {100, 100}},
                                1,
                                true,
                                "x:51,y:51"},
                      PressCase{"SquaredDistanceFourInserts",
                                kThreePoints,
                                {52, 50},
                                {{0, 0}, {50, 50}, {52, 50}, {100, 100}},
                                2,
                                true,
                                "x:52,y:50"},
                      PressCase{"InsertLeftOfThePoint",
                                kThreePoints,
                                {30, 70},
                                {{0, 0}, {30, 70}, {50, 50}, {100, 100}},
                                1,
                                true,
                                "x:30,y:70"},
                      PressCase{"SquaredDistanceFourPicksWhenFull",
                                fullCurveAround50(),
                                {52, 50},
                                fullCurveWith({52, 50}),
                                25,
                                true,
                                "x:52,y:50"},
                      // Only the neighbours of the first point at or right of the press are candidates.
                      PressCase{"FullCurveRefusesAnInsert",
                                fullCurveAround50(),
                                {53, 50},
                                fullCurveAround50(),
                                27,
                                false,
                                "x:54,y:10"},
                      PressCase{"EndPointNearTopStaysPut",
                                {{0, 0}, {100, 100}},
                                {99, 99},
                                {{0, 0}, {100, 100}},
                                1,
                                false,
                                "x:100,y:100"},
                      PressCase{"EndPointNearOriginStaysPut",
                                {{0, 0}, {100, 100}},
                                {1, 1},
                                {{0, 0}, {100, 100}},
                                0,
                                false,
                                "x:00,y:00"},
                      PressCase{"NearestOfThreeCandidatesWins",
                                {{0, 0}, {40, 40}, {41, 44}, {42, 40}, {100, 100}},
                                {41, 41},
                                {{0, 0}, {40, 40}, {41, 44}, {41, 41}, {100, 100}},
                                3,
                                true,
                                "x:41,y:41"}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(CurveEditorLeftPress, OffTheGraphDoesNothingAndEndsTheDrag) {
    // Positions just past each edge (-1 and 101 on either axis), plus two further out.
    const CurvePoint outside[] = {{-1, 50}, {101, 50}, {50, -1}, {50, 101}, {-3, 50}, {50, 140}};
    for (const CurvePoint press : outside) {
        CurveEditorFixture editor(CurveKind::Throttle);
        editor.load(kThreePoints);
        editor.model.leftPress(50, 50);
        ASSERT_TRUE(editor.model.dragging());
        editor.changes.clear();

        // An earlier press has started a drag. A press off the graph must end it without logging
        // any change or setting a notice.
        editor.model.leftPress(press.x, press.y);
        EXPECT_FALSE(editor.model.dragging()) << press.x << "," << press.y;
        EXPECT_EQ(editor.points(), kThreePoints) << press.x << "," << press.y;
        EXPECT_TRUE(editor.changes.empty()) << press.x << "," << press.y;
        EXPECT_EQ(editor.model.notice(), "") << press.x << "," << press.y;
    }
}

// A racer's clicks on the 0 and 100 lines added nothing, without a word: they add a point there.
TEST(CurveEditorLeftPress, TheZeroAndHundredLinesTakeAPoint) {
    struct Case {
        CurvePoint press;
        Points after;
    };
    // Presses on the lines x = 0, x = 100, y = 0 and y = 100 insert a point in x order. (0, 40)
    // goes after (0, 0), and (100, 30) goes before (100, 100).
    const Case cases[] = {
        {{30, 0}, {{0, 0}, {30, 0}, {50, 50}, {100, 100}}},
        {{70, 100}, {{0, 0}, {50, 50}, {70, 100}, {100, 100}}},
        {{0, 40}, {{0, 0}, {0, 40}, {50, 50}, {100, 100}}},
        {{100, 30}, {{0, 0}, {50, 50}, {100, 30}, {100, 100}}},
        // The end points themselves are picked, never doubled.
        {{0, 0}, kThreePoints},
        {{100, 100}, kThreePoints},
    };
    for (const CurveKind kind : {CurveKind::Throttle, CurveKind::Brake}) {
        for (const Case& c : cases) {
            CurveEditorFixture editor(kind);
            editor.load(kThreePoints);
            editor.model.leftPress(c.press.x, c.press.y);
            EXPECT_EQ(editor.points(), c.after) << c.press.x << "," << c.press.y;
            // A drag begins exactly when a point was added. Presses on the end points change
            // nothing and start no drag.
            EXPECT_EQ(editor.model.dragging(), c.after != kThreePoints) << c.press.x << "," << c.press.y;
        }
    }
}

// (90, 20) is far from every point of the full curve, so the press would insert, but 40 points is
// the limit. A later right press clears the notice.
TEST(CurveEditorLeftPress, AFullCurveSaysWhyNothingWasAdded) {
    CurveEditorFixture editor(CurveKind::Brake);
    editor.load(fullCurveAround50());
    editor.model.leftPress(90, 20);
    EXPECT_EQ(editor.model.pointCount(), 40u);
    EXPECT_EQ(editor.model.notice(), "Nothing added: a curve holds at most 40 points.");
    editor.model.rightPress(50, 50);
    EXPECT_EQ(editor.model.notice(), "");
}

TEST(CurveEditorDrag, PassingANeighbourSwapsAndTheSelectionFollows) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load({{0, 0}, {30, 30}, {60, 60}, {80, 80}, {100, 100}});
    editor.model.leftPress(30, 30);
    ASSERT_EQ(editor.model.selectedPoint(), 1u);

    struct Step {
        CurvePoint to;
        Points after;
        std::uint32_t selected;
        const char* readout;
    };
    // The point starting at (30, 30) passes (60, 60) and moves to index 2, then passes (80, 80) to
    // index 3. Next it goes back past both to index 1. At x = 60 it stays ahead of (60, 60),
    // because equal x does not swap. The readout pads y = 5 to "05".
    const Step steps[] = {
        {{70, 40}, {{0, 0}, {60, 60}, {70, 40}, {80, 80}, {100, 100}}, 2, "x:70,y:40"},
        {{90, 5}, {{0, 0}, {60, 60}, {80, 80}, {90, 5}, {100, 100}}, 3, "x:90,y:05"},
        {{10, 50}, {{0, 0}, {10, 50}, {60, 60}, {80, 80}, {100, 100}}, 1, "x:10,y:50"},
        {{60, 5}, {{0, 0}, {60, 5}, {60, 60}, {80, 80}, {100, 100}}, 1, "x:60,y:05"}, // equal x: no swap
    };
    for (const Step& step : steps) {
        editor.changes.clear();
        // The third argument says whether the button is held; the drag only follows while it is
        // true.
        editor.model.mouseMove(step.to.x, step.to.y, true);
        EXPECT_EQ(editor.points(), step.after) << step.readout;
        EXPECT_EQ(editor.model.selectedPoint(), step.selected) << step.readout;
        EXPECT_EQ(editor.model.pointReadout(), step.readout);
        EXPECT_TRUE(editor.saw(Change::DisplayRefreshed));
        EXPECT_TRUE(editor.saw(Change::RepaintRequested));
    }
}

TEST(CurveEditorDrag, InteriorPointsReachBothEdgesButNeverPassTheEnds) {
    CurveEditorFixture editor(CurveKind::Brake);
    editor.load({{0, 0}, {40, 40}, {60, 60}, {100, 100}});
    editor.model.leftPress(40, 40);

    // An interior point may sit on x = 0 or x = 100. At x = 100 it sorts ahead of the end point
    // (100, 100), so it ends up at index 2.
    editor.model.mouseMove(0, 70, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {0, 70}, {60, 60}, {100, 100}}));
    EXPECT_EQ(editor.model.selectedPoint(), 1u);

    editor.model.mouseMove(100, 30, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {60, 60}, {100, 30}, {100, 100}}));
    EXPECT_EQ(editor.model.selectedPoint(), 2u);
}

TEST(CurveEditorDrag, PositionsOffTheGraphLeaveThePointButKeepTheDrag) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kThreePoints);
    editor.model.leftPress(50, 50);
    // Each position is one unit past an edge. The point stays where it was, nothing is logged, and
    // the drag survives until a move back onto the graph.
    const CurvePoint offGraph[] = {{101, 50}, {-1, 50}, {50, 101}, {50, -1}};
    for (const CurvePoint to : offGraph) {
        editor.changes.clear();
        editor.model.mouseMove(to.x, to.y, true);
        EXPECT_EQ(editor.points(), kThreePoints) << to.x << "," << to.y;
        EXPECT_TRUE(editor.changes.empty());
        EXPECT_TRUE(editor.model.dragging());
    }
    editor.model.mouseMove(20, 25, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {20, 25}, {100, 100}}));
}

TEST(CurveEditorDrag, MovesCountOnlyWithTheButtonHeldDuringADrag) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kThreePoints);
    // Three ignored moves: one before any drag, one with the button up, and one after the release.
    editor.model.mouseMove(20, 20, true); // no drag yet
    editor.model.leftPress(50, 50);
    editor.model.mouseMove(30, 30, false); // button no longer held
    editor.model.leftRelease();
    editor.changes.clear();
    editor.model.mouseMove(40, 40, true); // after the release
    EXPECT_EQ(editor.points(), kThreePoints);
    EXPECT_TRUE(editor.changes.empty());
}

TEST(CurveEditorDrag, ReleaseRepaintsOnlyTheThrottleEditor) {
    const std::pair<CurveKind, bool> cases[] = {{CurveKind::Throttle, true}, {CurveKind::Brake, false}};
    for (const auto& [kind, repaints] : cases) {
        CurveEditorFixture editor(kind);
        editor.load(kThreePoints);
        editor.model.leftPress(50, 50);
        editor.changes.clear();
        editor.model.leftRelease();
        EXPECT_FALSE(editor.model.dragging());
        EXPECT_EQ(editor.saw(Change::RepaintRequested), repaints);
        // Releasing logs exactly one repaint for the throttle editor and nothing for the brake
        // editor.
        EXPECT_EQ(editor.changes.size(), repaints ? 1u : 0u);
    }
}

TEST(CurveEditorDrag, ADeletionDuringTheDragNeverMovesAnEndPoint) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kThreePoints);
    editor.model.leftPress(50, 50);
    // The right press deletes the dragged point, so index 1, still selected, now names (100, 100).
    // The drag must not move it.
    editor.model.rightPress(50, 50); // the selection now rests on the end point (100, 100)
    ASSERT_EQ(editor.model.selectedPoint(), 1u);
    editor.model.mouseMove(60, 60, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
}

struct DeleteCase {
    const char* name;
    CurvePoint press;
    Points after;
    std::uint32_t selected;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class RightPress : public ::testing::TestWithParam<DeleteCase> {};

// Interior points lie close to both ends, at (3, 3) and (97, 97), plus a pair, (20, 20) and (22,
// 22), that one press can reach together.
const Points kCluster{{0, 0}, {3, 3}, {20, 20}, {22, 22}, {50, 50}, {97, 97}, {100, 100}};

TEST_P(RightPress, DeletesTheLowestInteriorPointWithinFourUnits) {
    const DeleteCase& c = GetParam();
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kCluster);
    editor.model.leftPress(50, 50); // selects point 4
    editor.changes.clear();

    // Reach is up to 4 units on each axis. After a deletion, the selection moves to the deleted
    // point's index, which now holds the point that followed it. For (24, 24), both (20, 20) and
    // (22, 22) are in reach; index 2 goes, and index 2 then holds (22, 22).
    editor.model.rightPress(c.press.x, c.press.y);
    EXPECT_EQ(editor.points(), c.after);
    EXPECT_EQ(editor.model.selectedPoint(), c.selected);
    // The count readout pads to two digits. The literal "0" works because every case here has
    // fewer than ten points.
    EXPECT_EQ(editor.model.countReadout(), "total: 0" + std::to_string(c.after.size()));
    EXPECT_TRUE(editor.saw(Change::DisplayRefreshed));
    EXPECT_TRUE(editor.saw(Change::RepaintRequested));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightPress,
    ::testing::Values(DeleteCase{"BothInReachLowerIndexGoes",
                                 {24, 24},
                                 {{0, 0}, {3, 3}, {22, 22}, {50, 50}, {97, 97}, {100, 100}},
                                 2},
                      DeleteCase{"FourUnitsBothWays",
                                 {54, 46},
                                 {{0, 0}, {3, 3}, {20, 20}, {22, 22}, {97, 97}, {100, 100}},
                                 4},
                      DeleteCase{"FiveUnitsAwayIsTooFar", {55, 50}, kCluster, 4},
                      DeleteCase{"NearTheOriginOnlyTheInteriorPoint",
                                 {1, 1},
                                 {{0, 0}, {20, 20}, {22, 22}, {50, 50}, {97, 97}, {100, 100}},
                                 1},
                      DeleteCase{"NearTheTopOnlyTheInteriorPoint",
                                 {99, 99},
                                 {{0, 0}, {3, 3}, {20, 20}, {22, 22}, {50, 50}, {100, 100}},
                                 5}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST(CurveEditorRightPress, OffTheGraphOrOnTwoPointsNothingGoes) {
    CurveEditorFixture editor(CurveKind::Brake);
    editor.load({{0, 0}, {2, 50}, {98, 50}, {100, 100}});
    // Positions one unit off the graph delete nothing, even though points sit 1 unit inside the
    // edges.
    const CurvePoint outside[] = {{-1, 50}, {101, 50}, {2, -1}, {98, 101}};
    for (const CurvePoint press : outside) {
        editor.model.rightPress(press.x, press.y);
        EXPECT_EQ(editor.model.pointCount(), 4u) << press.x << "," << press.y;
    }
    EXPECT_TRUE(editor.changes.empty());
    // On the edge lines a point within reach goes.
    editor.model.rightPress(0, 50);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {98, 50}, {100, 100}}));
    editor.model.rightPress(100, 54);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));

    CurveEditorFixture straight(CurveKind::Brake);
    // On a two-point curve only the end points are near, and right presses never delete them.
    straight.model.rightPress(1, 1);
    straight.model.rightPress(99, 99);
    EXPECT_EQ(straight.points(), (Points{{0, 0}, {100, 100}}));
}

TEST(CurveEditorButtons, CancelAfterDeletingEverythingBringsBackTheStoredCurve) {
    const Points stored{{0, 0}, {10, 40}, {30, 60}, {70, 65}, {100, 100}};
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(stored);
    editor.pages.curveEditorOpen = 1;
    editor.pages.throttleCurveEditorState = CurveEditorState::Open;
    const CurveData before = editor.model.data();

    editor.model.rightPress(10, 40);
    editor.model.rightPress(30, 60);
    editor.model.rightPress(70, 65);
    ASSERT_EQ(editor.model.pointCount(), 2u);
    // CANCEL brings back the points loaded last and leaves the stored data as it was. It also
    // closes the page: the open flag goes to 0, this editor becomes JustClosed, and the other
    // editor stays Closed.
    editor.model.cancel();

    EXPECT_EQ(editor.points(), stored);
    EXPECT_EQ(editor.model.countReadout(), "total: 05");
    EXPECT_EQ(editor.model.data(), before);
    EXPECT_EQ(editor.pages.curveEditorOpen, 0);
    EXPECT_EQ(editor.pages.throttleCurveEditorState, CurveEditorState::JustClosed);
    EXPECT_EQ(editor.pages.brakeCurveEditorState, CurveEditorState::Closed);
}

TEST(CurveEditorButtons, OkStoresTheEditedCurveAndClosesTheEditor) {
    CurveEditorFixture editor(CurveKind::Brake);
    editor.load({{0, 0}, {10, 40}, {30, 60}, {70, 65}, {100, 100}});
    editor.pages.curveEditorOpen = 1;
    editor.pages.brakeCurveEditorState = CurveEditorState::Open;
    editor.model.rightPress(30, 60);
    editor.model.rightPress(70, 65);
    editor.model.ok();

    CurveData expected = editor.model.data();
    // Assigning a short brace list zero-fills the rest of each array, so OK is expected to clear
    // every entry behind the three stored points.
    expected.pointX = {0, 10, 100};
    expected.pointY = {0, 40, 100};
    // (0, 0) - (10, 40) - (100, 100): 4 units up per unit across, then 2 for every 3.
    const std::array<std::uint8_t, 6> head{0, 20, 28, 40, 41, 43}; // x = 2, 5, 7, 10, 12, 15
    for (std::size_t k = 0; k < head.size(); ++k)
        EXPECT_EQ(editor.model.data().table[k], head[k]) << k;
    EXPECT_EQ(editor.model.data().table[39], 100);
    expected.table = editor.model.data().table;
    EXPECT_EQ(editor.model.data(), expected);
    EXPECT_EQ(editor.model.savedPointCount(), 3u);
    EXPECT_EQ(editor.pages.curveEditorOpen, 0);
    EXPECT_EQ(editor.pages.brakeCurveEditorState, CurveEditorState::JustClosed);

    // CANCEL now returns to the stored three points.
    editor.model.leftPress(60, 20);
    editor.model.cancel();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {10, 40}, {100, 100}}));
}

TEST(CurveEditorStoredForm, StoreClearsBehindTheCurveWhileResetLeavesItAlone) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load({{0, 0}, {10, 40}, {30, 60}, {70, 65}, {100, 100}});
    // Stale values are placed behind the terminator and in table entries past the first 40.
    editor.model.data().pointX[60] = 77; // left over behind the terminator
    editor.model.data().pointY[99] = 55;
    editor.model.data().table[45] = 9;

    CurveData afterReset = editor.model.data();
    // Reset writes only points 0 and 1. The stale entries and the old table survive, and the saved
    // count drops to 2.
    editor.model.resetCurve();
    afterReset.pointX[1] = 100;
    afterReset.pointY[1] = 100;
    EXPECT_EQ(editor.model.data(), afterReset);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
    EXPECT_EQ(editor.model.savedPointCount(), 2u);
    EXPECT_TRUE(editor.saw(Change::DisplayRefreshed));
    EXPECT_TRUE(editor.saw(Change::RepaintRequested));

    editor.pages.curveEditorOpen = 1;
    // Store clears the point arrays behind the curve and rewrites only the first 40 table entries.
    // The expected table is built from afterReset's, so table[45] stays 9.
    editor.model.storeCurve();
    CurveData expected;
    expected.pointX[1] = 100;
    expected.pointY[1] = 100;
    expected.table = straightLineTable(afterReset.table);
    EXPECT_EQ(editor.model.data(), expected);
    EXPECT_EQ(editor.pages.curveEditorOpen, 0);
}

TEST(CurveEditorStoredForm, AListThatHoldsNoCurveBecomesTheStraightLine) {
    CurveEditorFixture editor(CurveKind::Brake);
    // The first entry is already the terminator (100, 100), so no curve is held. The model writes
    // the straight line's two points and leaves entry 2 as it was.
    editor.load({{100, 100}, {30, 30}, {100, 100}});
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
    EXPECT_EQ(editor.model.savedPointCount(), 2u);
    EXPECT_EQ(editor.model.data().pointX[0], 0);
    EXPECT_EQ(editor.model.data().pointY[0], 0);
    EXPECT_EQ(editor.model.data().pointX[1], 100);
    EXPECT_EQ(editor.model.data().pointX[2], 100); // not part of the curve
    EXPECT_EQ(editor.model.data().table, straightLineTable(editor.model.data().table));
}

// A controller's curve is loaded, stored and sent back as it was: two points included, whatever
// default an editor would offer when opened on it.
TEST(CurveEditorStoredForm, LoadingAndStoringKeepEveryCurveAsHeld) {
    const Points held[] = {
        {{0, 0}, {100, 100}},
        {{5, 7}, {100, 100}},
        {{0, 0}, {0, 100}, {100, 100}},
        {{0, 0}, {30, 70}, {60, 20}, {100, 100}},
    };
    for (const CurveKind kind : {CurveKind::Throttle, CurveKind::Brake, CurveKind::Boost}) {
        for (const Points& points : held) {
            // The loop covers each kind with four curves, among them a two-point curve whose start
            // is (5, 7), not (0, 0). Loading and storing must give back the exact list and table
            // for every one of them.
            CurveEditorFixture editor(kind, 10); // the boost editor's own default bends at 15
            editor.load(points);
            const CurveData loaded = editor.model.data();
            EXPECT_EQ(editor.points(), points) << static_cast<int>(kind) << " " << points.size();
            editor.model.loadCurve();
            editor.model.storeCurve();
            EXPECT_EQ(editor.stored(), points) << static_cast<int>(kind) << " " << points.size();
            EXPECT_EQ(editor.model.data().table, loaded.table) << static_cast<int>(kind);
        }
    }
}

TEST(CurveEditorStoredForm, LoadTakesThePointsUpToTheFirstTerminator) {
    CurveEditorFixture editor(CurveKind::Throttle);
    // Only the entries up to the first (100, 100) count. The later (60, 60) and the second
    // terminator are ignored.
    editor.load({{0, 0}, {50, 20}, {100, 100}, {60, 60}, {100, 100}});
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {50, 20}, {100, 100}}));
    EXPECT_EQ(editor.model.savedPointCount(), 3u);
    // Index 19 samples x = floor(2.5 * 20) = 50, where the stored curve passes through (50, 20).
    EXPECT_EQ(editor.model.data().table[19], 20); // x = 50
    EXPECT_EQ(editor.model.data().table[20], 23); // x = 52: 20 + 2 * 80 / 50 = 23.2
}

// A controller's own table (its entry 0 reads 2 where this editor writes 0) goes back as it came;
// the points of a reset or a default get a table sampled from them before anything is sent.
TEST(CurveEditorStoredForm, ADeliveredTableStaysAndAResetsTableIsSampled) {
    // A delivered table whose entry 0 is 2 survives loadCurve unchanged, even though the editor
    // would write 0 there.
    CurveData held = shapedCurve({{0, 0}, {100, 100}});
    held.table[0] = 2;
    CurveEditorFixture editor(CurveKind::Brake);
    editor.model.data() = held;
    editor.model.loadCurve();
    EXPECT_EQ(editor.model.data(), held);

    editor.model.data() = bentCurve(1);
    editor.model.loadCurve();
    // Reset leaves the old table in place. Only the next loadCurve samples the straight line's
    // table.
    editor.model.resetCurve();
    EXPECT_EQ(editor.model.data().table, bentCurve(1).table); // as a reset leaves it
    editor.model.loadCurve();
    EXPECT_EQ(editor.model.data().table, shapedCurve({{0, 0}, {100, 100}}).table);

    // A read that replaced the reset's points keeps its own table.
    editor.model.data() = bentCurve(2);
    editor.model.loadCurve();
    editor.model.resetCurve();
    // held has the same two points as the reset's straight line, yet its table with entry 0 = 2 is
    // kept. Whether to resample is therefore not decided by the points alone.
    editor.model.data() = held;
    editor.model.loadCurve();
    EXPECT_EQ(editor.model.data(), held);
}

// A stored list without a terminator among its first 40 entries: 41 points (x = 0, 2, ..., 80).
Points unterminatedList() {
    // Entries run from (0, 0) to (80, 40), and none of them is (100, 100).
    Points points;
    for (int i = 0; i <= 40; ++i)
        points.push_back({2 * i, i});
    return points;
}

TEST(CurveEditorUnterminatedList, AllowsDeletionsButNoInsertionsOrDrags) {
    CurveEditorFixture editor(CurveKind::Throttle);
    const Points stored = unterminatedList();
    editor.load(stored);
    ASSERT_EQ(editor.model.pointCount(), 41u);
    EXPECT_EQ(editor.model.savedPointCount(), 41u);
    EXPECT_EQ(editor.model.countReadout(), "total: 41");

    // Right of every point and far from all of them: nothing to pick and no room to insert.
    editor.model.leftPress(95, 50);
    EXPECT_EQ(editor.points(), stored);
    EXPECT_FALSE(editor.model.dragging());

    // The last entry counts as the fixed end point.
    editor.model.leftPress(81, 41);
    EXPECT_EQ(editor.model.selectedPoint(), 40u);
    EXPECT_EQ(editor.points(), stored);

    // A pick still takes the press position, but the point does not follow the mouse.
    editor.model.leftPress(40, 21);
    EXPECT_EQ(editor.model.selectedPoint(), 20u);
    editor.model.mouseMove(45, 30, true);
    EXPECT_EQ(editor.points()[20], (CurvePoint{40, 21}));
    editor.model.leftRelease();

    // Deleting index 20 shifts (42, 21) into its place, leaving 40 points.
    editor.model.rightPress(40, 21);
    ASSERT_EQ(editor.model.pointCount(), 40u);
    EXPECT_EQ(editor.points()[20], (CurvePoint{42, 21}));

    // Back at 40 points the drag works again.
    editor.model.leftPress(44, 22);
    editor.model.mouseMove(45, 30, true);
    EXPECT_EQ(editor.points()[21], (CurvePoint{45, 30}));

    // OK stores the 40 points; the list still has no terminator and loads as 41 points again.
    editor.model.ok();
    EXPECT_EQ(editor.model.data().pointX[39], 80);
    EXPECT_EQ(editor.model.data().pointX[40], 0);
    editor.model.loadCurve();
    EXPECT_EQ(editor.model.pointCount(), 41u);
}

} // namespace
} // namespace tunerhub

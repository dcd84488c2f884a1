#include "CurveEditorFixture.h"

#include <cmath>

namespace tunerhub {
namespace {

using Change = CurveEditorModel::Change;
using Points = std::vector<CurvePoint>;

struct TimingCase {
    std::uint32_t timing;
    std::uint32_t limit;
    Points defaultCurve;
    std::array<std::uint8_t, 3> storedX; // the first three stored x after OK, low bytes
    const char* bendReadout;             // the default's bend, or its end point, in the readout
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.timing << " degrees";
}

class BoostDefaultCurve : public ::testing::TestWithParam<TimingCase> {};

// The editor's default is offered when the racer opens the editor on the straight line; it is
// stored only by OK. Its bend reads the BOOST TIMING itself.
TEST_P(BoostDefaultCurve, FollowsTheBoostTimingWhenTheEditorOpens) {
    const TimingCase& c = GetParam();
    CurveEditorFixture editor(CurveKind::Boost, c.timing);
    EXPECT_EQ(editor.model.boostTimingLimit(), c.limit);
    EXPECT_EQ(boostTimingLimit(c.timing), c.limit);
    const CurveData straight = editor.model.data();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));

    editor.open();
    EXPECT_EQ(editor.points(), c.defaultCurve);
    EXPECT_EQ(editor.model.defaultPoints(), c.defaultCurve);
    EXPECT_EQ(editor.model.pointReadout().substr(0, editor.model.pointReadout().find(',')), c.bendReadout);
    EXPECT_EQ(editor.model.data(), straight);
    EXPECT_EQ(editor.model.savedPointCount(), 2u);

    editor.model.ok();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(editor.model.data().pointX[i], c.storedX[i]) << i;
    EXPECT_EQ(editor.model.data().pointY[1], 100);
    EXPECT_EQ(editor.model.data().table[0], 0);
    EXPECT_EQ(editor.model.data().table[39], 100);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, BoostDefaultCurve,
    ::testing::Values(TimingCase{64, 100, {{0, 0}, {100, 100}}, {0, 100, 0}, "64\u00B0"},
                      TimingCase{32, 50, {{0, 0}, {50, 100}, {100, 100}}, {0, 50, 100}, "32\u00B0"},
                      TimingCase{10, 15, {{0, 0}, {15, 100}, {100, 100}}, {0, 15, 100}, "10\u00B0"},
                      // A racer read 19.8 and 6.4 degrees here, beside BOOST TIMING 20deg and 7deg.
                      TimingCase{20, 31, {{0, 0}, {31, 100}, {100, 100}}, {0, 31, 100}, "20\u00B0"},
                      TimingCase{7, 10, {{0, 0}, {10, 100}, {100, 100}}, {0, 10, 100}, "7\u00B0"},
                      TimingCase{63, 98, {{0, 0}, {98, 100}, {100, 100}}, {0, 98, 100}, "63\u00B0"},
                      TimingCase{0, 0, {{0, 0}, {0, 100}, {100, 100}}, {0, 0, 100}, "0\u00B0"},
                      // Above 64 degrees the limit stays at the graph's edge: full boost, as at 64.
                      TimingCase{65, 100, {{0, 0}, {100, 100}}, {0, 100, 0}, "64\u00B0"},
                      TimingCase{200, 100, {{0, 0}, {100, 100}}, {0, 100, 0}, "64\u00B0"}));

TEST(BoostCurve, DefaultAtThirtyTwoDegreesSamplesFullBoostFromHalfway) {
    CurveEditorFixture editor(CurveKind::Boost, 32);
    editor.open();
    editor.model.ok();
    for (int k = 0; k < 40; ++k) {
        const int x = static_cast<int>(std::floor(2.5 * (k + 1)));
        EXPECT_EQ(editor.model.data().table[k], k == 0 ? 0 : std::min(2 * x, 100)) << "x = " << x;
    }
}

// Up to the timing a press adds a point, the 0 and 100 lines and the timing's own line included;
// right of it nothing is added, and the editor says why.
TEST(BoostCurve, LeftPressesRightOfTheTimingLimitAreRefusedWithAReason) {
    struct Case {
        CurvePoint press;
        bool inserts;
        const char* notice;
    };
    const char* const beyond = "Nothing added: no point may lie right of BOOST TIMING, 32\u00B0.";
    const Case cases[] = {{{50, 40}, true, ""},   {{51, 40}, false, beyond}, {{70, 40}, false, beyond},
                          {{49, 40}, true, ""},   {{1, 40}, true, ""},       {{20, 0}, true, ""},
                          {{20, 100}, true, ""},  {{0, 40}, true, ""},       {{100, 60}, false, beyond},
                          {{101, 40}, false, ""}, {{20, -1}, false, ""}};
    for (const Case& c : cases) {
        CurveEditorFixture editor(CurveKind::Boost, 32);
        editor.open();
        editor.model.leftPress(c.press.x, c.press.y);
        EXPECT_EQ(editor.model.pointCount(), c.inserts ? 4u : 3u) << c.press.x << "," << c.press.y;
        EXPECT_EQ(editor.model.dragging(), c.inserts) << c.press.x << "," << c.press.y;
        EXPECT_EQ(editor.model.notice(), c.notice) << c.press.x << "," << c.press.y;
        if (*c.notice != '\0') {
            EXPECT_TRUE(editor.saw(Change::ReadoutsRefreshed)) << c.press.x << "," << c.press.y;
        }
        // The next press that is taken clears the reason.
        editor.model.leftPress(10, 60);
        EXPECT_EQ(editor.model.notice(), "") << c.press.x << "," << c.press.y;
    }
}

TEST(BoostCurve, RightPressesRightOfTheTimingLimitAreIgnored) {
    const Points curve{{0, 0}, {20, 20}, {50, 40}, {100, 100}};
    struct Case {
        CurvePoint press;
        Points after;
    };
    const Case cases[] = {
        {{50, 40}, {{0, 0}, {20, 20}, {100, 100}}},
        {{52, 40}, curve},
        {{49, 40}, {{0, 0}, {20, 20}, {100, 100}}},
        {{22, 18}, {{0, 0}, {50, 40}, {100, 100}}},
        {{20, 0}, curve},
    };
    for (const Case& c : cases) {
        CurveEditorFixture editor(CurveKind::Boost, 32);
        editor.load(curve);
        editor.model.rightPress(c.press.x, c.press.y);
        EXPECT_EQ(editor.points(), c.after) << c.press.x << "," << c.press.y;
        EXPECT_EQ(editor.model.notice(), "") << c.press.x << "," << c.press.y;
    }
}

TEST(BoostCurve, ADraggedPointStopsAtTheTimingLimit) {
    CurveEditorFixture editor(CurveKind::Boost, 32);
    editor.open();
    editor.model.leftPress(20, 30);
    ASSERT_TRUE(editor.model.dragging());
    editor.model.mouseMove(51, 60, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {20, 30}, {50, 100}, {100, 100}}));
    editor.model.mouseMove(50, 60, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {50, 60}, {50, 100}, {100, 100}}));
    editor.model.mouseMove(0, 0, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {0, 0}, {50, 100}, {100, 100}}));
    editor.model.mouseMove(10, 101, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {0, 0}, {50, 100}, {100, 100}}));
}

TEST(BoostCurve, FullTimingAllowsPointsUpTo99) {
    CurveEditorFixture editor(CurveKind::Boost, 64);
    editor.model.leftPress(99, 50);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {99, 50}, {100, 100}}));
    editor.model.mouseMove(100, 60, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 60}, {100, 100}}));
}

TEST(BoostCurve, ZeroTimingAcceptsNoPressAndSaysWhy) {
    CurveEditorFixture editor(CurveKind::Boost, 0);
    editor.open();
    const Points before = editor.points();
    const CurvePoint presses[] = {{1, 1}, {1, 50}, {50, 50}, {99, 99}, {0, 50}};
    for (const CurvePoint press : presses) {
        editor.model.leftPress(press.x, press.y);
        editor.model.rightPress(press.x, press.y);
        editor.model.mouseMove(press.x, press.y, true);
    }
    EXPECT_EQ(editor.points(), before);
    EXPECT_FALSE(editor.model.dragging());
    EXPECT_EQ(editor.model.notice(),
              "Nothing added: BOOST TIMING is 0\u00B0, so there is no boost to shape.");
    for (const Change change : editor.changes)
        EXPECT_EQ(change, Change::ReadoutsRefreshed); // the reason is shown; nothing else changes
}

TEST(BoostCurve, AnActiveDragRefreshesOnEveryMoveAndReleaseOnlyTheReadouts) {
    CurveEditorFixture editor(CurveKind::Boost, 32);
    editor.model.leftPress(20, 30);
    editor.changes.clear();

    editor.model.mouseMove(30, 40, false); // button not held: the point stays, the view refreshes
    EXPECT_EQ(editor.points()[1], (CurvePoint{20, 30}));
    EXPECT_EQ(editor.changes, (std::vector<Change>{Change::ReadoutsRefreshed, Change::RepaintRequested}));

    editor.changes.clear();
    editor.model.mouseMove(80, 40, true); // right of the limit
    EXPECT_EQ(editor.points()[1], (CurvePoint{20, 30}));
    EXPECT_EQ(editor.changes, (std::vector<Change>{Change::ReadoutsRefreshed, Change::RepaintRequested}));

    editor.changes.clear();
    editor.model.leftRelease();
    EXPECT_FALSE(editor.model.dragging());
    EXPECT_EQ(editor.changes, (std::vector<Change>{Change::ReadoutsRefreshed}));

    editor.changes.clear();
    editor.model.mouseMove(30, 40, true);
    EXPECT_TRUE(editor.changes.empty());
}

TEST(BoostCurve, TimingChangeReplacesAShapedCurveButNotTheTable) {
    CurveEditorFixture editor(CurveKind::Boost, 32);
    editor.load({{0, 0}, {10, 60}, {30, 90}, {100, 100}});
    editor.model.data().pointX[10] = 33; // behind the terminator
    const CurveData before = editor.model.data();

    editor.settings.boostTiming = 16;
    editor.model.followBoostTiming();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {25, 100}, {100, 100}}));
    EXPECT_EQ(editor.model.savedPointCount(), 3u);
    CurveData expected = before;
    expected.pointX[1] = 25;
    expected.pointY[1] = 100;
    expected.pointX[2] = 100;
    expected.pointY[2] = 100;
    EXPECT_EQ(editor.model.data(), expected);
    EXPECT_TRUE(editor.saw(Change::DisplayRefreshed));
    EXPECT_TRUE(editor.saw(Change::ReadoutsRefreshed));
    EXPECT_FALSE(editor.saw(Change::RepaintRequested));

    // DEFAULT's reset is the straight line a new controller holds, whatever the timing.
    editor.changes.clear();
    editor.model.resetCurve();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
    EXPECT_EQ(editor.model.data().pointX[2], 100); // left from the three-point curve
    EXPECT_EQ(editor.model.data().table, before.table);
    EXPECT_TRUE(editor.saw(Change::RepaintRequested));
}

// A controller's straight line is no shape to follow: it stays as the controller holds it. A shape
// set aside by Linear may not fit the new timing, and goes.
TEST(BoostCurve, TimingChangeLeavesTheStraightLineAlone) {
    CurveEditorFixture editor(CurveKind::Boost, 0);
    editor.load({{0, 0}, {20, 50}, {100, 100}});
    editor.model.chooseLinear();
    ASSERT_TRUE(editor.model.hasShapeSetAside());
    const CurveData held = editor.model.data();
    for (const std::uint32_t timing : {10u, 32u, 64u}) {
        editor.settings.boostTiming = timing;
        editor.model.followBoostTiming();
        EXPECT_EQ(editor.model.data(), held) << timing;
        EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}})) << timing;
        EXPECT_FALSE(editor.model.hasShapeSetAside()) << timing;
    }
}

// CANCEL on the default the editor offered goes back to what is stored: nothing of it stays.
TEST(BoostCurve, CancelReturnsToTheStoredCurveAndClosesTheBoostEditor) {
    CurveEditorFixture editor(CurveKind::Boost, 32);
    const CurveData stored = editor.model.data();
    editor.open();
    ASSERT_EQ(editor.points(), (Points{{0, 0}, {50, 100}, {100, 100}}));
    editor.model.rightPress(49, 97); // the middle point, (50, 100), is 1 and 3 units away
    ASSERT_EQ(editor.model.pointCount(), 2u);
    editor.model.leftPress(30, 30);
    editor.model.cancel();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
    EXPECT_EQ(editor.model.data(), stored);
    EXPECT_TRUE(editor.model.cancelled());
    EXPECT_EQ(editor.pages.boostCurveEditorState, CurveEditorState::JustClosed);
    EXPECT_EQ(editor.pages.curveEditorOpen, 0);
}

TEST(BoostCurve, ATimingAbove64DegreesKeepsEveryPointOnTheGraph) {
    CurveEditorFixture editor(CurveKind::Boost, 200); // limit clamped to 100
    editor.model.leftPress(150, 50);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
    editor.model.leftPress(99, 50);
    ASSERT_EQ(editor.points(), (Points{{0, 0}, {99, 50}, {100, 100}}));
    editor.model.mouseMove(101, 60, true); // past the edge: the point stays
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {99, 50}, {100, 100}}));
    editor.model.mouseMove(100, 60, true);
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 60}, {100, 100}}));
    editor.model.ok();
    const std::array<std::uint8_t, 4> storedX{0, 100, 100, 0};
    for (std::size_t i = 0; i < storedX.size(); ++i)
        EXPECT_EQ(editor.model.data().pointX[i], storedX[i]) << i;
}

} // namespace
} // namespace tunerhub

namespace tunerhub {
namespace {

// The boost axes read degrees across and rpm up; the readout and the screen readers say the same.
TEST(BoostCurve, ThePointIsReadInDegreesAndRpm) {
    CurveEditorFixture editor(CurveKind::Boost, 64);
    editor.settings.boostStartRpm = 28; // 15000 rpm
    editor.settings.boostEndRpm = 44;   // 25000 rpm
    editor.load({{0, 0}, {25, 40}, {50, 75}, {100, 100}});
    const std::pair<std::uint32_t, const char*> readouts[] = {{0, "0\u00B0,15000rpm"},
                                                              {1, "16\u00B0,19000rpm"},
                                                              {2, "32\u00B0,22500rpm"},
                                                              {3, "64\u00B0,25000rpm"}};
    for (const auto& [index, readout] : readouts) {
        editor.model.selectPoint(index);
        EXPECT_EQ(editor.model.pointReadout(), readout);
    }
    // The readout follows START and END RPM as they change.
    editor.settings.boostEndRpm = 54; // 30000 rpm
    EXPECT_EQ(editor.model.pointReadout(), "64\u00B0,30000rpm");
    editor.model.selectPoint(1);
    EXPECT_EQ(editor.model.pointReadout(), "16\u00B0,21000rpm");
    EXPECT_EQ(editor.model.describePoints(),
              "4 points: (0\u00B0, 15000rpm), (16\u00B0, 21000rpm), (32\u00B0, 26250rpm), "
              "(64\u00B0, 30000rpm). Point 2 is selected.");

    // A position between two whole degrees, as a file may hold, reads to a tenth.
    editor.load({{0, 0}, {13, 50}, {100, 100}});
    editor.model.selectPoint(1);
    EXPECT_EQ(editor.model.pointReadout(), "8.3\u00B0,22500rpm");
}

} // namespace
} // namespace tunerhub

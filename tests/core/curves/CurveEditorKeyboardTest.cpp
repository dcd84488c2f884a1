#include "CurveEditorFixture.h"

namespace tunerhub {
namespace {

using Points = std::vector<CurvePoint>;

const Points kFourPoints{{0, 0}, {30, 30}, {60, 60}, {100, 100}};

TEST(CurveEditorKeyboard, SelectionWalksThePointsAndStopsAtTheEnds) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kFourPoints);
    EXPECT_TRUE(editor.model.selectPoint(2));
    EXPECT_EQ(editor.model.pointReadout(), "x:60,y:60");
    EXPECT_TRUE(editor.saw(CurveEditorFixture::Change::ReadoutsRefreshed));
    EXPECT_TRUE(editor.model.selectPoint(3));
    EXPECT_FALSE(editor.model.selectPoint(4));
    EXPECT_EQ(editor.model.selectedPoint(), 3u);
}

struct MoveCase {
    const char* name;
    CurveKind kind;
    std::uint32_t boostTiming;
    std::uint32_t selected;
    std::vector<std::pair<int, int>> steps;
    Points after;
    std::uint32_t selectedAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(KeyboardMove, FollowsTheDragRules) {
    const MoveCase& c = GetParam();
    CurveEditorFixture editor(c.kind, c.boostTiming);
    editor.load(kFourPoints);
    editor.model.selectPoint(c.selected);
    for (const auto& [dx, dy] : c.steps)
        editor.model.moveSelectedBy(dx, dy);
    EXPECT_EQ(editor.points(), c.after);
    EXPECT_EQ(editor.model.selectedPoint(), c.selectedAfter);
    // Moving never stores: the stored curve changes only with OK.
    EXPECT_EQ(editor.model.data().pointX[1], 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardMove,
    ::testing::Values(MoveCase{"OneUnitEachWay",
                               CurveKind::Throttle,
                               0,
                               1,
                               {{1, 0}, {0, 1}},
                               {{0, 0}, {31, 31}, {60, 60}, {100, 100}},
                               1},
                      // Passing the neighbour swaps the two, and the selection follows the moved point.
                      MoveCase{"PastTheNeighbourSwaps",
                               CurveKind::Brake,
                               0,
                               1,
                               {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}},
                               {{0, 0}, {60, 60}, {65, 30}, {100, 100}},
                               2},
                      // A step past the edge stops at the edge, never past the end point.
                      MoveCase{"StopsAtTheEdges",
                               CurveKind::Throttle,
                               0,
                               1,
                               {{-5, 0}, {-5, 0}, {-5, 0}, {-5, 0}, {-5, 0}, {-5, 0}, {-5, 0}, {0, 5},
                                {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5},
                                {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5},  {0, 5}},
                               {{0, 0}, {0, 100}, {60, 60}, {100, 100}},
                               1},
                      MoveCase{
                          "EndPointsStay", CurveKind::Throttle, 0, 3, {{-1, 0}, {0, -1}}, kFourPoints, 3},
                      // Across the boost curve a step is a whole degree: from 30 (19.2, nearest 19
                      // degrees) to 20 and 21 degrees, at 31 and 32.
                      MoveCase{"BoostStepsAWholeDegree",
                               CurveKind::Boost,
                               64,
                               1,
                               {{1, 0}, {1, 0}},
                               {{0, 0}, {32, 30}, {60, 60}, {100, 100}},
                               1},
                      // 32 degrees: no point right of x = 50.
                      MoveCase{"BoostLimitStopsTheMove",
                               CurveKind::Boost,
                               32,
                               1,
                               {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}},
                               {{0, 0}, {50, 30}, {60, 60}, {100, 100}},
                               1}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(CurveEditorKeyboard, InsertGoesHalfwayToTheNextPoint) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kFourPoints);
    editor.model.selectPoint(1);
    ASSERT_TRUE(editor.model.insertAfterSelected());
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {30, 30}, {45, 45}, {60, 60}, {100, 100}}));
    EXPECT_EQ(editor.model.selectedPoint(), 2u);
    EXPECT_EQ(editor.model.countReadout(), "total: 05");

    // From the last point the new one goes towards the point before it.
    editor.model.selectPoint(4);
    ASSERT_TRUE(editor.model.insertAfterSelected());
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {30, 30}, {45, 45}, {60, 60}, {80, 80}, {100, 100}}));
    EXPECT_EQ(editor.model.selectedPoint(), 4u);
}

TEST(CurveEditorKeyboard, InsertKeepsTheLimitsOfAPress) {
    CurveEditorFixture full(CurveKind::Brake);
    full.load(fullCurveAround50());
    ASSERT_EQ(full.model.pointCount(), 40u);
    full.model.selectPoint(1);
    EXPECT_FALSE(full.model.insertAfterSelected());
    EXPECT_EQ(full.model.pointCount(), 40u);

    // 32 degrees: halfway from (50, 100) to (100, 100) lies right of the limit.
    CurveEditorFixture boost(CurveKind::Boost, 32);
    boost.open();
    boost.model.selectPoint(1);
    EXPECT_FALSE(boost.model.insertAfterSelected());
    boost.model.selectPoint(0);
    EXPECT_TRUE(boost.model.insertAfterSelected());
    EXPECT_EQ(boost.points(), (Points{{0, 0}, {25, 50}, {50, 100}, {100, 100}}));
}

TEST(CurveEditorKeyboard, DeleteRemovesOnlyInteriorPoints) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kFourPoints);
    editor.model.selectPoint(0);
    EXPECT_FALSE(editor.model.deleteSelected());
    editor.model.selectPoint(1);
    EXPECT_TRUE(editor.model.deleteSelected());
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {60, 60}, {100, 100}}));
    EXPECT_EQ(editor.model.selectedPoint(), 1u);
    EXPECT_TRUE(editor.model.deleteSelected());
    EXPECT_FALSE(editor.model.deleteSelected()); // the end point is selected now
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {100, 100}}));
}

TEST(CurveEditorKeyboard, AListWithoutTerminatorTakesDeletionsOnly) {
    CurveEditorFixture editor(CurveKind::Throttle);
    Points stored;
    for (int i = 0; i <= 40; ++i)
        stored.push_back({2 * i, i});
    editor.load(stored);
    ASSERT_EQ(editor.model.pointCount(), 41u);
    editor.model.selectPoint(20);
    EXPECT_FALSE(editor.model.insertAfterSelected());
    EXPECT_FALSE(editor.model.moveSelectedBy(1, 0));
    EXPECT_TRUE(editor.model.deleteSelected());
    EXPECT_EQ(editor.model.pointCount(), 40u);
    EXPECT_TRUE(editor.model.moveSelectedBy(0, 1));
}

TEST(CurveEditorModel, DescribesTheCurveForScreenReaders) {
    CurveEditorFixture editor(CurveKind::Throttle);
    editor.load(kFourPoints);
    editor.model.selectPoint(2);
    EXPECT_EQ(editor.model.describePoints(),
              "4 points: (0, 0), (30, 30), (60, 60), (100, 100). Point 3 is selected.");
}

} // namespace
} // namespace tunerhub

namespace tunerhub {
namespace {

// An editor opens with a point the keys move at once: the first inner point, else the end point.
TEST(CurveEditorKeyboard, OpeningSelectsAPointTheKeysWorkOn) {
    struct Case {
        const char* name;
        CurveKind kind;
        std::uint32_t boostTiming;
        Points stored; // empty: the straight line, where the editor offers its own default
        std::uint32_t selected;
        Points afterUp; // after one step up
        bool inserts;   // Insert adds a point halfway to the next one (or the previous one)
    };
    const Case cases[] = {
        {"four points",
         CurveKind::Throttle,
         0,
         kFourPoints,
         1,
         {{0, 0}, {30, 31}, {60, 60}, {100, 100}},
         true},
        // The end point cannot move, but Insert puts a point at (50, 50).
        {"straight line", CurveKind::Brake, 0, {}, 1, {{0, 0}, {100, 100}}, true},
        // 32 degrees: the bend of the default curve, already at the top; nothing goes right of it.
        {"boost default", CurveKind::Boost, 32, {}, 1, {{0, 0}, {50, 100}, {100, 100}}, false},
        {"boost shaped",
         CurveKind::Boost,
         64,
         {{0, 0}, {20, 10}, {50, 60}, {100, 100}},
         1,
         {{0, 0}, {20, 11}, {50, 60}, {100, 100}},
         true},
    };
    for (const Case& c : cases) {
        CurveEditorFixture editor(c.kind, c.boostTiming);
        if (!c.stored.empty())
            editor.load(c.stored);
        editor.model.beginEditing();
        EXPECT_EQ(editor.model.selectedPoint(), c.selected) << c.name;
        EXPECT_TRUE(editor.saw(CurveEditorFixture::Change::ReadoutsRefreshed)) << c.name;
        editor.model.moveSelectedBy(0, 1);
        EXPECT_EQ(editor.points(), c.afterUp) << c.name;
        EXPECT_EQ(editor.model.insertAfterSelected(), c.inserts) << c.name;
    }
}

} // namespace
} // namespace tunerhub

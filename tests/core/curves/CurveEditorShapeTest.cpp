#include "CurveEditorFixture.h"

#include "support/CurveFixtures.h"

#include <string>

namespace tunerhub {
namespace {

using Points = std::vector<CurvePoint>;

const Points kShaped{{0, 0}, {20, 60}, {60, 70}, {100, 100}};
const Points kStraight{{0, 0}, {100, 100}};

// Opening the editor shows what is stored; on a curve without inner points the editor offers its
// default. Either way nothing is stored before OK, and CANCEL leaves the stored curve as it was.
TEST(CurveEditorOpening, ShowsTheStoredCurveOrOffersTheDefaultWithoutStoringIt) {
    struct Case {
        const char* name;
        CurveKind kind;
        std::uint32_t boostTiming;
        Points stored;
        Points shown;
    };
    const Case cases[] = {
        {"throttle shaped", CurveKind::Throttle, 0, kShaped, kShaped},
        {"brake straight", CurveKind::Brake, 0, kStraight, kStraight},
        {"boost straight at 32 degrees", CurveKind::Boost, 32, kStraight, {{0, 0}, {50, 100}, {100, 100}}},
        {"boost straight at 64 degrees", CurveKind::Boost, 64, kStraight, kStraight},
        {"boost shaped",
         CurveKind::Boost,
         32,
         {{0, 0}, {20, 60}, {100, 100}},
         {{0, 0}, {20, 60}, {100, 100}}},
    };
    for (const Case& c : cases) {
        CurveEditorFixture editor(c.kind, c.boostTiming);
        editor.load(c.stored);
        const CurveData before = editor.model.data();
        editor.open();
        EXPECT_EQ(editor.points(), c.shown) << c.name;
        EXPECT_EQ(editor.model.data(), before) << c.name;
        editor.model.cancel();
        EXPECT_EQ(editor.points(), c.stored) << c.name;
        EXPECT_EQ(editor.model.data(), before) << c.name;

        editor.open();
        editor.model.ok();
        EXPECT_EQ(editor.stored(), c.shown) << c.name;
    }
}

// RESET offers the default in the editing copy; CANCEL forgets it, OK stores it.
TEST(CurveEditorOpening, ResetChangesOnlyTheCurveBeingShaped) {
    CurveEditorFixture editor(CurveKind::Boost, 16);
    editor.load({{0, 0}, {10, 30}, {20, 60}, {100, 100}});
    editor.open();
    editor.model.resetEditing();
    EXPECT_EQ(editor.points(), (Points{{0, 0}, {25, 100}, {100, 100}}));
    EXPECT_EQ(editor.stored(), (Points{{0, 0}, {10, 30}, {20, 60}, {100, 100}}));
    EXPECT_TRUE(editor.saw(CurveEditorFixture::Change::RepaintRequested));
    editor.model.cancel();
    EXPECT_EQ(editor.stored(), (Points{{0, 0}, {10, 30}, {20, 60}, {100, 100}}));

    editor.open();
    editor.model.resetEditing();
    editor.model.ok();
    EXPECT_EQ(editor.stored(), (Points{{0, 0}, {25, 100}, {100, 100}}));
}

// Linear after Custom: the stored curve becomes the straight line (what Linear sends), and the
// shape waits aside for Custom, until the curve is sent, stored, reset or replaced.
TEST(CurveEditorLinear, ASetAsideShapeComesBackWithCustomUntilItIsGone) {
    struct Case {
        const char* name;
        void (*between)(CurveEditorFixture&); // what happens between Linear and Custom
        bool shapeBack;
    };
    const Case cases[] = {
        {"nothing", [](CurveEditorFixture&) {}, true},
        {"a cancelled Custom",
         [](CurveEditorFixture& e) {
             e.open();
             e.model.cancel();
         },
         true},
        {"a load, as a send collects the curve", [](CurveEditorFixture& e) { e.model.loadCurve(); }, false},
        {"DEFAULT's reset", [](CurveEditorFixture& e) { e.model.resetCurve(); }, false},
        {"a store", [](CurveEditorFixture& e) { e.model.storeCurve(); }, false},
        {"a read that replaced the curve", [](CurveEditorFixture& e) { e.model.data() = bentCurve(3); },
         false},
    };
    for (const Case& c : cases) {
        CurveEditorFixture editor(CurveKind::Throttle);
        editor.load(kShaped);
        editor.model.chooseLinear();
        EXPECT_EQ(editor.stored(), kStraight) << c.name;
        EXPECT_EQ(editor.model.data().table, shapedCurve({{0, 0}, {100, 100}}).table) << c.name;
        EXPECT_TRUE(editor.model.hasShapeSetAside()) << c.name;

        c.between(editor);
        EXPECT_EQ(editor.model.hasShapeSetAside(), c.shapeBack) << c.name;
        const Points storedBefore = editor.stored();
        editor.open();
        EXPECT_EQ(editor.points(), c.shapeBack ? kShaped : storedBefore) << c.name;
        EXPECT_EQ(editor.stored(), storedBefore) << c.name;
    }
}

TEST(CurveEditorLinear, OkStoresTheShapeAgainAndLinearOnAStraightLineChangesNothing) {
    CurveEditorFixture editor(CurveKind::Brake);
    editor.load(kShaped);
    editor.model.chooseLinear();
    editor.open();
    editor.model.ok();
    EXPECT_EQ(editor.stored(), kShaped);
    EXPECT_FALSE(editor.model.hasShapeSetAside());

    // The controller's straight line (or a curve whose shape is already aside) stays as it is.
    CurveEditorFixture held(CurveKind::Boost, 20);
    held.model.data().table[45] = 9;
    const CurveData before = held.model.data();
    held.model.chooseLinear();
    EXPECT_EQ(held.model.data(), before);
    EXPECT_FALSE(held.model.hasShapeSetAside());
}

// The unsent note follows the curve being shaped, weighed against the controller's curve.
TEST(CurveEditorShaping, TheEditedCurveIsComparedWithTheControllersByItsPoints) {
    CurveEditorFixture editor(CurveKind::Throttle);
    CurveData held = shapedCurve({{0, 0}, {20, 60}, {60, 70}, {100, 100}});
    held.table[5] = 1; // a table of the controller's own making does not count
    editor.load(kShaped);
    editor.open();
    EXPECT_FALSE(editor.model.editingDiffersFrom(held));
    editor.model.leftPress(60, 70);
    editor.model.mouseMove(62, 70, true);
    EXPECT_TRUE(editor.model.editingDiffersFrom(held));
    EXPECT_EQ(editor.model.editedCurve(), shapedCurve({{0, 0}, {20, 60}, {62, 70}, {100, 100}}));
    editor.model.mouseMove(60, 70, true);
    EXPECT_FALSE(editor.model.editingDiffersFrom(held));
    EXPECT_EQ(editor.stored(), kShaped); // shaping stores nothing
}

// More stick, less output: allowed, and said, for the two stick curves.
TEST(CurveEditorShaping, AFallingStickCurveIsSaid) {
    struct Case {
        CurveKind kind;
        Points curve;
        const char* notice;
    };
    const char* const throttle = "The curve falls: there, more throttle gives less power.";
    const char* const brake = "The curve falls: there, more brake gives less braking.";
    const Case cases[] = {
        {CurveKind::Throttle, kShaped, ""},
        {CurveKind::Throttle, {{0, 0}, {40, 70}, {60, 50}, {100, 100}}, throttle},
        {CurveKind::Throttle, {{0, 0}, {40, 70}, {40, 40}, {100, 100}}, throttle}, // a step down
        {CurveKind::Throttle, {{0, 0}, {40, 70}, {70, 70}, {100, 100}}, ""},       // level is fine
        {CurveKind::Brake, {{0, 0}, {30, 90}, {100, 100}}, ""},
        {CurveKind::Brake, {{0, 0}, {100, 0}, {100, 100}}, ""},
        {CurveKind::Brake, {{0, 0}, {10, 20}, {20, 10}, {100, 100}}, brake},
        // The boost curve's axes are timing and speed: no stick, nothing to say.
        {CurveKind::Boost, {{0, 0}, {40, 70}, {60, 50}, {100, 100}}, ""},
    };
    for (const Case& c : cases) {
        CurveEditorFixture editor(c.kind, 64);
        editor.load(c.curve);
        EXPECT_EQ(editor.model.falls(), *c.notice != '\0') << c.curve.size() << " " << c.notice;
        EXPECT_EQ(editor.model.notice(), c.notice) << c.curve.size();
    }
    // A refused press says its own reason first; the falling note comes back after.
    CurveEditorFixture editor(CurveKind::Throttle);
    Points falling = fullCurveAround50();
    falling[25] = {50, 5};
    editor.load(falling);
    editor.model.leftPress(90, 50);
    EXPECT_EQ(editor.model.notice(), "Nothing added: a curve holds at most 40 points.");
    editor.model.deleteSelected();
    EXPECT_EQ(editor.model.notice(), throttle);
}

} // namespace
} // namespace tunerhub

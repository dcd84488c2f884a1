/*
 * Tests rebaseEdit, which merges the racer's unsent edit with what the controller now holds. It
 * takes the edit, the last copy read and the new read, keeps the fields the racer changed from the
 * last copy, and takes everything else from the new read. Each RebaseCase describes the three
 * sides as changes applied to the factory set-up. The parameterised test builds the edit, the read
 * and the expectation from one shared last copy. A separate test covers the first-generation
 * rebaseV1Edit.
 */
#include "core/pending/EditRebase.h"

#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "support/CurveFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace tunerhub {
namespace {

// Only the settings are filled in; the curves keep whatever ControllerSetUp sets them to by
// default.
ControllerSetUp factorySetUp() {
    ControllerSetUp setUp;
    setUp.settings = factoryDefaults();
    return setUp;
}

// One way the racer's edit and the controller can have moved apart since the last copy.
struct RebaseCase {
    const char* name;
    std::function<void(ControllerSetUp&)> racer;      // what the racer changed and did not send
    std::function<void(ControllerSetUp&)> controller; // what the controller holds now beside the copy
    std::function<void(ControllerSetUp&)> expected;   // the rebased edit, from what was read
};

// Lets gtest print a case by its name instead of its raw bytes when that case fails.
void PrintTo(const RebaseCase& c, std::ostream* out) {
    *out << c.name;
}

class EditRebaseTest : public ::testing::TestWithParam<RebaseCase> {};

TEST_P(EditRebaseTest, TheRacersChangesStayAndEverythingElseIsWhatWasRead) {
    const RebaseCase& c = GetParam();
    const ControllerSetUp lastCopy = factorySetUp();
    ControllerSetUp edit = lastCopy;
    c.racer(edit);
    ControllerSetUp read = lastCopy;
    c.controller(read);
    // The expectation starts from the read, so each case lists only the racer's changes that must
    // survive on top of it.
    ControllerSetUp expected = read;
    c.expected(expected);

    // Each side differs from the last copy only as its case says, so a field counts as changed by
    // the racer only where racer() wrote it.
    EXPECT_EQ(rebaseEdit(edit, lastCopy, read), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditRebaseTest,
    ::testing::Values(
        RebaseCase{"NothingChanged", [](ControllerSetUp&) {}, [](ControllerSetUp&) {},
                   [](ControllerSetUp&) {}},
        RebaseCase{"OnlyTheRacer", [](ControllerSetUp& s) { s.settings.punchRate1 = 3; },
                   [](ControllerSetUp&) {}, [](ControllerSetUp& s) { s.settings.punchRate1 = 3; }},
        RebaseCase{"OnlyTheController", [](ControllerSetUp&) {},
                   [](ControllerSetUp& s) { s.settings.dragBrake = 40; }, [](ControllerSetUp&) {}},
        RebaseCase{"EachADifferentField", [](ControllerSetUp& s) { s.settings.punchRate1 = 3; },
                   [](ControllerSetUp& s) { s.settings.dragBrake = 40; },
                   [](ControllerSetUp& s) { s.settings.punchRate1 = 3; }},
        // The racer's choice is what goes with the next send, whatever was done elsewhere.
        RebaseCase{"BothTheSameField", [](ControllerSetUp& s) { s.settings.dragBrake = 5; },
                   [](ControllerSetUp& s) { s.settings.dragBrake = 40; },
                   [](ControllerSetUp& s) { s.settings.dragBrake = 5; }},
        RebaseCase{"ACurveEachSide", [](ControllerSetUp& s) { s.curves.throttle = bentCurve(3); },
                   [](ControllerSetUp& s) { s.curves.brake = bentCurve(8); },
                   [](ControllerSetUp& s) { s.curves.throttle = bentCurve(3); }},
        // The run log is the controller's, and the preset box the racer's.
        RebaseCase{"RunLogAndPreset",
                   [](ControllerSetUp& s) {
                       // The racer's run-log value 9 is dropped for the controller's 61, while the
                       // preset choice 4 is kept.
                       s.settings.maxMotorRpm = 9;
                       s.settings.profile = s.settings.appliedProfile = 4;
                   },
                   [](ControllerSetUp& s) { s.settings.maxMotorRpm = 61; },
                   [](ControllerSetUp& s) { s.settings.profile = s.settings.appliedProfile = 4; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditRebase, AFirstGenerationEditKeepsItsChangesAndTakesTheSubtypeRead) {
    V1Settings lastCopy = v1Defaults();
    lastCopy.v1Subtype = 10;
    V1Settings edit = lastCopy;
    edit.v1DragBrake = 3;
    V1Settings read = lastCopy;
    read.v1MotorTiming = 4;
    read.v1DragBrake = 6;
    read.v1Subtype = kV1SubtypeWithBec;

    // The racer's drag brake 3 wins over the read's 6, the read's motor timing 4 comes in
    // untouched, and the subtype is taken from the read.
    const V1Settings rebased = rebaseV1Edit(edit, lastCopy, read);
    EXPECT_EQ(rebased.v1DragBrake, 3u);
    EXPECT_EQ(rebased.v1MotorTiming, 4u);
    EXPECT_EQ(rebased.v1Subtype, kV1SubtypeWithBec);
}

} // namespace
} // namespace tunerhub

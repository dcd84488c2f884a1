/*
 * Checks that unsentChanges, which compares what the controller is recorded to hold against the
 * edited set-up and V1 settings, reports exactly the edited fields after an edit and nothing once
 * a send has completed. The parameterised test takes each EditCase through three steps: connect
 * and read, then edit, then send. The rig's runUntil pumps the engine until the host has logged
 * the finished event. Separate tests cover an edit changed back, fields that are never sent, a
 * failed send, a controller not yet known, and the wording of the count message.
 */
#include "TransferEngineFixture.h"

#include "core/pending/ControllerCopy.h"
#include "support/MessageText.h"

#include <functional>
#include <string>

namespace tunerhub {
namespace {

// One edit the user can make, what it should show as unsent, and how it goes to the controller.
struct EditCase {
    // Becomes the instantiated test's name, so it must be a valid gtest name with no spaces.
    const char* name;
    // Picks the V1 attach-and-send path instead of the current controller's connect, read and send
    // path.
    bool v1;
    std::function<void(AppState&)> edit;
    // Compared with vector equality, so the names must be listed in the order unsentChanges
    // reports them.
    std::vector<std::string> unsent; // the names of the fields that differ
};

// Keeps only the names, in the order given, so a test can compare them with a plain list of
// strings.
std::vector<std::string> namesOf(const std::vector<FieldDifference>& differences) {
    std::vector<std::string> names;
    for (const FieldDifference& difference : differences)
        names.push_back(difference.name);
    return names;
}

class UnsentChangesTest : public TransferEngineTest, public ::testing::WithParamInterface<EditCase> {
protected:
    std::vector<std::string> unsent() const {
        // Recomputed on every call from the live state, so it reflects edits and completed
        // transfers made since the last call.
        return namesOf(unsentChanges(rig.state.controller, rig.state.setUp(), rig.state.v1));
    }
};

TEST_P(UnsentChangesTest, AnEditIsUnsentUntilItsSendCompletesAndThenMatchesTheController) {
    const EditCase& edit = GetParam();
    if (edit.v1) {
        // A V1 controller is read without an explicit request: the test waits until the controller
        // copy holds V1 settings, then advances one transfer tick.
        rig.attachV1Controller(kV1SubtypeWithBec, 14);
        ASSERT_TRUE(rig.runUntil([&] { return rig.state.controller.v1().has_value(); }, 5000));
        rig.nextTransferTick();
    } else {
        rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
    }
    EXPECT_TRUE(unsent().empty()) << "a completed read leaves nothing unsent";

    // Changes only the app state; nothing reaches the controller until the send below.
    edit.edit(rig.state);
    EXPECT_EQ(unsent(), edit.unsent);

    if (edit.v1) {
        rig.engine.sendV1Settings(rig.state.v1);
        // The host records each finished operation as text, and exactly one completed SendV1 is
        // expected before the copy is checked again.
        ASSERT_TRUE(rig.runUntil([&] { return rig.host.count("finished(SendV1,done)") == 1; }, 10000));
    } else {
        rig.engine.sendSettings(rig.state.settings, rig.state.curves());
        ASSERT_TRUE(rig.runUntil([&] { return rig.host.count("finished(Send,done)") == 1; }, 10000));
    }
    EXPECT_TRUE(unsent().empty()) << "a completed send is what the controller holds";
}

// Each V1 edit uses a modulo step, such as (x + 1) % 3, which always yields a value different from
// x, so the edit is guaranteed to register as a change.
const EditCase kEdits[] = {
    {"OneSetting", false, [](AppState& s) { s.settings.runningMode = 2; }, {"runningMode"}},
    {"TwoSettingsOnTwoPages",
     false,
     [](AppState& s) {
         // These two settings sit on different pages, and both must still be reported.
         s.settings.dragBrake = 5;
         s.settings.turboDelay = 3;
     },
     {"dragBrake", "turboDelay"}},
    {"Curve", false, [](AppState& s) { s.brakeCurve.data() = bentCurve(7); }, {"brakeCurvePoints"}},
    {"SettingAndCurve",
     false,
     [](AppState& s) {
         s.settings.boostTiming = 9;
         s.throttleCurve.data() = bentCurve(3);
     },
     {"boostTiming", "throttleCurvePoints"}},
    {"V1Setting", true, [](AppState& s) { s.v1.v1DragBrake = (s.v1.v1DragBrake + 1) % 3; }, {"v1DragBrake"}},
    {"V1BecVoltage",
     true,
     [](AppState& s) { s.v1.v1BecVoltage = (s.v1.v1BecVoltage + 1) % 2; },
     {"v1BecVoltage"}},
};

// Names each instance after EditCase::name, for example Edits/UnsentChangesTest.OneSetting.
INSTANTIATE_TEST_SUITE_P(Edits, UnsentChangesTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferEngineTest, ChangedBackIsNotUnsentAndTheRunLogNeverIs) {
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    const std::uint32_t read = rig.state.settings.cutoffVoltage;
    rig.state.settings.cutoffVoltage = read + 1;
    // Raising maxMotorRpm or profile must not count, so only the cutoffVoltage change gives the
    // size of 1.
    rig.state.settings.maxMotorRpm += 3; // shown and saved, never sent
    rig.state.settings.profile = 4;      // never leaves the program
    EXPECT_EQ(unsentChanges(rig.state.controller, rig.state.setUp(), rig.state.v1).size(), 1u);
    // Restoring the read value clears the entry, so the comparison is by value, not by whether a
    // field was ever edited.
    rig.state.settings.cutoffVoltage = read;
    EXPECT_TRUE(unsentChanges(rig.state.controller, rig.state.setUp(), rig.state.v1).empty());
}

TEST_F(TransferEngineTest, AFailedSendLeavesTheEditsUnsent) {
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    rig.state.settings.brakeStrength = 1;
    // With the settings acknowledgements dropped, the send ends as NoUsableReply and the
    // controller copy must not take on the edit.
    rig.bus.adaptor().faults().dropSettingsAcks = true;
    rig.engine.sendSettings(rig.state.settings, rig.state.curves());
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.count("finished(Send,NoUsableReply)") == 1; }, 10000));
    EXPECT_EQ(unsentChanges(rig.state.controller, rig.state.setUp(), rig.state.v1).size(), 1u);
}

TEST(UnsentChanges, NothingIsUnsentBeforeTheControllerIsKnown) {
    // A default ControllerCopy holds no read, so even a real edit gives an empty list.
    ControllerCopy unknown;
    ControllerSetUp edited;
    edited.settings.runningMode = 2;
    EXPECT_TRUE(unsentChanges(unknown, edited, V1Settings{}).empty());
}

TEST(UnsentChanges, TheQuestionCountsTheChanges) {
    // Singular and plural forms are both chosen from the count.
    EXPECT_EQ(unsentChangesText(1), "1 change has not been sent to the controller.");
    EXPECT_EQ(unsentChangesText(3), "3 changes have not been sent to the controller.");
}

} // namespace
} // namespace tunerhub

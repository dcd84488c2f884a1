/*
 * Runs whole operations through the engine rig against a simulated current controller and counts
 * how often the host is told that each operation ended. SetUp requires the first connect-and-read
 * to succeed, so each test starts with one Read already ended. Tests run until the expected end
 * count is reached. Then runOn advances five more seconds, so that a second, late end would be
 * counted.
 */
#include "TransferEngineFixture.h"

#include "core/engine/DeviceChangeHandler.h"

namespace tunerhub {
namespace {

// Each operation a front end starts ends exactly once, however it ends.
class OperationResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.startUp();
        esc = &rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
    }

    // Runs on for a while after the end, so a second end would show.
    void runOn() { rig.scheduler.advance(5000); }

    EngineRig rig;
    SimCurrentController* esc = nullptr;
};

TEST_F(OperationResultTest, TheFirstReadAndAReadAskedForEachEndOnce) {
    EXPECT_EQ(rig.host.endings(Operation::Read), 1);
    EXPECT_TRUE(rig.host.lastResult(Operation::Read)->done);

    // The value on the simulated controller is changed first. rig.state then shows 9 only if the
    // second read really fetched from the device.
    esc->settings().dragBrake = 9;
    rig.engine.read();
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::Read) == 2; }, 10000));
    runOn();
    EXPECT_EQ(rig.host.endings(Operation::Read), 2);
    EXPECT_TRUE(rig.host.lastResult(Operation::Read)->done);
    EXPECT_EQ(rig.state.settings.dragBrake, 9u);
}

TEST_F(OperationResultTest, ASendEndsOnceWithWhatItWasGiven) {
    EscSettings settings = rig.state.settings;
    settings.dragBrake = 4;
    CurveSet curves = rig.state.curves();
    // The curves are changed as well, so the send carries curves along with the settings. Only
    // dragBrake is checked on the device.
    curves.brake.table[3] = 77;
    rig.engine.sendSettings(settings, curves);
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::Send) == 1; }, 10000));
    runOn();
    EXPECT_EQ(rig.host.endings(Operation::Send), 1);
    EXPECT_TRUE(rig.host.lastResult(Operation::Send)->done);
    EXPECT_EQ(esc->settings().dragBrake, 4u);
}

TEST_F(OperationResultTest, AnUnplugEndsTheRunningSendOnceAsUnplugged) {
    rig.engine.sendSettings(rig.state.settings, rig.state.curves());
    // The unplug comes once the engine has reached WriteCurves, so settings may already be written
    // while the curves are not. That is why the box warns of a partial set-up.
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::WriteCurves; }, 5000));
    rig.bus.unplug();
    rig.engine.deviceChanges().adaptorRemoved(rig.bus.path());
    runOn();
    ASSERT_EQ(rig.host.endings(Operation::Send), 1);
    EXPECT_FALSE(rig.host.lastResult(Operation::Send)->done);
    EXPECT_EQ(rig.host.lastResult(Operation::Send)->reason, FailureReason::Unplugged);
    // The racer is told the controller may hold part of the new set-up.
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    EXPECT_NE(rig.host.boxes().front().text.find("only part of the new settings"), std::string::npos);
    EXPECT_EQ(rig.host.boxes().front().icon, MessageIcon::Warning);
}

TEST_F(OperationResultTest, AnOperationWithoutItsDeviceEndsAtOnce) {
    // A V1 send to a current controller is refused without running. The result exists right after
    // the call, and no operation is left current.
    rig.engine.sendV1Settings(rig.state.v1); // a current controller answers
    const std::optional<OperationResult> result = rig.host.lastResult(Operation::SendV1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, FailureReason::NotConnected);
    EXPECT_EQ(rig.engine.operation(), std::nullopt);
}

} // namespace
} // namespace tunerhub

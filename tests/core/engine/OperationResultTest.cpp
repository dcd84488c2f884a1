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
        rig.betweenTicks();
    }

    // Runs on for a while after the end, so a second end would show.
    void runOn() { rig.scheduler.advance(5000); }

    EngineRig rig;
    SimCurrentController* esc = nullptr;
};

TEST_F(OperationResultTest, TheFirstReadAndAReadAskedForEachEndOnce) {
    EXPECT_EQ(rig.host.endings(Operation::Read), 1);
    EXPECT_TRUE(rig.host.lastResult(Operation::Read)->done);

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

TEST_F(OperationResultTest, AnUnplugCutsAnUpdateOffAndSaysHowFarItGot) {
    // Forty records of 100 bytes: the unplug comes part-way through.
    FirmwareImage image{FirmwareKind::Xup, {}};
    for (int record = 0; record < 40; ++record) {
        image.bytes.push_back(0);
        image.bytes.push_back(100);
        image.bytes.insert(image.bytes.end(), 100, static_cast<std::uint8_t>(record));
    }
    rig.engine.updateFirmware(Operation::UpdateController, image);
    ASSERT_TRUE(rig.runUntil([&] { return esc->firmware().recordSizes().size() >= 10; }, 20000));
    rig.bus.unplug();
    rig.engine.deviceChanges().adaptorRemoved(rig.bus.path());
    runOn();

    ASSERT_EQ(rig.host.endings(Operation::UpdateController), 1);
    const OperationResult result = *rig.host.lastResult(Operation::UpdateController);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.reason, FailureReason::Unplugged);
    EXPECT_LT(esc->firmware().recordSizes().size(), 40u);
    const std::size_t at = result.message.find("cut off at ");
    ASSERT_NE(at, std::string::npos) << result.message;
    const int percent = std::stoi(result.message.substr(at + 11));
    EXPECT_GE(percent, 20); // at least the records the controller had when the adaptor went
    EXPECT_LT(percent, 100);
    EXPECT_NE(result.message.find("press UPDATE"), std::string::npos) << result.message;
    ASSERT_FALSE(rig.host.boxes().empty());
    EXPECT_EQ(rig.host.boxes().back().text, result.message);
}

TEST_F(OperationResultTest, AnOperationWithoutItsDeviceEndsAtOnce) {
    rig.engine.sendV1Settings(rig.state.v1); // a current controller answers
    const std::optional<OperationResult> result = rig.host.lastResult(Operation::SendV1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, FailureReason::NotConnected);
    EXPECT_EQ(rig.engine.operation(), std::nullopt);
}

} // namespace
} // namespace tunerhub

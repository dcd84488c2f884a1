#include "TransferEngineFixture.h"

#include "core/engine/TransferFailureText.h"
#include "core/model/PresetProfiles.h"
#include "core/wire/Commands.h"
#include "support/MessageText.h"
#include "support/RewritingDevice.h"

namespace tunerhub {
namespace {

class TransferEngineSendTest : public TransferEngineTest {
protected:
    // Connects a controller with factory settings and straight curves, then gives the program
    // settings and curves of its own to send, as the user's edits would.
    SimCurrentController& connectAndEdit() {
        SimCurrentController& esc = rig.attachCurrentController();
        EXPECT_TRUE(rig.connectAndRead());
        const EscSettings edited = distinctSettings(2);
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            const auto field = parameterOrder()[i].field;
            rig.state.settings.*field = edited.*field;
        }
        rig.state.boostCurve.data() = bentCurve(5);
        rig.state.brakeCurve.data() = bentCurve(10);
        rig.state.throttleCurve.data() = bentCurve(15);
        return esc;
    }

    // What APPLY does: the commands wait, and the edit goes out.
    void pressApply() {
        connection().transferBusy = true;
        rig.engine.sendSettings(rig.state.settings, rig.state.curves());
    }

    bool sendFinished() {
        return rig.runUntil(
            [&] { return !connection().transferBusy && rig.engine.step() == TransferStep::Poll; }, 10000);
    }
};

TEST_F(TransferEngineSendTest, FullSendWritesTheFrameAndTheThreeCurvesInPieces) {
    SimCurrentController& esc = connectAndEdit();
    const EscSettings runLog = esc.settings();
    const std::size_t from = rig.reportCount();
    pressApply();
    ASSERT_TRUE(sendFinished());

    const auto reports = rig.reportsSince(from);
    std::vector<std::size_t> sizes;
    for (const Bytes& report : reports)
        sizes.push_back(report.size());
    // Pair, frame, then per curve its write command and the block as 42, 42 and 50; then a poll.
    const std::vector<std::size_t> expectedSizes{2, 56, 1, 42, 42, 50, 1, 42, 42, 50, 1, 42, 42, 50, 1};
    ASSERT_EQ(sizes, expectedSizes);
    EXPECT_EQ(reports[0], (Bytes{0xA4, static_cast<std::uint8_t>(rig.state.settings.runningMode)}));
    EXPECT_EQ(Bytes(reports[1].begin(), reports[1].begin() + 2), reports[0]); // the first pair goes again
    EXPECT_EQ(reports[2], Bytes{Cmd::WriteBoostCurve});
    EXPECT_EQ(reports[6], Bytes{Cmd::WriteBrakeCurve});
    EXPECT_EQ(reports[10], Bytes{Cmd::WriteThrottleCurve});
    EXPECT_EQ(reports[14], Bytes{Cmd::PollB});

    // Each step waits for its reply: one message per tick.
    const auto times = rig.reportTimes();
    for (std::size_t i = from + 1; i < times.size(); ++i)
        EXPECT_GT(times[i], times[i - 1]);

    EXPECT_TRUE(sameParameters(esc.settings(), rig.state.settings));
    EXPECT_EQ(esc.settings().minBatteryVoltage, runLog.minBatteryVoltage); // the run log is never sent
    EXPECT_EQ(esc.settings().maxMotorRpm, runLog.maxMotorRpm);
    EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Boost), rig.state.boostCurve.data()));
    EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Brake), rig.state.brakeCurve.data()));
    EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Throttle), rig.state.throttleCurve.data()));
    EXPECT_EQ(esc.rejectedCurveBlocks(), 0);
}

TEST_F(TransferEngineSendTest, SendProgressClimbsToTheMaximumAndNeverBeyond) {
    connectAndEdit();
    rig.host.clearEvents();
    pressApply();

    // The send opens the progress window at once.
    EXPECT_TRUE(rig.host.progress().shown);
    EXPECT_TRUE(contains(rig.host.progressCaptions(), "Send to Esc Process......"));
    EXPECT_EQ(rig.host.progress().caption, "Transferring.. 0% done.");
    EXPECT_EQ(connection().progressMaximum, 440u);

    std::vector<std::uint32_t> positions;
    rig.setAfterTick([&](TimerId) { positions.push_back(connection().progressPosition); });
    ASSERT_TRUE(sendFinished());

    // 56 with the frame, then 1 per tick and 42 per piece; the last piece would pass 440.
    ASSERT_GE(positions.size(), 4u);
    EXPECT_EQ(positions[0], 56u);
    EXPECT_EQ(positions[1], 57u);
    EXPECT_EQ(positions[2], 58u + 42u);
    EXPECT_EQ(rig.highestProgress(), 440u);
    EXPECT_EQ(rig.host.progress().highestPercent, 100);
    EXPECT_FALSE(rig.host.progress().shown);
    EXPECT_EQ(connection().progressPosition, 0u);
}

TEST_F(TransferEngineSendTest, WhatGoesOutIsTheSnapshotTakenAtTheStartAndBecomesTheControllersCopy) {
    // Choices made while the send runs, at each stage of it: none of them goes out with it, none
    // counts as held, and the controller holds exactly the snapshot.
    struct Case {
        const char* when;
        TransferStep step; // the choice is made once the send has reached this step
    };
    for (const Case c : {Case{"before the frame", TransferStep::SettingsAck},
                         Case{"while the curves go", TransferStep::WriteCurves}}) {
        SCOPED_TRACE(c.when);
        EngineRig rig;
        rig.startUp();
        SimCurrentController& esc = rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
        rig.state.settings.runningMode = 1;
        rig.state.throttleCurve.data() = bentCurve(4);
        const ControllerSetUp snapshot = rig.state.setUp();
        rig.state.connection.transferBusy = true;
        rig.engine.sendSettings(snapshot.settings, snapshot.curves);
        ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == c.step; }, 2000));

        rig.state.settings.runningMode = 2;
        rig.state.settings.cutoffVoltage = 7;
        rig.state.throttleCurve.data() = bentCurve(9);
        ASSERT_TRUE(rig.runUntil([&] { return rig.host.count("finished(Send,done)") == 1; }, 10000));

        EXPECT_EQ(esc.settings().runningMode, 1u);
        EXPECT_EQ(esc.settings().cutoffVoltage, snapshot.settings.cutoffVoltage);
        EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Throttle), snapshot.curves.throttle));
        ASSERT_TRUE(rig.state.controller.setUp().has_value());
        EXPECT_EQ(*rig.state.controller.setUp(), snapshot);
        EXPECT_EQ(rig.session.unsent().size(), 3u) << "runningMode, cutoffVoltage and the throttle curve";
        EXPECT_FALSE(rig.state.connection.transferBusy);
        EXPECT_TRUE(contains(rig.host.events(), "told(ControllerCopy)"));
    }
}

TEST_F(TransferEngineSendTest, AWriteCommandWithoutASuitableReplyEndsTheSendAfterTheLimit) {
    // The controller answers the boost curve's write command with a byte that fits no step.
    rig.attach(std::make_unique<RewritingDevice>(
        std::make_unique<SimCurrentController>(), [](std::span<const std::uint8_t> message, Bytes reply) {
            if (message.size() == 1 && message[0] == Cmd::WriteBoostCurve)
                return Bytes{0x55};
            return reply;
        }));
    ASSERT_TRUE(rig.connectAndRead());
    pressApply();
    rig.runUntil([&] { return rig.lastReport() == Bytes{Cmd::WriteBoostCurve}; }, 2000);
    const std::uint64_t written = rig.scheduler.nowMs();
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.boxes().empty(); }, 60000));

    EXPECT_EQ(rig.host.boxes().front().openedMs - written, 3000u);
    EXPECT_EQ(rig.host.boxes().front().text, transferFailedText(FailedTransfer::Send));
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_FALSE(rig.host.progress().shown);
}

TEST_F(TransferEngineSendTest, SendingAgainWhileASendRunsStartsItOver) {
    SimCurrentController& esc = connectAndEdit();
    pressApply();
    rig.nextTransferTick(); // the frame has gone out
    ASSERT_EQ(rig.engine.step(), TransferStep::WriteCurves);
    rig.state.settings.runningMode = 2;
    const std::size_t from = rig.reportCount();
    pressApply();
    ASSERT_TRUE(sendFinished());

    const auto reports = rig.reportsSince(from);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0], (Bytes{0xA4, 2}));
    EXPECT_EQ(esc.settings().runningMode, 2u);
    EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Throttle), rig.state.throttleCurve.data()));
}

} // namespace
} // namespace tunerhub

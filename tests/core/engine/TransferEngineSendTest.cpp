#include "TransferEngineFixture.h"

#include "core/engine/TransferFailureText.h"
#include "core/model/PresetProfiles.h"
#include "core/wire/Commands.h"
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

    // What the Apply and Default commands do before they send.
    void pressCommand(std::uint32_t command) {
        rig.state.pages.activeCommand = command;
        connection().transferBusy = true;
        rig.betweenTicks();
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
    pressCommand(Command::Apply);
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
    pressCommand(Command::Apply);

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

TEST_F(TransferEngineSendTest, TheEndOfASendRepaintsTheCommandThatStartedIt) {
    struct Case {
        std::uint32_t command;
        bool windowRepainted;
    };
    for (const Case c : {Case{Command::Apply, false}, Case{Command::Default, true}}) {
        SCOPED_TRACE(c.command);
        EngineRig rig;
        rig.startUp();
        rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
        rig.state.pages.activeCommand = c.command;
        rig.state.connection.transferBusy = true;
        rig.betweenTicks();
        rig.engine.sendSettings(rig.state.settings, rig.state.curves());
        rig.host.clearEvents();
        ASSERT_TRUE(rig.runUntil([&] { return !rig.state.connection.transferBusy; }, 10000));

        const auto& events = rig.host.events();
        const auto button = std::find(events.begin(), events.end(), "repaintCommandButtons");
        ASSERT_NE(button, events.end());
        EXPECT_EQ(button + 1 != events.end() && *(button + 1) == "repaintWindow", c.windowRepainted);
        EXPECT_EQ(rig.state.pages.activeCommand, Command::None);
        EXPECT_EQ(rig.state.connection.skinReloadPending, 1);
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
    pressCommand(Command::Apply);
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
    pressCommand(Command::Apply);
    rig.nextTransferTick(); // the frame has gone out
    ASSERT_EQ(rig.engine.step(), TransferStep::WriteCurves);
    rig.state.settings.runningMode = 2;
    const std::size_t from = rig.reportCount();
    pressCommand(Command::Apply);
    ASSERT_TRUE(sendFinished());

    const auto reports = rig.reportsSince(from);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0], (Bytes{0xA4, 2}));
    EXPECT_EQ(esc.settings().runningMode, 2u);
    EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Throttle), rig.state.throttleCurve.data()));
}

} // namespace
} // namespace tunerhub

/*
 * Tests how the engine handles first-generation (V1) controllers: the first read, the polling that
 * follows it, a send made pair by pair, a repeated read and a silent read, over four subtype and
 * reply-length cases. For each case, SetUp builds a fresh rig, attaches a simulated V1 controller
 * and loads it with v1Values(subtype, 0). Each test then waits in readDone for the automatic first
 * read before it does anything else. sameV1Settings compares what the program holds with what the
 * simulated controller holds, and counts the BEC byte only when the reply can carry it.
 */
#include "TransferEngineFixture.h"

#include "core/engine/TransferFailureText.h"
#include "core/wire/Commands.h"
#include "support/MessageText.h"

namespace tunerhub {
namespace {

// Settings a V1 controller might hold, each field different.
V1Settings v1Values(std::uint32_t subtype, std::uint32_t shift) {
    // Each field is taken modulo a small bound, so it stays in range for any shift. Shift 0 gives
    // brake 3, drag 5, timing 1 and cutoff 5, while shift 3 gives 6, 0, 4 and 2. Running mode,
    // rotation and BEC are fixed, so they are the same for every shift.
    V1Settings v1;
    v1.v1RunningMode = 2;
    v1.v1BrakePercent = (3 + shift) % 9;
    v1.v1DragBrake = (5 + shift) % 8;
    v1.v1MotorTiming = (1 + shift) % 5;
    v1.v1InitialAcceleration = (3 + shift) % 4;
    v1.v1ThrottleLimit = (6 + shift) % 9;
    v1.v1ReversePercent = (7 + shift) % 9;
    v1.v1NeutralRange = (4 + shift) % 6;
    v1.v1MotorRotation = 1;
    v1.v1CutoffVoltage = (5 + shift) % 6;
    v1.v1BecVoltage = 1;
    v1.v1Subtype = subtype;
    return v1;
}

// Compares the ten setting fields one by one; the subtype is never compared, and the BEC voltage
// only when withBec is true.
bool sameV1Settings(const V1Settings& a, const V1Settings& b, bool withBec) {
    return a.v1RunningMode == b.v1RunningMode && a.v1BrakePercent == b.v1BrakePercent &&
           a.v1DragBrake == b.v1DragBrake && a.v1MotorTiming == b.v1MotorTiming &&
           a.v1InitialAcceleration == b.v1InitialAcceleration && a.v1ThrottleLimit == b.v1ThrottleLimit &&
           a.v1ReversePercent == b.v1ReversePercent && a.v1NeutralRange == b.v1NeutralRange &&
           a.v1MotorRotation == b.v1MotorRotation && a.v1CutoffVoltage == b.v1CutoffVoltage &&
           (!withBec || a.v1BecVoltage == b.v1BecVoltage);
}

struct V1Case {
    std::uint32_t subtype;
    std::size_t replyLength;
    // For these cases it is PollA for replies of 12 and 15 bytes and PollB for 14 and 18.
    std::uint8_t pollCommand; // what the controller is polled with after a read
    std::size_t pairs;        // pairs of the settings frame
    bool closedWithE0;        // the newer command set needs the closing command
};

// Gives gtest a readable description of each parameter in its failure output.
void PrintTo(const V1Case& c, std::ostream* out) {
    *out << "subtype " << c.subtype << ", reply of " << c.replyLength << " bytes";
}

// The BEC byte is the 15th of the reply, read only for subtype 11.
bool replyCarriesBec(const V1Case& c) {
    // Subtype 11 with a 14-byte reply has no 15th byte, so of the four cases only the 15-byte one
    // is checked with BEC.
    return c.subtype == 11 && c.replyLength > 14;
}

class TransferEngineV1Test : public ::testing::TestWithParam<V1Case> {
protected:
    void SetUp() override {
        rig.startUp();
        // The settings are loaded after the controller is attached but before any tick runs, so
        // the first read returns them.
        esc = &rig.attachV1Controller(GetParam().subtype, GetParam().replyLength);
        esc->settings() = v1Values(GetParam().subtype, 0);
    }

    bool readDone() {
        // Waits up to 5000 ms for the settings to be read, the transfer to be idle and the engine
        // to be back at Poll.
        return rig.runUntil(
            [&] {
                const ConnectionState& c = rig.state.connection;
                return c.settingsRead && !c.transferBusy && rig.engine.step() == TransferStep::Poll;
            },
            5000);
    }

    EngineRig rig;
    SimV1Controller* esc = nullptr;
};

TEST_P(TransferEngineV1Test, FirstReadShowsTheV1ScreenAndPollsWithTheCommandOfItsReplyLength) {
    const V1Case& c = GetParam();
    ASSERT_TRUE(readDone());
    const ConnectionState& connection = rig.state.connection;
    EXPECT_EQ(connection.deviceKind, DeviceKind::V1);
    EXPECT_EQ(rig.state.v1.v1Subtype, c.subtype);
    EXPECT_EQ(connection.replyLength, c.replyLength);
    EXPECT_EQ(connection.escState, 1);
    EXPECT_EQ(connection.firstReadPending, 0);
    EXPECT_EQ(rig.state.pages.currentPage, Page::NoPrevious);
    EXPECT_TRUE(sameV1Settings(rig.state.v1, esc->settings(), replyCarriesBec(c)));
    EXPECT_TRUE(rig.state.view.v1ScreenShown);
    EXPECT_FALSE(rig.state.view.indicatorsShown);
    EXPECT_EQ(rig.state.view.v1Status, "Read Ok");
    EXPECT_TRUE(contains(rig.host.events(), "told(V1Values)"));
    // No progress window for a V1 controller.
    EXPECT_FALSE(rig.host.progress().shown);

    // Four ticks should give exactly four polls, all with this case's command, and escState should
    // stay at 1.
    const std::size_t from = rig.reportCount();
    for (int i = 0; i < 4; ++i)
        rig.nextTransferTick();
    const auto polls = rig.reportsSince(from);
    ASSERT_EQ(polls.size(), 4u);
    for (const Bytes& poll : polls)
        EXPECT_EQ(poll, Bytes{c.pollCommand});
    EXPECT_EQ(rig.state.connection.escState, 1);
}

TEST_P(TransferEngineV1Test, SendGoesOutPairByPairAndClosesAsTheCommandSetWants) {
    const V1Case& c = GetParam();
    ASSERT_TRUE(readDone());
    // Shift 3 makes most fields differ from what the controller holds, so a pair that fails to
    // arrive shows up in the comparison.
    const V1Settings sent = v1Values(c.subtype, 3);
    rig.host.clearEvents();
    const std::size_t from = rig.reportCount();
    const int closedBefore = esc->closedSends();
    rig.engine.sendV1Settings(sent);
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::Poll; }, 5000));

    const auto reports = rig.reportsSince(from);
    const auto times = rig.reportTimes();
    ASSERT_GE(reports.size(), c.pairs);
    for (std::size_t i = 0; i < c.pairs; ++i) {
        EXPECT_EQ(reports[i].size(), 2u) << i;
        // A 100 ms gap is one acknowledgement wait between two consecutive pairs.
        if (i > 0) { // each pair waits for the acknowledgement of the one before
            EXPECT_EQ(times[from + i] - times[from + i - 1], 100u) << i;
        }
    }
    // The first pair carries the running mode, which v1Values always sets to 2.
    EXPECT_EQ(reports[0], (Bytes{0xE2, 2}));
    EXPECT_EQ(reports[c.pairs - 1][0], 0xEC); // the cut-off pair closes the frame

    // Whatever follows the pairs is the tail: the close command and then the poll when the case
    // wants it, otherwise the poll alone.
    const std::vector<Bytes> closing(reports.begin() + static_cast<std::ptrdiff_t>(c.pairs), reports.end());
    const std::vector<Bytes> expectedClosing = c.closedWithE0
                                                   ? std::vector<Bytes>{{Cmd::V1SendClose}, {c.pollCommand}}
                                                   : std::vector<Bytes>{{c.pollCommand}};
    EXPECT_EQ(closing, expectedClosing);
    EXPECT_EQ(esc->closedSends() - closedBefore, c.closedWithE0 ? 1 : 0);

    EXPECT_EQ(rig.host.count("finished(SendV1,done)"), 1);
    EXPECT_TRUE(contains(rig.host.events(), "sleepMs(100)"));
    // The 10 ms sleep is expected only in the cases that close with the extra command.
    EXPECT_EQ(contains(rig.host.events(), "sleepMs(10)"), c.closedWithE0);
    EXPECT_TRUE(sameV1Settings(esc->settings(), sent, c.subtype == 11));
    // What went out is what the controller holds now.
    ASSERT_TRUE(rig.state.controller.v1().has_value());
    EXPECT_EQ(*rig.state.controller.v1(), sent);
    // v1Values always sets BEC to 1, so the controller's value here is the one loaded in SetUp.
    if (c.subtype == 10) { // the BEC value is collected but not sent
        EXPECT_EQ(esc->settings().v1BecVoltage, v1Values(c.subtype, 0).v1BecVoltage);
    }
}

TEST_P(TransferEngineV1Test, ReadSettingsWithTheLinkOpenReadsAgain) {
    const V1Case& c = GetParam();
    ASSERT_TRUE(readDone());
    esc->settings() = v1Values(c.subtype, 5);
    // What the screen's Read Settings does before it asks the engine.
    rig.state.connection.firstReadPending = true;
    rig.host.clearEvents();
    const std::size_t from = rig.reportCount();
    rig.engine.read();

    EXPECT_EQ(rig.engine.step(), TransferStep::ReadSettings);
    // The read command goes out at once, before any tick, and the response timer starts with a 100
    // ms period.
    ASSERT_EQ(rig.reportsSince(from), std::vector<Bytes>{{Cmd::ReadSettings}});
    EXPECT_TRUE(contains(rig.host.events(), "startTimer(106,100)"));
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::Poll; }, 1000));
    EXPECT_EQ(rig.host.count("finished(Read,done)"), 1);
    EXPECT_TRUE(sameV1Settings(rig.state.v1, esc->settings(), replyCarriesBec(c)));
    EXPECT_TRUE(contains(rig.host.events(), "told(V1Values)"));
    EXPECT_EQ(rig.lastReport(), Bytes{c.pollCommand});
}

TEST_P(TransferEngineV1Test, ReadSettingsWithoutReplyEndsTheReadAndKeepsWhatWasKnown) {
    const V1Case& c = GetParam();
    ASSERT_TRUE(readDone());
    const V1Settings known = rig.state.v1;
    esc->settings() = v1Values(c.subtype, 5);
    // The silent fault stops every reply, so the read's first wait gets nothing back.
    rig.bus.adaptor().faults().silent = true;
    rig.state.connection.firstReadPending = true;
    rig.host.clearEvents();
    const int readsBefore = rig.host.endings(Operation::Read);
    rig.engine.read();
    // One quiet tick is enough to end the read.
    rig.nextTransferTick();

    // The quiet tick ends the read: not done, said so, polling on with the controller's command.
    EXPECT_EQ(rig.host.count("finished(Read,done)"), 0);
    ASSERT_EQ(rig.host.endings(Operation::Read), readsBefore + 1);
    const OperationResult result = *rig.host.lastResult(Operation::Read);
    EXPECT_EQ(result.reason, FailureReason::NoUsableReply);
    EXPECT_NE(english(result.message).find("did not answer"), std::string::npos) << result.message;
    EXPECT_FALSE(rig.engine.operation());
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(rig.lastReport(), Bytes{c.pollCommand});
    // Nothing is shown as read: no new values, no "Read Ok", the controller's copy as it was.
    EXPECT_FALSE(contains(rig.host.events(), "told(V1Values)"));
    EXPECT_EQ(rig.state.view.v1Status, "No answer: not read");
    // Both the screen's values and the controller's copy keep what the first read found, not the
    // shift-5 values.
    EXPECT_EQ(rig.state.v1, known);
    ASSERT_TRUE(rig.state.controller.v1());
    EXPECT_EQ(*rig.state.controller.v1(), known);
    EXPECT_EQ(rig.state.connection.transferBusy, 0);

    // Asked again once the controller answers, it is read.
    rig.bus.adaptor().faults().silent = false;
    rig.engine.read();
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::Read) == readsBefore + 2; }, 1000));
    EXPECT_TRUE(rig.host.lastResult(Operation::Read)->done);
    EXPECT_TRUE(sameV1Settings(rig.state.v1, esc->settings(), replyCarriesBec(c)));
}

// Subtype 10 sends 10 pairs and subtype 11 sends 14. The close command is used exactly in the
// cases polled with PollB. Test names come out as, for example, Subtype11Reply15.
INSTANTIATE_TEST_SUITE_P(ReplyLengths, TransferEngineV1Test,
                         ::testing::Values(V1Case{10, 12, Cmd::PollA, 10, false},
                                           V1Case{11, 14, Cmd::PollB, 14, true},
                                           V1Case{11, 15, Cmd::PollA, 14, false},
                                           V1Case{10, 18, Cmd::PollB, 10, true}),
                         [](const auto& info) {
                             return "Subtype" + std::to_string(info.param.subtype) + "Reply" +
                                    std::to_string(info.param.replyLength);
                         });

TEST(TransferEngineV1, AnUnacknowledgedPairEndsTheSendWithAMessage) {
    EngineRig rig;
    rig.startUp();
    SimV1Controller& esc = rig.attachV1Controller(10, 12);
    // Waits only for the settings to be read; the single tick that follows gets the engine to
    // Poll.
    ASSERT_TRUE(rig.runUntil([&] { return rig.state.connection.settingsRead; }, 5000));
    rig.nextTransferTick();
    // The controller is given 7 and the program asks for 3, so a drag-brake pair that arrived
    // would show.
    esc.settings().v1DragBrake = 7;
    // Settings acknowledgements are dropped, so the first pair is never confirmed.
    rig.bus.adaptor().faults().dropSettingsAcks = true;
    V1Settings wanted = rig.state.v1;
    wanted.v1DragBrake = 3;
    rig.engine.sendV1Settings(wanted);
    // One tick without an acknowledgement ends the send.
    rig.nextTransferTick();

    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(rig.lastReport(), Bytes{Cmd::PollA});
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    EXPECT_EQ(rig.host.boxes().front().text, transferFailedText(FailedTransfer::V1Send));
    // escState and settingsRead are both cleared, so the controller counts as unread after the
    // failure.
    EXPECT_EQ(rig.state.connection.escState, 0);
    EXPECT_EQ(rig.state.connection.settingsRead, 0);
    EXPECT_EQ(rig.host.count("finished(SendV1,NoUsableReply)"), 1);
    EXPECT_EQ(esc.settings().v1DragBrake, 7u); // only the first pair went out
}

} // namespace
} // namespace tunerhub

/*
 * Tests UnopenedSerialPort when no port has been opened. serialUpdateAttempt tries the version
 * request only while neither firstReadPending nor sendStarted is set. It always restarts port
 * timer 102 at 100 ms and leaves both flags as they were. serialPairSend's failed write opens a
 * Yes/No/Cancel prompt and clears both flags while the prompt is open. Cancel ends the transfer:
 * the flags and busy state stay cleared, the progress position goes to 0, the progress window
 * closes and the Operation is told. Yes and No set everything back as it was.
 */
#include "core/engine/UnopenedSerialPort.h"

#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {
namespace {

struct UpdateCase {
    std::uint8_t firstReadPending;
    std::uint8_t sendStarted;
    // Only the case with both flags clear expects one write; the others expect none.
    int writesTried; // the version request is tried only before any read or send was asked for
};

class SerialUpdateAttemptTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(SerialUpdateAttemptTest, TriesTheVersionRequestOnlyBeforeAnyTransferAndAlwaysRestartsThePortTimer) {
    const UpdateCase& c = GetParam();
    AppState state;
    ConnectionState& connection = state.connection;
    connection.firstReadPending = c.firstReadPending;
    connection.sendStarted = c.sendStarted;
    RecordingHost host;
    UnopenedSerialPort serial(state, host);

    serial.serialUpdateAttempt();

    EXPECT_EQ(serial.failedWrites(), c.writesTried);
    // No dialog, no message, nothing else: only the port timer.
    EXPECT_EQ(host.events(), std::vector<std::string>{"startTimer(102,100)"});
    EXPECT_EQ(connection.firstReadPending, c.firstReadPending);
    EXPECT_EQ(connection.sendStarted, c.sendStarted);
}

// All four combinations of the two flags.
INSTANTIATE_TEST_SUITE_P(Flags, SerialUpdateAttemptTest,
                         ::testing::Values(UpdateCase{0, 0, 1}, UpdateCase{1, 0, 0}, UpdateCase{0, 1, 0},
                                           UpdateCase{1, 1, 0}));

// Remembers the flags as they are while the prompt is open.
class PromptHost : public RecordingHost {
public:
    explicit PromptHost(const ConnectionState& connection) : m_connection(connection) {}

    MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                             MessageButtons buttons) override {
        // The result is 0 only when both flags are clear at the moment the prompt appears.
        flagsWhileOpen = m_connection.firstReadPending | m_connection.sendStarted;
        shownButtons = buttons;
        return RecordingHost::messageBox(text, caption, icon, buttons);
    }

    int flagsWhileOpen = -1;
    MessageButtons shownButtons = MessageButtons::Ok;

private:
    const ConnectionState& m_connection;
};

struct PromptCase {
    MessageAnswer answer;
    bool goesOn;
};

class SerialPairSendTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(SerialPairSendTest, TheFailedWriteAsksAndTheAnswerDecidesWhetherTheTransferEnds) {
    const PromptCase& c = GetParam();
    AppState state;
    ConnectionState& connection = state.connection;
    connection.firstReadPending = true;
    connection.sendStarted = true;
    connection.transferBusy = true;
    // A non-zero position shows whether the answer keeps the progress or resets it.
    connection.progressPosition = 7;
    state.view.progressShown = true; // the transfer's progress window is up
    PromptHost host(connection);
    host.setMessageBoxAnswer(c.answer);
    host.watch(state);
    UnopenedSerialPort serial(state, host);

    serial.serialPairSend(0xE2, 2);

    // Only the first byte's write is tried, because the prompt comes straight after it fails.
    EXPECT_EQ(serial.failedWrites(), 1); // the second byte is never tried
    EXPECT_EQ(host.flagsWhileOpen, 0);
    EXPECT_EQ(host.shownButtons, MessageButtons::YesNoCancel);
    ASSERT_FALSE(host.events().empty());
    EXPECT_EQ(host.events().front(), "messageBox(Error!YES continue,NO next,CANCEL exit|confirm!)");
    // Yes and No bring the flags and the busy state back to 1, while Cancel leaves them at 0.
    const std::uint8_t kept = c.goesOn ? 1 : 0;
    EXPECT_EQ(connection.firstReadPending, kept);
    EXPECT_EQ(connection.sendStarted, kept);
    EXPECT_EQ(connection.transferBusy, kept);
    EXPECT_EQ(connection.progressPosition, c.goesOn ? 7u : 0u);
    EXPECT_EQ(host.count("progressClose"), c.goesOn ? 0 : 1);
    EXPECT_EQ(host.count("told(Operation)"), c.goesOn ? 0 : 1);
}

// Two answers that go on and the one that ends the transfer.
INSTANTIATE_TEST_SUITE_P(Answers, SerialPairSendTest,
                         ::testing::Values(PromptCase{MessageAnswer::Yes, true},
                                           PromptCase{MessageAnswer::No, true},
                                           PromptCase{MessageAnswer::Cancel, false}));

} // namespace
} // namespace tunerhub

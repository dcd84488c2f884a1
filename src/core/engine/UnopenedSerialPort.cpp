/*
 * Serves the serial path with a port that is never opened: each write fails and is counted, an
 * update attempt only restarts the port timer, and a failed pair send asks the user how to go on.
 */
#include "core/engine/UnopenedSerialPort.h"

#include "core/engine/ViewChanges.h"
#include "core/wire/Commands.h"

namespace tunerhub {

UnopenedSerialPort::UnopenedSerialPort(AppState& state, EngineHost& host) : m_state(state), m_host(host) {}

bool UnopenedSerialPort::writeByte(std::uint8_t) {
    // Counted per attempt; in serialPairSend the && stops at the failed tag, so one pair adds one.
    ++m_failedWrites;
    return false;
}

void UnopenedSerialPort::serialUpdateAttempt() {
    // Nothing awaits an answer: the write fails before anything could come back.
    if (!m_state.connection.firstReadPending && !m_state.connection.sendStarted)
        writeByte(Cmd::ReadVersion);
    m_host.clock().startTimer(TimerId::Port, kPortRestartPeriodMs);
}

void UnopenedSerialPort::serialPairSend(std::uint8_t tag, std::uint8_t value) {
    if (writeByte(tag) && writeByte(value))
        return;
    // Both flags are cleared while the box is up and put back only on Yes or No; any other answer
    // leaves them cleared and ends the transfer.
    const bool firstReadPending = m_state.connection.firstReadPending;
    const bool sendStarted = m_state.connection.sendStarted;
    m_state.connection.firstReadPending = false;
    m_state.connection.sendStarted = false;
    const MessageAnswer answer =
        m_host.messageBox(Message("Messages", kPairErrorText), Message("Messages", kPairErrorCaption),
                          MessageIcon::None, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes || answer == MessageAnswer::No) {
        m_state.connection.firstReadPending = firstReadPending;
        m_state.connection.sendStarted = sendStarted;
        return;
    }
    m_state.connection.progressPosition = 0;
    m_state.connection.transferBusy = false;
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Operation);
}

} // namespace tunerhub

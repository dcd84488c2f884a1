#include "core/engine/UnopenedSerialPort.h"

#include "core/wire/Commands.h"

namespace tunerhub {

UnopenedSerialPort::UnopenedSerialPort(ConnectionState& connection, EngineHost& host)
    : m_connection(connection), m_host(host) {}

bool UnopenedSerialPort::writeByte(std::uint8_t) {
    ++m_failedWrites;
    return false;
}

void UnopenedSerialPort::serialUpdateAttempt() {
    // Nothing awaits an answer: the write fails before anything could come back.
    if (!m_connection.firstReadPending && !m_connection.sendStarted)
        writeByte(Cmd::ReadVersion);
    m_host.startTimer(TimerId::Port, kPortRestartPeriodMs);
}

void UnopenedSerialPort::serialPairSend(std::uint8_t tag, std::uint8_t value) {
    if (writeByte(tag) && writeByte(value))
        return;
    const bool firstReadPending = m_connection.firstReadPending;
    const bool sendStarted = m_connection.sendStarted;
    m_connection.firstReadPending = false;
    m_connection.sendStarted = false;
    const MessageAnswer answer =
        m_host.messageBox(kPairErrorText, kPairErrorCaption, MessageIcon::None, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes || answer == MessageAnswer::No) {
        m_connection.firstReadPending = firstReadPending;
        m_connection.sendStarted = sendStarted;
        return;
    }
    m_connection.progressPosition = 0;
    m_connection.transferBusy = false;
    m_host.progressClose();
    m_host.repaintWindow();
}

} // namespace tunerhub

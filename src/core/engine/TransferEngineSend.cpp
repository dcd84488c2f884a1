/*
 * Drives the send half of a transfer one tick at a time. settingsAck checks the controller's
 * acknowledgement of the settings. For a current controller it then sends the whole settings frame
 * and hands over to writeCurves; for a V1 controller it sends the next pair of settings bytes on
 * each acknowledgement, then closes and returns to polling. writeCurves waits for an Ack or curve
 * marker before sending each curve's write command and then its block. sendCurvePiece sends that
 * block in pieces on later ticks, and finishCurveWrite records what was sent as the controller's
 * copy.
 */
#include "core/engine/TransferEngine.h"

#include "core/engine/ViewChanges.h"
#include "core/model/ParameterTable.h"
#include "core/wire/Commands.h"
#include "core/wire/CurveBlock.h"
#include "core/wire/SettingsFrame.h"
#include "core/wire/V1Frame.h"

#include <algorithm>

namespace tunerhub {
namespace {

// The sent curve block goes out in three pieces on consecutive ticks.
constexpr std::array<std::size_t, 4> kCurvePieceStart{0, 42, 84, kSentCurveBlockSize};
// Progress added for each piece; it equals the size of the first two pieces.
constexpr std::uint32_t kCurvePieceProgress = 42;
// The m_curveStep of the third curve; no write command follows its block.
constexpr std::uint8_t kLastCurve = 3;
// The step reached after the third curve's last piece; the next reply ends the write.
constexpr std::uint8_t kCurvesWritten = 4;

} // namespace

void TransferEngine::settingsAck() {
    ConnectionState& connection = m_state.connection;
    // The Ack counts whether it arrives as the first or the last byte of what was received.
    const bool acknowledged = m_received > 0 && (firstByte() == Answer::Ack || lastByte() == Answer::Ack);
    if (!acknowledged) {
        // The controller may now hold part of the new settings: the user must know, and its
        // settings are read anew once it answers.
        failTransfer(connection.deviceKind == DeviceKind::Current ? FailedTransfer::Send
                                                                  : FailedTransfer::V1Send);
        return;
    }

    if (connection.deviceKind == DeviceKind::Current) {
        // The whole frame, its first pair a second time.
        sendTransmitBuffer(0, kSettingsFrameSize);
        connection.progressPosition = kSettingsFrameSize;
        m_curvePart = 0;
        m_curveStep = 0;
        m_writeAckPending = true;
        setStep(TransferStep::WriteCurves);
        return;
    }

    // More than one byte left means a whole pair goes next; a single odd byte is sent alone below.
    if (m_sendRemaining > 1) {
        m_sendRemaining -= kSettingsPairSize;
        m_sendOffset += kSettingsPairSize;
        sendTransmitBuffer(m_sendOffset, kSettingsPairSize);
        return;
    }
    if (m_sendRemaining == 1) {
        m_sendRemaining = 0;
        m_sendOffset += kSettingsPairSize;
        sendTransmitBuffer(m_sendOffset, 1);
    }
    // Reached once nothing is left to send: the V1 send has succeeded.
    m_failureTold = false;
    connection.transferBusy = false;
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Operation);
    m_state.controller.rememberV1(m_sendingV1);
    m_host.changed(Change::ControllerCopy);
    setV1Status(m_state, m_host, Message("Messages", kV1StatusSendOk));
    m_host.changed(Change::Outcome);
    finish(Operation::SendV1, true, FailureReason::None);
    m_host.clock().sleepMs(kV1SendCloseWaitMs);
    std::uint8_t command = Cmd::PollA;
    // Which close sequence is used depends on the reply length of the last read; the older command
    // set sends no close command and polls with PollA.
    if (!olderV1CommandSet(connection.replyLength)) {
        sendCommand(Cmd::V1SendClose);
        m_host.clock().sleepMs(kV1CloseCommandWaitMs);
        command = Cmd::PollB;
    }
    sendCommand(command);
    setStep(TransferStep::Poll);
}

void TransferEngine::writeCurves() {
    ConnectionState& connection = m_state.connection;
    // The bar creeps by one on every tick, never past its maximum.
    connection.progressPosition = std::min(connection.progressPosition + 1, connection.progressMaximum);
    progressUpdate();

    // While a block is being sent in pieces, each tick sends the next piece whatever arrived.
    if (m_curvePart != 0) {
        m_ticksWithoutUse = 0;
        sendCurvePiece();
        return;
    }
    if (m_received == 0)
        return;
    // Once all three curves are written, any reply finishes the write.
    if (m_curveStep == kCurvesWritten) {
        finishCurveWrite();
        return;
    }

    const std::uint8_t last = lastByte();
    // The accepted last bytes widen by step: at step 0 only an Ack, at step 1 an Ack or marker,
    // and from step 2 a zero byte as well.
    const bool fits = m_curveStep == 0   ? last == Answer::Ack
                      : m_curveStep == 1 ? (last == Answer::CurveMarker || last == Answer::Ack)
                                         : (last == Answer::CurveMarker || last == Answer::Ack || last == 0);
    if (!fits)
        return;
    m_ticksWithoutUse = 0;
    if (m_curveStep == 0) {
        m_curveStep = 1;
        m_writeAckPending = true;
    }
    m_collectCount = 0;

    const CurveId curve = curveAt(m_curveStep);
    // Each curve takes two answers: the first gets its write command, the second, a marker, gets
    // its block.
    if (m_writeAckPending) {
        if (last != Answer::Ack && last != Answer::CurveMarker)
            return;
        sendCommand(curveCommands(curve).write);
        m_writeAckPending = false;
        return;
    }
    if (last != Answer::CurveMarker)
        return;
    const auto block = buildCurveBlock(curveOf(m_sending.curves, curve));
    std::copy(block.begin(), block.end(), m_transmitBuffer.begin());
    m_writeAckPending = m_curveStep < kLastCurve;
    m_curvePart = 1;
    sendCurvePiece();
}

void TransferEngine::sendCurvePiece() {
    ConnectionState& connection = m_state.connection;
    // Part 1 sends bytes 0 to 42, part 2 bytes 42 to 84, and part 3 the rest of the block.
    const std::size_t begin = kCurvePieceStart[m_curvePart - 1];
    const std::size_t end = kCurvePieceStart[m_curvePart];
    sendTransmitBuffer(begin, end - begin);
    connection.progressPosition =
        std::min(connection.progressPosition + kCurvePieceProgress, connection.progressMaximum);
    if (m_curvePart < 3) {
        ++m_curvePart;
    } else {
        m_curvePart = 0;
        ++m_curveStep;
    }
}

void TransferEngine::finishCurveWrite() {
    m_failureTold = false;
    m_curveStep = 0;
    sendCommand(Cmd::PollB);
    setStep(TransferStep::Poll);
    endTransfer();
    m_state.controller.rememberSetUp(m_sending);
    // A curve sent as Linear no longer keeps a shape to go back to.
    for (const CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle})
        if (m_sending.settings.*curveTypeField(id) == 0)
            m_state.curve(id).forgetShapeSetAside();
    m_host.changed(Change::ControllerCopy);
    finish(Operation::Send, true, FailureReason::None);
}

} // namespace tunerhub

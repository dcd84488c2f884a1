/*
 * Runs the exchange with the adaptor from timer ticks. onTimer routes each tick; engineTick takes
 * what arrived into the receive area, hands it to the handler of the step held in the shared
 * connection state, then applies the update and transfer time limits. Operations start through
 * begin(), which ends a running one as superseded, and end through finish(), which reports to the
 * host. Sends copy a snapshot's frame into the transmit buffer and put out its first pair, and the
 * steps carry it on from the acknowledgements. setStep() alone changes the step, and it restarts
 * the per-step counters that the limits read.
 */
#include "core/engine/TransferEngine.h"

#include "core/engine/ProgressText.h"
#include "core/engine/ViewChanges.h"
#include "core/model/PresetProfiles.h"
#include "core/model/V1OptionTable.h"
#include "core/wire/Commands.h"
#include "core/wire/SettingsFrame.h"
#include "core/wire/V1Frame.h"

#include <algorithm>
#include <vector>

namespace tunerhub {
namespace {

// What remains of a first-generation frame after sendV1Settings() sends its first pair; the
// subtype with a BEC has the longer frame.
constexpr std::uint32_t kV1SendRemaining = kV1FrameSize - kSettingsPairSize;
constexpr std::uint32_t kV1SendRemainingWithBec = kV1FrameSizeWithBec - kSettingsPairSize;

} // namespace

TransferEngine::TransferEngine(AppState& state, HidLink& link, EngineHost& host)
    : m_state(state), m_link(link), m_host(host) {
    // The handler calls back here: a lost adaptor ends the running operation, and one that dropped
    // off starts the wait for its return.
    m_deviceChanges.setOnAdaptorGone([this] { adaptorWentAway(); });
    m_deviceChanges.setOnAdaptorDroppedOff([this] { adaptorDroppedOff(); });
}

// A pending preset takes the tick whatever timer fired, so that tick runs no step. For example, a
// Transfer tick right after applyPreset() runs changeProfile(), and the next tick resumes
// engineTick().
void TransferEngine::onTimer(TimerId id) {
    // A chosen preset takes the next tick of any timer.
    if (m_presetPending) {
        m_presetPending = false;
        changeProfile();
        return;
    }
    switch (id) {
    case TimerId::Transfer:
        engineTick();
        break;
    case TimerId::Reconnect:
        m_deviceChanges.lookForAdaptor();
        openAdaptor();
        // A successful openAdaptor() has just cleared m_adaptorAwayMs, so an adaptor that is back
        // ends the wait before this tick is counted.
        if (m_adaptorAwayMs)
            awaitAdaptorReturn();
        break;
    case TimerId::Port:
    case TimerId::Notice: // the window's own; it never reaches the engine
        break;
    }
}

// On success, the reconnect and port timers stop and the transfer timer ticks from the
// AwaitAdaptor step.
void TransferEngine::openAdaptor() {
    // A failed try leaves the reconnect timer running for the next one.
    if (!m_link.openAdaptor()) {
        if (const std::optional<Message> problem = m_link.takeOpenProblem())
            reportAdaptorProblem(*problem);
        return;
    }
    m_host.clock().stopTimer(TimerId::Reconnect);
    m_host.clock().stopTimer(TimerId::Port);
    startTransferTimer(kTransferPeriodMs);
    m_state.connection.linkType = LinkType::HidAdaptor;
    setStep(TransferStep::AwaitAdaptor);
    // Back during an LCD box update: the box's next poll answer resumes the handshake.
    m_adaptorAwayMs.reset();
}

void TransferEngine::closeAdaptor() {
    if (m_link.isOpen())
        m_host.clock().stopTimer(TimerId::Transfer);
    m_link.closeAdaptor();
}

void TransferEngine::reportAdaptorProblem(const Message& text) {
    // Said on standard error too, for users who start the program from a terminal or read its log.
    std::fprintf(stderr, "tunerhub: %s\n", english(text).c_str());
    m_host.messageBox(text, Message::plain(kApplicationTitle), MessageIcon::Warning, MessageButtons::Ok);
}

// Runs on the tick after applyPreset(), when the edit already holds the preset's values. Without
// the adaptor, or with no current controller, the preset ends as done here. For a current
// controller, the edit is snapshotted and sent, and the operation stays running.
void TransferEngine::changeProfile() {
    ConnectionState& connection = m_state.connection;
    // The pages show the preset's values now, with the curves in their stored form.
    m_state.settings.appliedProfile = m_state.settings.profile;
    m_state.boostCurve.loadCurve();
    m_state.brakeCurve.loadCurve();
    m_state.throttleCurve.loadCurve();
    m_host.changed(Change::SetUp | Change::Edit);
    connection.progressPosition = 0;
    connection.transferBusy = true;
    connection.sendStarted = true;
    connection.progressMaximum = kProgressMaximumIdle;
    m_host.changed(Change::Operation);
    if (connection.linkType != LinkType::HidAdaptor) {
        finish(Operation::ApplyPreset, true, FailureReason::None);
        return;
    }
    dropLateReplies();
    // A chosen preset reaches a connected controller at once, without a press of Apply; the
    // transfer timer keeps running.
    if (connection.deviceKind == DeviceKind::Current) {
        m_sending = m_state.setUp();
        m_snapshotTaken = true;
        sendCurrentSettings();
    } else {
        finish(Operation::ApplyPreset, true, FailureReason::None);
    }
}

// begin() ends any running operation first. A profile equal to presetShown() is only recorded and
// ends at once; any other has its values applied to the edit and is sent on the next tick through
// changeProfile().
void TransferEngine::applyPreset(std::uint32_t profile) {
    begin(Operation::ApplyPreset);
    // The preset PROMODE names, its values unchanged: nothing changes and nothing is sent.
    if (profile == presetShown(m_state.settings)) {
        m_state.settings.profile = profile;
        finish(Operation::ApplyPreset, true, FailureReason::None);
        return;
    }
    m_state.settings.profile = profile;
    applyProfile(m_state.settings);
    m_presetPending = true;
}

// Waits out the rest of kLateReplyMs since the last command, then drops the input. For example, a
// command at 1000 ms with now at 1015 ms gives since = 15, so it sleeps 25 ms; with nothing sent
// yet, it drains at once.
void TransferEngine::dropLateReplies() {
    if (m_sentAny) {
        const std::uint64_t since = m_host.clock().nowMs() - m_lastSentMs;
        if (since < static_cast<std::uint64_t>(kLateReplyMs))
            m_host.clock().sleepMs(kLateReplyMs - static_cast<int>(since));
    }
    m_link.drainInput();
}

void TransferEngine::begin(Operation operation) {
    if (m_operation)
        finish(*m_operation, false, FailureReason::Superseded);
    m_operation = operation;
}

// The running operation names the result, or fallback when none was begun. Updates report 100 when
// done, otherwise the acknowledged part of the image. m_operation is cleared before the host
// hears, so an operation begun from within finished() survives this call.
void TransferEngine::finish(Operation fallback, bool done, FailureReason reason, Message message) {
    OperationResult result{m_operation.value_or(fallback), done, reason, std::move(message)};
    if (result.operation == Operation::UpdateController || result.operation == Operation::UpdateLcdBox)
        result.percent = done ? 100 : updatePercent();
    // Whatever ended an LCD box update, the box's next poll answer must not start it again.
    if (result.operation == Operation::UpdateLcdBox)
        m_state.connection.lcdUpdateStarted = false;
    m_operation.reset();
    m_host.finished(result);
}

// A pending preset and the wait for the adaptor's return end with the adaptor. A running operation
// ends as unplugged, with its text chosen from the update progress and the controller's
// generation.
void TransferEngine::adaptorWentAway() {
    m_presetPending = false;
    m_adaptorAwayMs.reset();
    if (!m_operation)
        return;
    const CutOff cutOff{*m_operation, FailureReason::Unplugged, updatePercent(),
                        m_state.connection.deviceKind == DeviceKind::V1};
    finish(*m_operation, false, FailureReason::Unplugged, cutOffText(cutOff));
}

void TransferEngine::engineTick() {
    if (!m_link.isOpen())
        return;
    // The adaptor may hold more than the area takes; the link cuts the reply at the area's end.
    const std::size_t capacity = std::size_t{m_link.maxReportRequest()} * HidLink::kMaxPayloadPerReport;
    const HidLink::Received reply = m_link.receivePayload(m_receiveArea, capacity);
    // A failed receive counts as no bytes, and a count over the area is cut to its size. When the
    // failure is the adaptor gone, the handler may close the link, which ends the tick.
    m_received = reply.ok ? std::min(reply.count, m_receiveArea.size()) : 0;
    if (!reply.ok && m_link.adaptorGone()) {
        m_deviceChanges.adaptorLost();
        if (!m_link.isOpen())
            return;
    }
    const TransferStep stepBefore = step();
    // The counters grow before the step runs; a handler that moves to a new step resets them
    // through setStep(), so the new step starts from zero. The running update is noted first, so
    // an update ended or replaced by this tick is not timed out.
    ++m_ticksWithoutUse;
    const std::optional<Operation> updateBefore = updateRunning() ? m_operation : std::nullopt;
    m_stepWaitMs += m_transferPeriodMs;

    switch (step()) {
    case TransferStep::AwaitAdaptor:
        awaitAdaptor();
        break;
    case TransferStep::Poll:
        poll();
        break;
    case TransferStep::ReadVersion:
        readVersion();
        break;
    case TransferStep::ReadSettings:
        readSettings();
        break;
    case TransferStep::SettingsAck:
        settingsAck();
        break;
    case TransferStep::LcdHandshake:
        lcdHandshake();
        break;
    case TransferStep::BlockHeader:
        blockHeader();
        break;
    case TransferStep::BlockData:
        blockData();
        break;
    case TransferStep::BlockAck:
        blockAck();
        break;
    case TransferStep::LastBlock:
        lastBlock();
        break;
    case TransferStep::ImageEnd:
        imageEnd();
        break;
    case TransferStep::BlockFinish:
        blockFinish();
        break;
    case TransferStep::RecordHandshake:
        recordHandshake();
        break;
    case TransferStep::NextRecord:
        nextRecord();
        break;
    case TransferStep::RecordAnswer:
        recordAnswer();
        break;
    case TransferStep::ReadCurves:
        readCurves();
        break;
    case TransferStep::WriteCurves:
        writeCurves();
        break;
    case TransferStep::Idle:
        break;
    }

    // Only the same update, still running after its step, is cut off; one that this tick's handler
    // finished is not.
    if (updateBefore && m_operation == updateBefore && updateStepTimedOut()) {
        cutOffUpdate(FailureReason::NoUsableReply);
        return;
    }
    // A step that moved on this tick is not judged for failure.
    if (step() != stepBefore)
        return;
    // The tick count is held against kNoUsableReplyLimitMs divided by kTransferPeriodMs; for
    // example, 15 ticks at a 200 ms period.
    if (const auto transfer = waitingTransfer(); transfer && m_ticksWithoutUse >= kNoUsableReplyTicks)
        failTransfer(*transfer);
}

bool TransferEngine::updateRunning() const {
    return m_operation == Operation::UpdateController || m_operation == Operation::UpdateLcdBox;
}

int TransferEngine::updatePercent() const {
    return percentOf(m_imageOffset, m_imageLength);
}

// Only reading settings or curves and writing curves count here. V1Send is never returned, and
// SettingsAck has no limit of this kind.
std::optional<FailedTransfer> TransferEngine::waitingTransfer() const {
    switch (step()) {
    case TransferStep::ReadSettings:
    case TransferStep::ReadCurves:
        return FailedTransfer::Read;
    case TransferStep::WriteCurves:
        return FailedTransfer::Send;
    default:
        return std::nullopt;
    }
}

// Stops the timer, counts the controller as gone and clears the curve and collection counters
// before ending the operation. The message goes only with a failure while m_failureTold is clear,
// since the flag is set after finish(). Polling then restarts in the Poll step with the poll
// command of the controller's generation.
void TransferEngine::failTransfer(FailedTransfer transfer) {
    ConnectionState& connection = m_state.connection;
    m_host.clock().stopTimer(TimerId::Transfer);
    declareControllerGone();
    connection.transferBusy = false;
    connection.progressPosition = 0;
    m_curveStep = 0;
    m_curvePart = 0;
    m_collectCount = 0;
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Operation);
    // A controller that keeps failing the same way is told of once, not on every new read.
    const Operation failed = transfer == FailedTransfer::Read     ? Operation::Read
                             : transfer == FailedTransfer::V1Send ? Operation::SendV1
                                                                  : Operation::Send;
    finish(failed, false, FailureReason::NoUsableReply,
           m_failureTold ? Message() : transferFailedText(transfer));
    m_failureTold = true;
    // Polling goes on: the controller's next answer starts a fresh read.
    startTransferTimer(kTransferPeriodMs);
    sendCommand(connection.deviceKind == DeviceKind::Current ? Cmd::PollB : v1PollCommand());
    setStep(TransferStep::Poll);
    m_pollToggle = 1;
}

void TransferEngine::endTransfer() {
    ConnectionState& connection = m_state.connection;
    connection.transferBusy = false;
    connection.progressPosition = 0;
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Operation);
}

// The snapshot is taken before the connection check, so lastSnapshot() reports even a send that
// failed as not connected. The transfer timer stops while late replies drop, and
// sendCurrentSettings() starts it again.
void TransferEngine::sendSettings(const EscSettings& settings, const CurveSet& curves, Operation operation) {
    begin(operation);
    m_sending = {settings, curves};
    m_snapshotTaken = true;
    if (m_state.connection.linkType != LinkType::HidAdaptor ||
        m_state.connection.deviceKind != DeviceKind::Current) {
        finish(operation, false, FailureReason::NotConnected);
        return;
    }
    m_host.clock().stopTimer(TimerId::Transfer);
    dropLateReplies();
    sendCurrentSettings();
}

// Does nothing unless an operation runs on a current controller over the adaptor; the snapshot in
// m_sending is sent again.
void TransferEngine::restartSettingsSend() {
    if (!m_operation || m_state.connection.deviceKind != DeviceKind::Current ||
        m_state.connection.linkType != LinkType::HidAdaptor)
        return;
    // The reply to the first pair is dropped if it is there, or taken for the new one's if it
    // comes later: both are the same acknowledgement.
    m_host.clock().stopTimer(TimerId::Transfer);
    m_link.drainInput();
    sendCurrentSettings();
}

// Unlike the current send, this shows no progress bar; the whole frame sits in the transmit buffer
// and its first pair goes out in the SettingsAck step.
void TransferEngine::sendV1Settings(const V1Settings& settings, Operation operation) {
    begin(operation);
    m_sendingV1 = settings;
    m_v1SnapshotTaken = true;
    if (m_state.connection.linkType != LinkType::HidAdaptor ||
        m_state.connection.deviceKind != DeviceKind::V1) {
        finish(operation, false, FailureReason::NotConnected);
        return;
    }
    m_host.clock().stopTimer(TimerId::Transfer);
    dropLateReplies();
    const std::vector<std::uint8_t> frame = buildV1Frame(m_sendingV1);
    std::copy(frame.begin(), frame.end(), m_transmitBuffer.begin());
    m_sendRemaining = m_sendingV1.v1Subtype == kV1SubtypeWithBec ? kV1SendRemainingWithBec : kV1SendRemaining;
    m_sendOffset = 0;
    setStep(TransferStep::SettingsAck);
    sendTransmitBuffer(0, kSettingsPairSize);
    startTransferTimer(kTransferPeriodMs);
}

// The step is set before the first pair goes out, so the reply is taken as its acknowledgement.
// The bar starts at kProgressStart of kProgressMaximumTransfer.
void TransferEngine::sendCurrentSettings() {
    ConnectionState& connection = m_state.connection;
    const auto frame = buildSettingsFrame(m_sending.settings);
    std::copy(frame.begin(), frame.end(), m_transmitBuffer.begin());
    m_sendOffset = 0;
    setStep(TransferStep::SettingsAck);
    sendTransmitBuffer(0, kSettingsPairSize);
    m_sendRemaining = kSettingsFrameSize;
    startTransferTimer(kTransferPeriodMs);
    connection.progressMaximum = kProgressMaximumTransfer;
    connection.progressPosition = kProgressStart;
    setProgressCaption(m_state, m_host, Message("Messages", kCaptionSend));
    showProgress(m_state, m_host, true);
    setProgressPercent(m_state, m_host, progressPercent());
    m_host.changed(Change::Progress);
    progressUpdate();
    m_host.changed(Change::Operation);
}

// For a current controller nothing is sent: clearing settingsRead lets the next poll answer start
// the read, and the operation stays running. A first-generation controller is asked at once.
void TransferEngine::read() {
    begin(Operation::Read);
    ConnectionState& connection = m_state.connection;
    if (connection.linkType != LinkType::HidAdaptor) {
        finish(Operation::Read, false, FailureReason::NotConnected);
        return;
    }
    if (connection.deviceKind != DeviceKind::V1) {
        // The controller's next poll answer starts the read.
        connection.settingsRead = false;
        return;
    }
    m_host.clock().stopTimer(TimerId::Transfer);
    dropLateReplies();
    setStep(TransferStep::ReadSettings);
    sendCommand(Cmd::ReadSettings);
    startTransferTimer(kTransferPeriodMs);
}

// Overwrites byte 0 of the transmit buffer, so that byte holds the last command sent.
void TransferEngine::sendCommand(std::uint8_t command) {
    m_transmitBuffer[0] = command;
    sendTransmitBuffer(0, 1);
}

void TransferEngine::sendTransmitBuffer(std::size_t offset, std::size_t count) {
    send({m_transmitBuffer.data() + offset, count});
}

// The send time and m_sentAny feed dropLateReplies().
void TransferEngine::send(std::span<const std::uint8_t> bytes) {
    m_link.sendPayload(bytes);
    m_lastSentMs = m_host.clock().nowMs();
    m_sentAny = true;
}

// engineTick() adds this period to m_stepWaitMs on every tick.
void TransferEngine::startTransferTimer(int periodMs) {
    m_transferPeriodMs = periodMs;
    m_host.clock().startTimer(TimerId::Transfer, periodMs);
}

// The counters reset only on a real change; setting the step it already has keeps its wait, as
// with a repeated setStep(Poll) while in Poll.
void TransferEngine::setStep(TransferStep step) {
    if (step != this->step()) {
        m_ticksWithoutUse = 0;
        m_stepWaitMs = 0;
    }
    m_state.connection.transferStep = static_cast<std::uint8_t>(step);
}

void TransferEngine::adaptorDroppedOff() {
    m_adaptorAwayMs = 0;
}

// Each reconnect tick adds kReconnectPeriodMs while the link stays closed. For example, at 1000 ms
// the 20th tick reaches kAdaptorReturnLimitMs and the adaptor is forgotten.
void TransferEngine::awaitAdaptorReturn() {
    if (m_link.isOpen())
        return;
    *m_adaptorAwayMs += kReconnectPeriodMs;
    if (*m_adaptorAwayMs < kAdaptorReturnLimitMs)
        return;
    // Not back in time: the removal is handled now, and the update ends with it.
    m_adaptorAwayMs.reset();
    m_deviceChanges.forgetAdaptor();
}

int TransferEngine::progressPercent() const {
    return percentOf(m_state.connection.progressPosition, m_state.connection.progressMaximum);
}

// The caption and the bar take the same percent.
void TransferEngine::progressUpdate() {
    const int percent = progressPercent();
    setProgressCaption(m_state, m_host, transferringText(percent));
    setProgressPercent(m_state, m_host, percent);
}

} // namespace tunerhub

#include "core/engine/TransferEngine.h"

#include "core/state/Translatable.h"

#include "core/engine/CurveBlockReceipt.h"
#include "core/engine/ViewChanges.h"
#include "core/wire/Commands.h"
#include "core/wire/CurveBlock.h"
#include "core/wire/PollAnswer.h"
#include "core/wire/SettingsFrame.h"
#include "core/wire/V1Frame.h"
#include "core/wire/VersionText.h"

#include <algorithm>

namespace tunerhub {
namespace {

constexpr const char* kFailedVersion = TUNERHUB_TEXT("Messages", "Failed to get ESC Version");
constexpr const char* kV1NotReadText =
    TUNERHUB_TEXT("Messages", "The controller did not answer the read. The values shown were not read "
                              "from it; press Read Settings again once it is switched on and connected.");
constexpr const char* kV1NotReadStatus = TUNERHUB_TEXT("Messages", "No answer: not read");

constexpr std::size_t kV1ReplyMinimum = 12;
constexpr std::size_t kV1ReplyMaximum = 18;

// A curve block is taken once this many bytes are collected and a tick brings nothing more.
constexpr std::size_t kCurveCollectTarget = kReceivedCurveBlockSize - 1;

} // namespace

void TransferEngine::awaitAdaptor() {
    if (m_received == 0 || firstByte() != Answer::Version)
        return;
    ConnectionState& connection = m_state.connection;
    // A message too short for its text still says the adaptor is there.
    if (const auto text = adaptorVersionText(received()))
        connection.adaptorVersionText = *text;
    connection.adaptorState = true;
    m_host.changed(Change::Connection);
    sendCommand(Cmd::PollB);
    setStep(TransferStep::Poll);
    m_pollToggle = 1;
}

void TransferEngine::poll() {
    ConnectionState& connection = m_state.connection;
    const PollAnswer answer = classifyPollAnswer(received());
    if (answer == PollAnswer::NoAnswer) {
        // An LCD box restarting during its update is quiet for a while; the update's own limit
        // waits for it.
        if (connection.retryCounter >= kUnansweredPollsTolerated &&
            connection.retryCounter != kControllerGone && !connection.lcdUpdateStarted) {
            declareControllerGone();
            connection.lcdBoxAnswers = false;
            if (m_operation)
                finish(*m_operation, false, FailureReason::ControllerGone);
        }
        if (connection.retryCounter != kControllerGone)
            ++connection.retryCounter;
        sendCommand(m_pollToggle == 1 ? Cmd::PollA : Cmd::PollB);
        m_pollToggle = static_cast<std::uint8_t>(~m_pollToggle);
        return;
    }

    m_collectCount = 0;
    connection.lcdBoxAnswers = answer == PollAnswer::LcdBox;
    connection.deviceKind = answer == PollAnswer::CurrentController ? DeviceKind::Current : DeviceKind::V1;
    // A read is a transfer, whatever ended the one before: the commands wait for it.
    if (!connection.settingsRead && answer != PollAnswer::LcdBox && answer != PollAnswer::OtherAnswer)
        connection.transferBusy = true;
    if (answer == PollAnswer::CurrentController && connection.transferBusy) {
        connection.progressPosition = kProgressStart;
        connection.progressMaximum = kProgressMaximumTransfer;
        showProgress(m_state, m_host, true);
        setProgressPercent(m_state, m_host, progressPercent());
        m_host.changed(Change::Progress);
        m_host.changed(Change::Operation);
    }
    switch (answer) {
    case PollAnswer::LcdBox:
        connection.deviceKind = DeviceKind::Current;
        break;
    case PollAnswer::V1Subtype11:
        m_v1Subtype = 11;
        break;
    case PollAnswer::V1Subtype10:
        m_v1Subtype = 10;
        break;
    case PollAnswer::CurrentController:
        break;
    case PollAnswer::OtherAnswer:
    case PollAnswer::NoAnswer:
        return;
    }
    connection.retryCounter = 0;

    if (answer == PollAnswer::LcdBox) {
        // The box answers the poll again once it restarted during its update: resume the handshake.
        if (connection.lcdUpdateStarted)
            setStep(TransferStep::LcdHandshake);
        return;
    }

    if (!connection.escState) {
        connection.escState = true;
        m_host.changed(Change::Connection);
    }
    if (connection.settingsRead) {
        // A V1 controller keeps being polled with the command its reply length asked for.
        sendCommand(connection.deviceKind == DeviceKind::Current ? Cmd::PollB : m_transmitBuffer[0]);
    } else {
        // What is read goes over the edit's set-up: the curve points past the 40 a block carries
        // stay as they were.
        m_read = m_state.setUp();
        setStep(TransferStep::ReadVersion);
        sendCommand(Cmd::ReadVersion);
    }
}

void TransferEngine::declareControllerGone() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    connection.settingsRead = false;
    connection.escState = false;
    pages.currentPage = Page::NoneChosen;
    pages.previousPage = Page::NoPrevious;
    connection.transferBusy = true;
    pages.curveEditorOpen = 0;
    showV1Screen(m_state, false);
    showIndicators(m_state, true);
    m_host.changed(Change::Connection | Change::Operation);
    connection.retryCounter = kControllerGone;
}

void TransferEngine::readVersion() {
    ConnectionState& connection = m_state.connection;
    if (m_received == kControllerVersionSize) {
        connection.retryCounter = 0;
        setSoftwareText(m_state, m_host, controllerVersionText(received()).value_or(std::string()));
        setStep(TransferStep::ReadSettings);
        sendCommand(Cmd::ReadSettings);
        return;
    }
    if (m_received > 0 && m_received < kControllerVersionSize) {
        sendCommand(Cmd::PollA);
        setStep(TransferStep::Poll);
        readStartsOver();
        return;
    }
    ++connection.retryCounter;
    if (connection.retryCounter <= kVersionRetries) {
        sendCommand(Cmd::ReadVersion);
        return;
    }
    m_host.clock().stopTimer(TimerId::Transfer);
    connection.escState = false;
    showIndicators(m_state, true);
    connection.transferBusy = false;
    m_host.changed(Change::Connection | Change::Operation);
    finish(Operation::Read, false, FailureReason::NoUsableReply, Message("Messages", kFailedVersion));
    connection.retryCounter = 0;
    startTransferTimer(kTransferPeriodMs);
    sendCommand(Cmd::PollA);
    setStep(TransferStep::Poll);
}

void TransferEngine::readSettings() {
    if (m_state.connection.deviceKind == DeviceKind::Current)
        readCurrentSettings();
    else
        readV1Settings();
}

std::uint8_t TransferEngine::v1PollCommand() const {
    return olderV1CommandSet(m_state.connection.replyLength) ? Cmd::PollA : Cmd::PollB;
}

void TransferEngine::readV1Settings() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    bool v1ReadDone = false;
    if (m_received == 0) {
        v1ReadUnanswered();
        return;
    }
    if (m_received < kV1ReplyMinimum) {
        sendCommand(Cmd::ReadSettings);
        return;
    }
    if (m_received >= kV1ReplyMinimum) {
        connection.settingsRead = true;
        connection.replyLength = static_cast<std::uint32_t>(m_received);
        if (connection.replyLength <= kV1ReplyMaximum) {
            connection.deviceKind = DeviceKind::V1;
            // A setting the reply does not carry stays as the controller was last known to hold it.
            m_readV1 = m_state.controller.v1().value_or(m_state.v1);
            m_readV1.v1Subtype = m_v1Subtype;
            parseV1Settings(received(), m_readV1);
            showIndicators(m_state, false);
            connection.transferBusy = false;
            m_host.changed(Change::Connection | Change::Operation);
            m_failureTold = false;
            m_readRestarts = 0;
            v1ReadDone = true;
        }
    }
    if (connection.replyLength > kV1ReplyMaximum) {
        // Not a reply this program knows: ask again with the command still in the buffer.
        sendCommand(m_transmitBuffer[0]);
        return;
    }
    const std::uint8_t command = v1PollCommand();
    setStep(TransferStep::Poll);
    const bool firstRead = connection.firstReadPending;
    if (firstRead) {
        connection.firstReadPending = false;
        pages.curveEditorOpen = 0;
        pages.previousPage = 0;
        pages.currentPage = Page::NoPrevious;
        connection.transferBusy = false;
        showV1Screen(m_state, true);
        showIndicators(m_state, false);
        m_host.changed(Change::Connection | Change::Operation | Change::V1Values);
    }
    sendCommand(command);
    if (v1ReadDone && m_onV1Read)
        m_onV1Read(m_readV1);
    if (firstRead) {
        setV1Status(m_state, m_host, Message("Messages", kV1StatusReadOk));
        m_host.changed(Change::Outcome);
    }
    if (v1ReadDone) {
        finish(Operation::Read, true, FailureReason::None);
        if (m_afterRead)
            m_afterRead();
    }
}

void TransferEngine::v1ReadUnanswered() {
    ConnectionState& connection = m_state.connection;
    // Polling goes on as after a read; nothing of the screen's values or of what the controller is
    // known to hold changes, and the status line does not say "Read Ok".
    setStep(TransferStep::Poll);
    connection.transferBusy = false;
    m_host.changed(Change::Operation);
    setV1Status(m_state, m_host, Message("Messages", kV1NotReadStatus));
    sendCommand(v1PollCommand());
    // A read the racer asked for is always answered; the reads a connection starts by itself are
    // told of once, as they are tried again on every poll answer.
    const bool tell = m_operation == Operation::Read || !m_failureTold;
    m_failureTold = true;
    finish(Operation::Read, false, FailureReason::NoUsableReply,
           tell ? Message("Messages", kV1NotReadText) : Message());
}

void TransferEngine::readCurrentSettings() {
    if (m_received == 0) {
        // The read is dropped; with `settingsRead` still unset the next poll answer starts it again.
        sendCommand(Cmd::PollB);
        setStep(TransferStep::Poll);
        m_pollToggle = 1;
        readStartsOver();
        return;
    }
    if (m_received >= kSettingsBlockSize) {
        // A whole block in one tick replaces anything gathered before.
        parseSettingsBlock(received(), m_read.settings);
        settingsDone();
        return;
    }
    collect(received(), false);
    if (m_collectCount < kSettingsBlockSize)
        return;
    parseSettingsBlock({m_collection.data(), m_collectCount}, m_read.settings);
    settingsDone();
}

void TransferEngine::settingsDone() {
    ConnectionState& connection = m_state.connection;
    connection.settingsRead = true;
    connection.deviceKind = DeviceKind::Current;
    setStep(TransferStep::ReadCurves);
    m_collectCount = 0;
    m_curveStep = 0;
    connection.progressPosition += kSettingsBlockSize;
    progressUpdate();
    m_host.changed(Change::Operation);
}

void TransferEngine::readCurves() {
    if (m_curveStep == 0) {
        sendCommand(curveCommands(CurveId::Boost).read);
        m_curveStep = 1;
        m_collectCount = 0;
        m_markerSeen = false;
        m_curveRereads = 0;
        m_resetCurves.clear();
        return;
    }
    if (!m_markerSeen) {
        const auto bytes = received();
        // Bytes before the marker are no block; a marker a tick late still is. The read's time
        // limit ends the wait when it never comes.
        if (std::find(bytes.begin(), bytes.end(), Answer::CurveMarker) == bytes.end())
            return;
        m_markerSeen = true;
    }
    if (m_received > 0)
        m_ticksWithoutUse = 0;
    if (m_collectCount < kCurveCollectTarget) {
        collect(received(), true);
        if (m_collectCount < kCurveCollectTarget)
            return;
    }
    // A block is taken only on a tick that brings no more bytes.
    if (m_received > 0)
        return;

    const std::span<const std::uint8_t> block{m_collection.data(), m_collectCount};
    m_collectCount = 0;
    const CurveId curve = curveAt(m_curveStep);
    if (!decodeCurveBlock(block)) {
        // A block spoilt on the way is asked for again before the controller's curve is given up.
        if (m_curveRereads < kCurveRereads) {
            ++m_curveRereads;
            m_markerSeen = false;
            // The bar goes back to where this curve began, so the read never shows past its end.
            std::uint32_t& position = m_state.connection.progressPosition;
            position -= std::min<std::uint32_t>(position, static_cast<std::uint32_t>(block.size()));
            progressUpdate();
            sendCommand(curveCommands(curve).read);
            return;
        }
        m_resetCurves.push_back(curve);
    }
    m_curveRereads = 0;
    takeCurveBlock(curveOf(m_read.curves, curve), block);
    m_host.changed(Change::Operation);
    switch (curve) {
    case CurveId::Boost:
        sendCommand(curveCommands(CurveId::Brake).read);
        m_curveStep = 2;
        break;
    case CurveId::Brake:
        sendCommand(curveCommands(CurveId::Throttle).read);
        m_curveStep = 3;
        break;
    case CurveId::Throttle:
        finishCurveRead();
        break;
    }
}

void TransferEngine::collect(std::span<const std::uint8_t> bytes, bool refreshPerByte) {
    for (const std::uint8_t byte : bytes) {
        // Bytes past the collection cannot belong to a block; they are dropped, not counted.
        if (m_collectCount >= m_collection.size())
            break;
        m_collection[m_collectCount++] = byte;
        ++m_state.connection.progressPosition;
        progressUpdate();
        if (refreshPerByte)
            m_host.changed(Change::Operation);
    }
}

void TransferEngine::finishCurveRead() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    connection.firstReadPending = false;
    // The controller's copy is what was read; the edit takes it, keeping what was not sent.
    if (m_onSetUpRead)
        m_onSetUpRead(m_read);
    m_host.changed(Change::Outcome);
    connection.transferBusy = false;
    connection.progressPosition = 0;
    showProgress(m_state, m_host, false);
    pages.curveEditorOpen = 0;
    pages.previousPage = 0;
    pages.currentPage = Page::NoPrevious;
    // The window changes from the home picture to the controller's screen as soon as the read is
    // done, not only once the user picks a page.
    showIndicators(m_state, true);
    m_host.changed(Change::Connection | Change::Operation);
    m_curveStep = 0;
    setStep(TransferStep::Poll);
    m_failureTold = false;
    m_readRestarts = 0;
    finish(Operation::Read, true, FailureReason::None);
    if (!m_resetCurves.empty())
        tellResetCurves();
    if (m_afterRead)
        m_afterRead();
}

void TransferEngine::readStartsOver() {
    // A controller that answers too slowly or in pieces makes every read start over: the user hears
    // of it once, and the reads go on.
    if (++m_readRestarts != kReadRestartsTold)
        return;
    m_host.clock().stopTimer(TimerId::Transfer);
    m_host.messageBox(readRestartsText(), Message::plain(kApplicationTitle), MessageIcon::Warning,
                      MessageButtons::Ok);
    startTransferTimer(m_transferPeriodMs);
}

void TransferEngine::tellResetCurves() {
    // The next Apply would write the straight line over the controller's own curve: say so.
    m_host.clock().stopTimer(TimerId::Transfer);
    m_host.messageBox(curvesResetText(m_resetCurves), Message::plain(kApplicationTitle), MessageIcon::Warning,
                      MessageButtons::Ok);
    m_resetCurves.clear();
    startTransferTimer(kTransferPeriodMs);
}

} // namespace tunerhub

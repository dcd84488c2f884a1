/*
 * Drives a firmware update of a controller or LCD box as a chain of steps, each called on a tick
 * of the transfer timer with the bytes last received; a step either waits or moves on with
 * setStep. updateFirmware checks the link and the image, copies the image into m_imageBuffer and
 * picks one of two protocols. Xut and Hgm images go in blocks: handshake, a length header and data
 * per block, its acknowledgement, a shorter last block, the end-of-image command and a closing
 * answer. Xup images go as length-prefixed records that the device accepts or refuses one by one.
 * m_imageOffset marks how much the device has acknowledged, and the progress bar, or a
 * first-generation controller's status line, follows it; silence or refusal ends in cutOffUpdate.
 */
#include "core/engine/TransferEngine.h"

#include "core/state/Translatable.h"

#include "core/engine/ProgressText.h"
#include "core/engine/StartUpState.h"
#include "core/engine/ViewChanges.h"
#include "core/wire/Commands.h"
#include "core/wire/V1Frame.h"

#include <algorithm>
#include <optional>

namespace tunerhub {
namespace {

constexpr const char* kUpdateComplete = TUNERHUB_TEXT("Messages", "Update Complete!");
constexpr const char* kControllerUpdatedText =
    TUNERHUB_TEXT("Messages", "The controller's firmware is updated. The controller restarts and is read "
                              "again; the SOFTWARE box then shows its new version.");
// A first-generation controller's screen has no SOFTWARE box.
constexpr const char* kV1ControllerUpdatedText = TUNERHUB_TEXT(
    "Messages", "The controller's firmware is updated. The controller restarts and is read again.");
constexpr const char* kWrongImageText =
    TUNERHUB_TEXT("Messages", "The image is not the kind this device takes.");

constexpr std::array<std::uint8_t, 2> kFullBlockLength{0x02, 0x00}; // 512, big-endian
// The two big-endian length bytes that open each record; the length they hold does not count them,
// so nextRecord adds this to it.
constexpr std::size_t kRecordHeaderSize = 2;

} // namespace

void TransferEngine::updateFirmware(Operation operation, const FirmwareImage& image) {
    begin(operation);
    ConnectionState& connection = m_state.connection;
    if (const std::optional<Message> blocker = updateBlocker(connection, operation)) {
        finish(operation, false, FailureReason::NotConnected, *blocker);
        return;
    }
    const FirmwareKind kind = firmwareKindFor(connection);
    // Refused when the image is for the other kind of device, is empty, or is larger than the
    // buffer, so the copy below always fits.
    if (image.kind != kind || image.bytes.empty() || image.bytes.size() > m_imageBuffer.size()) {
        finish(operation, false, FailureReason::WrongImage,
               firmwareRefusedText(Message("Messages", kWrongImageText)));
        return;
    }
    // The timer is stopped and late replies dropped before the new update starts, so nothing left
    // from earlier traffic is taken for the device's first answer.
    m_host.clock().stopTimer(TimerId::Transfer);
    dropLateReplies();

    connection.retryCounter = 0;
    std::copy(image.bytes.begin(), image.bytes.end(), m_imageBuffer.begin());
    m_imageLength = image.bytes.size();
    // A new image is sent from its first byte, even when an earlier update stopped part-way.
    m_imageOffset = 0;
    // The silence limit checked by updateStepTimedOut counts from zero for the new update.
    m_stepWaitMs = 0;

    switch (kind) {
    // Only the Xut case shows progress whatever the device kind; for Hgm and Xup the window is
    // prepared only for a Current device, and a first-generation one reports on its status line
    // instead.
    case FirmwareKind::Xut:
        startTransferTimer(kBlockHandshakePeriodMs);
        sendCommand(Cmd::LcdUpdateMode);
        setStep(TransferStep::LcdHandshake);
        connection.lcdUpdateStarted = true;
        connection.progressPosition = 0;
        setProgressCaption(m_state, m_host, Message("Messages", kCaptionSend));
        setProgressPercent(m_state, m_host, progressPercent());
        setProgressCaption(m_state, m_host, dataTransferringText(progressPercent()));
        m_host.changed(Change::Progress);
        showProgress(m_state, m_host, true);
        m_host.changed(Change::Operation);
        break;
    case FirmwareKind::Hgm:
        if (connection.deviceKind == DeviceKind::Current)
            prepareUpdateProgress();
        // Hgm goes through the same block steps as Xut, but is entered with the ESC's update
        // command rather than the LCD's.
        sendCommand(Cmd::EscUpdateMode);
        setStep(TransferStep::LcdHandshake);
        startTransferTimer(kBlockHandshakePeriodMs);
        break;
    case FirmwareKind::Xup:
        if (connection.deviceKind == DeviceKind::Current)
            prepareUpdateProgress();
        sendCommand(Cmd::EscUpdateMode);
        setStep(TransferStep::RecordHandshake);
        startTransferTimer(kRecordHandshakePeriodMs);
        break;
    }
}

// Sets the bar's maximum to the image length, so later steps can set the position straight to
// m_imageOffset.
void TransferEngine::prepareUpdateProgress() {
    ConnectionState& connection = m_state.connection;
    connection.progressMaximum = static_cast<std::uint32_t>(m_imageLength);
    connection.progressPosition = kProgressStart;
    setProgressCaption(m_state, m_host, Message("Messages", kCaptionSend));
    showProgress(m_state, m_host, true);
    setProgressPercent(m_state, m_host, progressPercent());
    m_host.changed(Change::Progress);
    setProgressCaption(m_state, m_host, transferringText(progressPercent()));
}

// Returns the connection and pages to their start-up state and starts the port and reconnect
// timers with the same period, so the device is looked for again after it restarts.
void TransferEngine::resetAfterUpdate() {
    enterStartUpState(m_state.connection, m_state.pages);
    setProgressCaption(m_state, m_host, Message("Messages", kCaptionRead));
    m_host.clock().startTimer(TimerId::Port, kReconnectAfterUpdatePeriodMs);
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectAfterUpdatePeriodMs);
    m_host.changed(Change::Connection | Change::Operation);
}

bool TransferEngine::updateStepTimedOut() const {
    // A block's acknowledgement counts its quiet ticks itself (blockAck); this limit ends the waits
    // that would otherwise have none, and a block answered with anything but "ok".
    return m_stepWaitMs >= kUpdateStepLimitMs;
}

// Appends received bytes to m_ackCollector until it is full, so an answer split over several reads
// is put together; bytes past its size are dropped. True only once it is full and equal to
// Answer::Ok; a full collector holding anything else stays untrue until it is cleared.
bool TransferEngine::collectAck(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (m_ackCount >= m_ackCollector.size())
            break;
        m_ackCollector[m_ackCount++] = byte;
    }
    return m_ackCount == m_ackCollector.size() && m_ackCollector == Answer::Ok;
}

// Runs each tick with the timer restarted. A Version answer means the device is in its update
// mode, so BlockOpen is sent; the ok to that is answered with the whole image length, high byte
// first, so 1300 bytes gives 0x05 0x14.
void TransferEngine::lcdHandshake() {
    ConnectionState& connection = m_state.connection;
    startTransferTimer(kBlockHandshakePeriodMs);
    if (m_received > 0 && firstByte() == Answer::Version) {
        clearAck();
        m_imageOffset = 0;
        send(Cmd::BlockOpen);
    } else if (m_received > 0 && collectAck(received())) {
        const std::array<std::uint8_t, 2> length{static_cast<std::uint8_t>(m_imageLength >> 8),
                                                 static_cast<std::uint8_t>(m_imageLength & 0xFF)};
        send(length);
        setStep(TransferStep::BlockHeader);
    }
    // The counter also runs on the tick that moves on to BlockHeader, which resets it; every
    // kHandshakeResendTicks ticks without that, the update-mode command is sent again.
    ++connection.retryCounter;
    if (connection.retryCounter >= kHandshakeResendTicks) {
        connection.retryCounter = 0;
        sendCommand(Cmd::LcdUpdateMode);
    }
}

void TransferEngine::blockHeader() {
    ConnectionState& connection = m_state.connection;
    // With the offset at the length there is no block left to announce, so the step does nothing.
    if (m_imageOffset >= m_imageLength)
        return;
    connection.retryCounter = 0;
    connection.progressMaximum = static_cast<std::uint32_t>(m_imageLength);
    // Each full block is announced with the fixed length; its data follows when blockData runs on
    // the next tick.
    send(kFullBlockLength);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    progressUpdate();
    // A first-generation controller has no progress window: its screen's status line shows it.
    if (connection.deviceKind == DeviceKind::V1)
        setV1Status(m_state, m_host, transferringText(progressPercent()));
    setStep(TransferStep::BlockData);
    m_host.changed(Change::Operation);
}

void TransferEngine::blockData() {
    clearAck();
    // Only blocks that lie wholly inside the image get here: the image is longer than one block
    // and a block goes out in full only while another one follows it.
    send({m_imageBuffer.data() + m_imageOffset, kImageBlockSize});
    setStep(TransferStep::BlockAck);
    // The acknowledgement is awaited at the data period, not the handshake one.
    startTransferTimer(kBlockDataPeriodMs);
}

void TransferEngine::blockAck() {
    ConnectionState& connection = m_state.connection;
    // The device may be writing the block away: it has its quiet ticks before the update ends.
    if (m_received == 0) {
        // Silent ticks add up until an ok resets the count; one past kBlockAckTicks ends the
        // update as NoUsableReply.
        if (++connection.retryCounter > kBlockAckTicks)
            cutOffUpdate(FailureReason::NoUsableReply);
        return;
    }
    // A partial answer waits for more bytes; a complete one that is not ok is left to the update's
    // silence limit.
    if (!collectAck(received()))
        return;
    connection.retryCounter = 0;
    m_imageOffset += kImageBlockSize;
    // Another full block goes out only while a further one follows; the rest, up to one block,
    // goes through lastBlock with its own length. With 512-byte blocks and 1300 bytes: after the
    // first block 1024 < 1300 gives another header, after the second 1536 >= 1300 leaves 276
    // bytes; an image of exactly 1024 bytes leaves its second 512 to lastBlock too.
    if (m_imageOffset + kImageBlockSize < m_imageLength) {
        setStep(TransferStep::BlockHeader);
    } else {
        setStep(TransferStep::LastBlock);
        startTransferTimer(kLastBlockPeriodMs);
    }
}

void TransferEngine::lastBlock() {
    ConnectionState& connection = m_state.connection;
    // Nothing remains to send once the offset has reached the length.
    if (m_imageOffset == m_imageLength)
        return;
    clearAck();
    const std::size_t remaining = m_imageLength - m_imageOffset;
    const std::array<std::uint8_t, 2> length{static_cast<std::uint8_t>(remaining >> 8),
                                             static_cast<std::uint8_t>(remaining & 0xFF)};
    send(length);
    // The device is given kLastBlockHeaderWaitMs to take the shorter length before the data
    // arrives; this call holds the thread for that time.
    m_host.clock().busyWaitMs(kLastBlockHeaderWaitMs);
    send({m_imageBuffer.data() + m_imageOffset, remaining});
    setStep(TransferStep::ImageEnd);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    setProgressCaption(m_state, m_host, transferringText(100));
    setProgressPercent(m_state, m_host, 100);
    if (connection.deviceKind == DeviceKind::V1)
        setV1Status(m_state, m_host, transferringText(100));
    m_host.changed(Change::Operation);
}

void TransferEngine::imageEnd() {
    ConnectionState& connection = m_state.connection;
    // Waits until the last block's ok has been collected in full.
    if (m_received == 0 || !collectAck(received()))
        return;
    clearAck();
    // Setting the offset to the length marks the whole image acknowledged for the progress
    // position below.
    m_imageOffset = m_imageLength;
    send(Cmd::BlockAllSent);
    setStep(TransferStep::BlockFinish);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    setProgressCaption(m_state, m_host, dataTransferringText(progressPercent()));
    // The bar stays at 100 %: a first-generation controller has no window to close, and the command
    // line reports the bar's last value.
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Operation);
}

void TransferEngine::blockFinish() {
    ConnectionState& connection = m_state.connection;
    // The device's answer to the end of the image is awaited; the update's silence limit ends a
    // wait that hears nothing.
    if (m_received == 0)
        return;
    if (collectAck(received())) {
        send(Cmd::BlockClose);
        connection.settingsRead = false;
        m_host.clock().sleepMs(kBlockFinishWaitMs);
        sendCommand(Cmd::PollA);
    } else if (m_ackCount < m_ackCollector.size()) {
        return;
    }
    // "ok" or not, the whole image went out and was acknowledged block by block.
    setStep(TransferStep::Poll);
    startTransferTimer(kTransferPeriodMs);
    connection.transferBusy = false;
    connection.progressPosition = 0;
    showIndicators(m_state, false);
    m_host.changed(Change::Connection | Change::Operation);
    m_host.clock().sleepMs(kBlockFinishWaitMs);
    // Told with the transfer timer running: ticks of the poll step go on behind the box.
    finish(connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController, true,
           FailureReason::None, Message("Messages", kUpdateComplete));
}

void TransferEngine::cutOffUpdate(FailureReason why) {
    ConnectionState& connection = m_state.connection;
    // With no operation recorded, the box mode decides which update this was.
    const Operation update =
        m_operation.value_or(connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController);
    // Built before the progress below is cleared.
    const CutOff cutOff{update, why, updatePercent(), connection.deviceKind == DeviceKind::V1};
    connection.transferBusy = false;
    connection.progressPosition = 0;
    showProgress(m_state, m_host, false);
    if (cutOff.firstGeneration)
        setV1Status(m_state, m_host, {});
    if (update == Operation::UpdateLcdBox) {
        // The box stays in its mode: UPDATE can be pressed again at once.
        sendCommand(Cmd::PollA);
        setStep(TransferStep::Poll);
        startTransferTimer(kTransferPeriodMs);
        m_host.changed(Change::Operation);
    } else {
        // The controller may still wait in its update mode; a new connection starts it afresh.
        reconnectAfterUpdate();
    }
    finish(update, false, why, cutOffText(cutOff));
}

// An UpdateMode answer asks the device again; a Version answer starts the records from the image's
// first byte. Silence or any other first byte leaves the step waiting.
void TransferEngine::recordHandshake() {
    ConnectionState& connection = m_state.connection;
    if (m_received == 0)
        return;
    if (firstByte() == Answer::UpdateMode) {
        sendCommand(Cmd::EscUpdateMode);
    } else if (firstByte() == Answer::Version) {
        connection.retryCounter = 0;
        m_imageOffset = 0;
        setStep(TransferStep::NextRecord);
        startTransferTimer(kRecordPeriodMs);
    }
}

void TransferEngine::nextRecord() {
    ConnectionState& connection = m_state.connection;
    if (m_imageOffset > m_imageLength)
        return;
    if (m_imageOffset == m_imageLength) {
        finishRecordUpdate();
        return;
    }
    // Loaded images are checked to be whole records; should a length ever point past the image,
    // the step waits rather than send bytes that are not part of it.
    if (m_imageLength - m_imageOffset < kRecordHeaderSize)
        return;
    // A record is its two length bytes, high first, followed by that many bytes: 0x00 0x10 gives
    // 16 + 2 = 18 bytes sent.
    const std::size_t recordLength =
        (std::size_t{m_imageBuffer[m_imageOffset]} << 8 | m_imageBuffer[m_imageOffset + 1]) +
        kRecordHeaderSize;
    if (recordLength > m_imageLength - m_imageOffset)
        return;
    m_recordLength = recordLength;
    // The whole record goes out, header included; the offset moves only when recordAnswer hears it
    // was accepted.
    send({m_imageBuffer.data() + m_imageOffset, m_recordLength});
    setStep(TransferStep::RecordAnswer);
    const int percent = percentOf(m_imageOffset, m_imageLength);
    if (connection.deviceKind == DeviceKind::V1) {
        setV1Status(m_state, m_host, transferringText(percent));
    } else if (connection.deviceKind == DeviceKind::Current) {
        connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
        progressUpdate();
        m_host.changed(Change::Operation);
    }
}

// Reached once the offset equals the image length: the device is closed and reconnection started
// before success is reported, after the restart wait.
void TransferEngine::finishRecordUpdate() {
    const bool firstGeneration = m_state.connection.deviceKind == DeviceKind::V1;
    if (firstGeneration)
        setV1Status(m_state, m_host, transferringText(100));
    reconnectAfterUpdate();
    // The controller restarts with its new firmware before the adaptor is opened anew.
    m_host.clock().sleepMs(kAdaptorCloseWaitMs);
    finish(Operation::UpdateController, true, FailureReason::None,
           Message("Messages", firstGeneration ? kV1ControllerUpdatedText : kControllerUpdatedText));
}

void TransferEngine::reconnectAfterUpdate() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    // The kind is read first because it is set to None below, and only a Current device has a
    // progress window to hide.
    const DeviceKind updated = connection.deviceKind;
    resetAfterUpdate();
    connection.transferBusy = false;
    connection.progressPosition = 0;
    if (updated == DeviceKind::Current)
        showProgress(m_state, m_host, false);
    connection.deviceKind = DeviceKind::None;
    pages.previousPage = 0;
    pages.currentPage = Page::NoPrevious;
    m_host.changed(Change::Connection | Change::Operation);
    startTransferTimer(kTransferPeriodMs);
    m_link.closeDevice();
    connection.settingsRead = false;
    setStep(TransferStep::Poll);
}

void TransferEngine::recordAnswer() {
    ConnectionState& connection = m_state.connection;
    if (m_received == 0)
        return;
    switch (firstByte()) {
    case Answer::RecordAccepted:
        m_imageOffset += m_recordLength;
        connection.retryCounter = 0;
        setStep(TransferStep::NextRecord);
        return;
    case Answer::RecordRefused:
        cutOffUpdate(FailureReason::Refused);
        return;
    // Any other answer resends the same record, since the offset has not moved, up to kRecordTries
    // answers counted since the last accepted record; after that it counts as refused.
    default:
        ++connection.retryCounter;
        if (connection.retryCounter < kRecordTries)
            setStep(TransferStep::NextRecord);
        else
            cutOffUpdate(FailureReason::Refused);
        return;
    }
}

} // namespace tunerhub

/*
 * Talks to a controller through the adaptor as a state machine advanced once per tick of the
 * transfer timer: each tick reads what the link received, then the handler for the step stored in
 * connection.transferStep reacts, sends the next bytes and picks the next step. After the
 * adaptor's version message, polling finds the device and a first contact reads its version,
 * settings and, for a current controller, three curves. Commands send settings and curves, or
 * flash firmware in fixed-size blocks (Xut, Hgm) or length-prefixed records (Xup). State goes into
 * the shared AppState; windows, timers, dialogs and progress bar belong to EngineHost.
 */
#include "protocol/TransferEngine.h"

#include "protocol/Commands.h"
#include "protocol/CurveBlock.h"
#include "protocol/CurveBlockReceipt.h"
#include "protocol/PollAnswer.h"
#include "protocol/SettingsFrame.h"
#include "protocol/V1Frame.h"
#include "protocol/VersionText.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace tunerhub {
namespace {

constexpr const char* kCaptionRead = "Read From Esc Process......";
constexpr const char* kCaptionSend = "Send to Esc Process......";
constexpr const char* kFailedVersion = "Failed to get ESC Version";
constexpr const char* kUpdateComplete = "Up Date Complete!";
constexpr const char* kUpdateCompleteCaption = "Lcd Update";

constexpr std::size_t kSettingsPairSize = 2;
// Bytes still to send once sendSettings has sent the first pair: 18 for the 20-byte V1 frame, 26
// for the 28-byte one with BEC.
constexpr std::uint32_t kV1SendRemaining = kV1FrameSize - kSettingsPairSize;
constexpr std::uint32_t kV1SendRemainingWithBec = kV1FrameSizeWithBec - kSettingsPairSize;
// Reads, sends and controller updates start their bar here.
constexpr std::uint32_t kProgressStart = 1;

// Replies of these lengths come from V1 controllers of the older command set: they are polled with
// 0xD4, need no closing 0xE0 after a send and take ".hgm" images.
constexpr bool olderV1CommandSet(std::uint32_t replyLength) {
    return replyLength == 12 || replyLength == 15;
}
// A V1 settings reply has 12 to 18 bytes: readV1Settings asks again for shorter ones and does not
// parse longer ones.
constexpr std::size_t kV1ReplyMinimum = 12;
constexpr std::size_t kV1ReplyMaximum = 18;

// A curve block is taken once this many bytes are collected and a tick brings nothing more.
constexpr std::size_t kCurveCollectTarget = kReceivedCurveBlockSize - 1;

// The sent curve block goes out in three pieces on consecutive ticks.
constexpr std::array<std::size_t, 4> kCurvePieceStart{0, 42, 84, kSentCurveBlockSize};
// Each piece moves the bar by 42, the third one too, though it carries 50 bytes.
constexpr std::uint32_t kCurvePieceProgress = 42;
// Through curveAt, m_curveStep 1, 2 and 3 stand for the boost, brake and throttle curves; 4 means
// all three blocks are out.
constexpr std::uint8_t kLastCurve = 3;
constexpr std::uint8_t kCurvesWritten = 4;

constexpr std::array<std::uint8_t, 2> kFullBlockLength{0x02, 0x00}; // 512, big-endian
// Each record starts with a 2-byte big-endian length that does not count these two bytes.
constexpr std::size_t kRecordHeaderSize = 2;
// The block protocol announces the image's length in 16 bits.
constexpr std::size_t kBlockImageLimit = 0xFFFF;

std::string transferringText(int percent) {
    char text[48];
    std::snprintf(text, sizeof text, "Transferring.. %d%% done.", percent);
    return text;
}

std::string dataTransferringText(int percent) {
    char text[48];
    std::snprintf(text, sizeof text, "Data Transferring.. %d%% done.", percent);
    return text;
}

// A zero maximum gives 0 instead of dividing; 300 of 1200 gives 25. The 64-bit product keeps
// position * 100 from overflowing.
int percentOf(std::uint64_t position, std::uint64_t maximum) {
    return maximum == 0 ? 0 : static_cast<int>(position * 100 / maximum);
}

CurveId curveAt(std::uint8_t curveStep) {
    return static_cast<CurveId>(curveStep);
}

// The block protocol announces the image's length in 16 bits: a longer image would go out
// announced as something else.
std::optional<std::string> blockLengthProblem(FirmwareKind kind, const std::string& path,
                                              std::size_t imageLength) {
    // Xup images travel as records, each carrying its own length, so only block images are
    // limited; a 70000-byte Xut image is refused with this text.
    if (kind == FirmwareKind::Xup || imageLength <= kBlockImageLimit)
        return std::nullopt;
    return "\"" + path + "\": the firmware image is " + std::to_string(imageLength) +
           " bytes long; its length must fit 16 bits, so at most " + std::to_string(kBlockImageLimit) +
           " bytes can be sent.";
}

} // namespace

TransferEngine::TransferEngine(AppState& state, HidLink& link, EngineHost& host)
    : m_state(state), m_link(link), m_host(host) {}

// ---------------------------------------------------------------------------------------------
// Timer ticks and commands

void TransferEngine::onTimer(TimerId id) {
    // A profile change takes the whole tick, whichever timer fired; the step handlers wait for the
    // next tick.
    if (m_state.settings.profile != m_state.settings.appliedProfile) {
        changeProfile();
        return;
    }
    switch (id) {
    case TimerId::Transfer:
        engineTick();
        break;
    case TimerId::Reconnect:
        // Text from openAdaptor is shown as a warning and also written to standard error.
        if (const std::optional<std::string> problem = m_link.openAdaptor())
            reportAdaptorProblem(*problem);
        break;
    case TimerId::Port:
        break;
    }
}

void TransferEngine::reportAdaptorProblem(const std::string& text) {
    // Said on standard error too, for users who start the program from a terminal or read its log.
    std::fprintf(stderr, "tunerhub: %s\n", text.c_str());
    m_host.messageBox(text, kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
}

void TransferEngine::changeProfile() {
    ConnectionState& connection = m_state.connection;
    // Marking the profile applied first keeps the next tick from landing here again.
    m_state.settings.appliedProfile = m_state.settings.profile;
    m_host.showSettingsOnPages(false);
    m_state.boostCurve.loadCurve();
    m_state.brakeCurve.loadCurve();
    m_state.throttleCurve.loadCurve();
    connection.progressPosition = 0;
    connection.transferBusy = 1;
    connection.sendStarted = 1;
    connection.progressMaximum = kProgressMaximumIdle;
    // Without the adaptor link only the pages and curves are reloaded; nothing is sent.
    if (connection.linkType != LinkType::HidAdaptor)
        return;
    // Leftover input is dropped so the next tick's reply answers the frame sent below.
    m_link.drainInput();
    // A chosen preset reaches a connected controller at once, without a press of Apply; the
    // transfer timer keeps running.
    if (connection.deviceKind == DeviceKind::Current)
        sendCurrentSettings();
}

void TransferEngine::engineTick() {
    if (!m_link.isOpen())
        return;
    // The adaptor may hold more than the area takes; the link cuts the reply at the area's end.
    const std::size_t capacity = std::size_t{m_link.maxReportRequest()} * HidLink::kMaxPayloadPerReport;
    const HidLink::Received reply = m_link.receivePayload(m_receiveArea, capacity);
    // A failed receive counts as an empty tick, and m_received never exceeds the receive area, so
    // handlers may read up to m_received bytes.
    m_received = reply.ok ? std::min(reply.count, m_receiveArea.size()) : 0;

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
}

void TransferEngine::sendSettings() {
    // The timer is stopped and input drained before the first pair goes out and restarted after,
    // so the next tick reads the answer to that pair.
    m_host.stopTimer(TimerId::Transfer);
    m_link.drainInput();
    switch (m_state.connection.deviceKind) {
    case DeviceKind::V1: {
        m_host.collectV1Settings();
        const std::vector<std::uint8_t> frame = buildV1Frame(m_state.v1);
        std::copy(frame.begin(), frame.end(), m_transmitBuffer.begin());
        // settingsAck sends one more pair per acknowledged tick, counting this down by two.
        m_sendRemaining =
            m_state.v1.v1Subtype == kV1SubtypeWithBec ? kV1SendRemainingWithBec : kV1SendRemaining;
        m_sendOffset = 0;
        setStep(TransferStep::SettingsAck);
        sendTransmitBuffer(0, kSettingsPairSize);
        m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
        break;
    }
    case DeviceKind::Current:
        sendCurrentSettings();
        break;
    case DeviceKind::None:
        break;
    }
}

void TransferEngine::sendCurrentSettings() {
    ConnectionState& connection = m_state.connection;
    const auto frame = buildSettingsFrame(m_state.settings);
    std::copy(frame.begin(), frame.end(), m_transmitBuffer.begin());
    m_sendOffset = 0;
    setStep(TransferStep::SettingsAck);
    // Only the first pair goes now; once it is acknowledged settingsAck sends the whole 56-byte
    // frame.
    sendTransmitBuffer(0, kSettingsPairSize);
    m_sendRemaining = kSettingsFrameSize;
    m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
    // The bar then counts bytes: kProgressStart now, 56 once the frame is out, then one per tick
    // and 42 per curve piece.
    connection.progressMaximum = kProgressMaximumTransfer;
    connection.progressPosition = kProgressStart;
    m_host.progressSetCaption(kCaptionSend);
    m_host.progressShow();
    m_host.progressSetPercent(progressPercent());
    m_host.progressRepaint();
    progressUpdate();
    m_host.refreshControls();
}

void TransferEngine::startV1Read() {
    m_host.stopTimer(TimerId::Transfer);
    m_link.drainInput();
    // The step is set before the command goes out, so the next tick's reply reaches readSettings.
    setStep(TransferStep::ReadSettings);
    sendCommand(Cmd::ReadSettings);
    m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
}

void TransferEngine::startFirmwareUpdate() {
    ConnectionState& connection = m_state.connection;
    // Flashing needs the LCD box mode, or both the adaptor and the controller seen; otherwise a
    // warning with empty text appears and nothing changes.
    if (connection.lcdBoxMode != 1 && !(connection.adaptorState == 1 && connection.escState == 1)) {
        m_host.messageBox("", kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    m_host.stopTimer(TimerId::Transfer);
    m_link.drainInput();

    // LCD box mode means an Xut image; a controller whose stored settings reply was 12 or 15 bytes
    // means Hgm; anything else Xup.
    const FirmwareKind kind = connection.lcdBoxMode == 1                  ? FirmwareKind::Xut
                              : olderV1CommandSet(connection.replyLength) ? FirmwareKind::Hgm
                                                                          : FirmwareKind::Xup;
    const std::optional<std::string> path = m_host.chooseFirmwareFile(kind);
    // Cancelling the LCD box's dialog leaves the transfer timer stopped; for the controllers a
    // cancelled dialog is a file that cannot be opened.
    if (!path && kind == FirmwareKind::Xut)
        return;
    // A file that cannot be read resumes polling as a cancelled dialog does.
    if (!path) {
        resumePollingAfterFailedLoad(kind);
        return;
    }
    FirmwareLoadResult load = loadFirmwareImage(kind, *path);
    if (load.unreadable) {
        resumePollingAfterFailedLoad(kind);
        return;
    }
    // The 16-bit length test runs only on an image that loaded, turning an over-long one into a
    // failure with its own text.
    if (load.ok())
        if (const std::optional<std::string> problem = blockLengthProblem(kind, *path, load.image.size()))
            load.error = *problem;
    if (!load.ok()) {
        // Flashing a misread image could leave the device unusable: nothing is sent.
        m_host.messageBox("The firmware was not sent to the device.\n" + load.error,
                          kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
        resumePollingAfterFailedLoad(kind);
        return;
    }

    // retryCounter now counts handshake ticks, empty ack ticks or record tries, depending on the
    // protocol.
    connection.retryCounter = 0;
    std::copy(load.image.begin(), load.image.end(), m_imageBuffer.begin());
    // Later steps send from m_imageBuffer by m_imageOffset up to m_imageLength.
    m_imageLength = load.image.size();

    // Xut and Hgm use the block protocol from LcdHandshake, Xup the record protocol from
    // RecordHandshake. Only Xut sets lcdUpdateStarted, which lets poll() resume the handshake when
    // the box answers again after restarting.
    switch (kind) {
    case FirmwareKind::Xut:
        m_host.startTimer(TimerId::Transfer, kBlockHandshakePeriodMs);
        sendCommand(Cmd::LcdUpdateMode);
        setStep(TransferStep::LcdHandshake);
        connection.lcdUpdateStarted = 1;
        connection.progressPosition = 0;
        m_host.progressSetCaption(kCaptionSend);
        m_host.progressSetPercent(progressPercent());
        m_host.progressSetCaption(dataTransferringText(progressPercent()));
        m_host.progressRepaint();
        m_host.progressShow();
        m_host.refreshControls();
        break;
    case FirmwareKind::Hgm:
        // The bar is prepared only for a current controller; a V1 controller receiving records
        // shows progress through setV1Status.
        if (connection.deviceKind == DeviceKind::Current)
            prepareUpdateProgress();
        sendCommand(Cmd::EscUpdateMode);
        setStep(TransferStep::LcdHandshake);
        m_host.startTimer(TimerId::Transfer, kBlockHandshakePeriodMs);
        break;
    case FirmwareKind::Xup:
        if (connection.deviceKind == DeviceKind::Current)
            prepareUpdateProgress();
        sendCommand(Cmd::EscUpdateMode);
        setStep(TransferStep::RecordHandshake);
        m_host.startTimer(TimerId::Transfer, kRecordHandshakePeriodMs);
        break;
    }
}

void TransferEngine::resumePollingAfterFailedLoad(FirmwareKind kind) {
    m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
    // Xup falls back to PollB, the other kinds to PollA.
    sendCommand(kind == FirmwareKind::Xup ? Cmd::PollB : Cmd::PollA);
    setStep(TransferStep::Poll);
}

void TransferEngine::prepareUpdateProgress() {
    ConnectionState& connection = m_state.connection;
    // The maximum is the image length, so the percent reads as bytes sent; m_imageLength must be
    // set before this runs, as startFirmwareUpdate does.
    connection.progressMaximum = static_cast<std::uint32_t>(m_imageLength);
    connection.progressPosition = kProgressStart;
    m_host.progressSetCaption(kCaptionSend);
    m_host.progressShow();
    m_host.progressSetPercent(progressPercent());
    m_host.progressRepaint();
    m_host.progressSetCaption(transferringText(progressPercent()));
}

void TransferEngine::resetAfterUpdate() {
    // Returns pages and connection to a fresh start: adaptor and controller unseen, no link, first
    // read pending. The Port and Reconnect timers both restart; only Reconnect does work in
    // onTimer, reopening the adaptor.
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    pages.currentPage = Page::NoneChosen;
    pages.previousPage = Page::NoPrevious;
    connection.adaptorState = 0;
    connection.escState = 0;
    connection.linkType = LinkType::None;
    connection.deviceKind = DeviceKind::None;
    connection.retryCounter = 0;
    pages.pageButtonPressed = false;
    pages.curveEditorOpen = 0;
    connection.transferBusy = 1;
    connection.firstReadPending = 1;
    connection.progressPosition = 0;
    connection.progressMaximum = kProgressMaximumIdle;
    connection.skinReloadPending = 0;
    connection.escLabelText = "ESC";
    connection.usbLabelText = "USB";
    connection.settingsRead = 0;
    m_host.progressSetCaption(kCaptionRead);
    m_host.startTimer(TimerId::Port, kReconnectAfterUpdatePeriodMs);
    m_host.startTimer(TimerId::Reconnect, kReconnectAfterUpdatePeriodMs);
    m_host.refreshControls();
}

// ---------------------------------------------------------------------------------------------
// Connecting and reading

void TransferEngine::awaitAdaptor() {
    // Ticks are ignored until one starts with the adaptor's version message.
    if (m_received == 0 || firstByte() != Answer::Version)
        return;
    ConnectionState& connection = m_state.connection;
    // A message too short for its text still says the adaptor is there.
    if (const auto text = adaptorVersionText(received()))
        connection.adaptorVersionText = *text;
    connection.adaptorState = 1;
    m_host.repaintLamp(Lamp::Usb);
    // The first poll is PollB; m_pollToggle 1 makes the next unanswered poll use PollA.
    sendCommand(Cmd::PollB);
    setStep(TransferStep::Poll);
    m_pollToggle = 1;
}

void TransferEngine::poll() {
    ConnectionState& connection = m_state.connection;
    const PollAnswer answer = classifyPollAnswer(received());
    if (answer == PollAnswer::NoAnswer) {
        // retryCounter counts unanswered polls; at kUnansweredPollsTolerated the controller is
        // declared gone, which parks the counter at kControllerGone so this happens once, until an
        // answer clears it.
        if (connection.retryCounter >= kUnansweredPollsTolerated &&
            connection.retryCounter != kControllerGone)
            declareControllerGone();
        if (connection.retryCounter != kControllerGone)
            ++connection.retryCounter;
        sendCommand(m_pollToggle == 1 ? Cmd::PollA : Cmd::PollB);
        // The toggle flips between 1 and 0xFE, so unanswered polls alternate PollA, PollB, PollA.
        m_pollToggle = static_cast<std::uint8_t>(~m_pollToggle);
        return;
    }

    m_collectCount = 0;
    // Every answer sets deviceKind, OtherAnswer included: CurrentController gives Current, the
    // rest V1, and LcdBox is turned into Current below.
    connection.deviceKind = answer == PollAnswer::CurrentController ? DeviceKind::Current : DeviceKind::V1;
    // While busy, a current controller's answer restarts the bar at its start.
    if (answer == PollAnswer::CurrentController && connection.transferBusy == 1) {
        connection.progressPosition = kProgressStart;
        connection.progressMaximum = kProgressMaximumTransfer;
        m_host.progressShow();
        m_host.progressSetPercent(progressPercent());
        m_host.progressRepaint();
        m_host.refreshControls();
    }
    switch (answer) {
    case PollAnswer::LcdBox:
        connection.deviceKind = DeviceKind::Current;
        break;
    case PollAnswer::V1Subtype11:
        m_state.v1.v1Subtype = 11;
        break;
    case PollAnswer::V1Subtype10:
        m_state.v1.v1Subtype = 10;
        break;
    case PollAnswer::CurrentController:
        break;
    // OtherAnswer sends nothing and keeps retryCounter, so the next tick simply reads again.
    case PollAnswer::OtherAnswer:
    case PollAnswer::NoAnswer:
        return;
    }
    connection.retryCounter = 0;

    if (answer == PollAnswer::LcdBox) {
        // The box answers the poll again once it restarted during its update: resume the handshake.
        if (connection.lcdUpdateStarted == 1)
            setStep(TransferStep::LcdHandshake);
        return;
    }

    // The first answer after the controller was unseen sets escState and repaints the ESC lamp;
    // for a V1 controller the page view is reset and a skin reload requested.
    if (connection.escState != 1) {
        connection.escState = 1;
        if (connection.deviceKind != DeviceKind::Current) {
            connection.skinReloadPending = 1;
            m_host.updatePageView(Page::NoPrevious);
            m_host.repaintWindow();
        }
        m_host.repaintLamp(Lamp::Esc);
    }
    // Before the settings are read, any answer starts the read chain with the version request.
    if (connection.settingsRead == 1) {
        // A V1 controller keeps being polled with the command its reply length asked for.
        sendCommand(connection.deviceKind == DeviceKind::Current ? Cmd::PollB : m_transmitBuffer[0]);
    } else {
        setStep(TransferStep::ReadVersion);
        sendCommand(Cmd::ReadVersion);
    }
}

// Forgets what the read learned and returns the window to its unconnected look; retryCounter is
// set last to kControllerGone, which poll() uses to stop counting.
void TransferEngine::declareControllerGone() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    connection.settingsRead = 0;
    connection.escState = 0;
    pages.currentPage = Page::NoneChosen;
    pages.previousPage = Page::NoPrevious;
    connection.transferBusy = 1;
    pages.curveEditorOpen = 0;
    m_host.hideV1Screens();
    connection.skinReloadPending = 1;
    m_host.reloadSkin();
    m_host.updatePageView(Page::NoPrevious);
    m_host.showIndicators(true);
    m_host.repaintLamp(Lamp::Esc);
    m_host.repaintLamp(Lamp::Usb);
    m_host.repaintWindow();
    connection.retryCounter = kControllerGone;
}

void TransferEngine::readVersion() {
    ConnectionState& connection = m_state.connection;
    // Only a reply of exactly kControllerVersionSize bytes is taken as the version.
    if (m_received == kControllerVersionSize) {
        connection.retryCounter = 0;
        m_host.setSoftwareText(controllerVersionText(received()).value_or(std::string()));
        m_host.enableSoftwareBox();
        setStep(TransferStep::ReadSettings);
        sendCommand(Cmd::ReadSettings);
        return;
    }
    // A shorter reply goes back to polling; the next answer, with settingsRead still 0, asks for
    // the version again.
    if (m_received > 0 && m_received < kControllerVersionSize) {
        sendCommand(Cmd::PollA);
        setStep(TransferStep::Poll);
        return;
    }
    // Empty or longer ticks count as failures: kVersionRetries resends, then the user is warned
    // and polling resumes with the counter cleared.
    ++connection.retryCounter;
    if (connection.retryCounter <= kVersionRetries) {
        sendCommand(Cmd::ReadVersion);
        return;
    }
    // The timer stays stopped while the message box is up and restarts after it.
    m_host.stopTimer(TimerId::Transfer);
    connection.escState = 0;
    connection.skinReloadPending = 1;
    m_host.reloadSkin();
    m_host.showIndicators(true);
    connection.transferBusy = 0;
    m_host.repaintLamp(Lamp::Esc);
    m_host.repaintWindow();
    m_host.messageBox(kFailedVersion, kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
    connection.retryCounter = 0;
    m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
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
    // The stored settings reply length picks the poll command: 12 or 15 bytes give PollA, others
    // PollB.
    return olderV1CommandSet(m_state.connection.replyLength) ? Cmd::PollA : Cmd::PollB;
}

void TransferEngine::readV1Settings() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    // Fewer than 12 bytes: ask again, staying in this step.
    if (m_received > 0 && m_received < kV1ReplyMinimum) {
        sendCommand(Cmd::ReadSettings);
        return;
    }
    // Twelve bytes or more marks the settings read and stores the length, which later picks the
    // poll command and the firmware kind; only lengths up to 18 are parsed.
    if (m_received >= kV1ReplyMinimum) {
        connection.settingsRead = 1;
        connection.replyLength = static_cast<std::uint32_t>(m_received);
        if (connection.replyLength <= kV1ReplyMaximum) {
            connection.deviceKind = DeviceKind::V1;
            parseV1Settings(received(), m_state.v1);
            m_host.refreshControls();
            m_host.updatePageView(Page::NoPrevious);
            connection.skinReloadPending = 1;
            m_host.reloadSkin();
            m_host.showIndicators(false);
            connection.transferBusy = 0;
            m_host.repaintWindow();
        }
    }
    // An empty tick skips both tests above and goes on with the length an earlier reply stored.
    if (connection.replyLength > kV1ReplyMaximum) {
        // Not a reply this program knows: ask again with the command still in the buffer.
        sendCommand(m_transmitBuffer[0]);
        return;
    }
    // Chosen after replyLength is updated, so a 12- or 15-byte reply switches polling to PollA at
    // once.
    const std::uint8_t command = v1PollCommand();
    setStep(TransferStep::Poll);
    // The V1 screen is set up only while firstReadPending is set; resetAfterUpdate sets it again.
    if (connection.firstReadPending == 1) {
        connection.firstReadPending = 0;
        pages.curveEditorOpen = 0;
        pages.previousPage = 0;
        pages.currentPage = Page::NoPrevious;
        connection.transferBusy = 0;
        m_host.refreshControls();
        m_host.showV1Screen();
        m_host.showV1Settings();
        m_host.updatePageView(Page::NoPrevious);
        m_host.showIndicators(false);
        connection.skinReloadPending = 1;
        m_host.reloadSkin();
        m_host.repaintWindow();
    }
    sendCommand(command);
}

void TransferEngine::readCurrentSettings() {
    if (m_received == 0) {
        // The read is dropped; with `settingsRead` still 0 the next poll answer starts it again.
        sendCommand(Cmd::PollB);
        setStep(TransferStep::Poll);
        m_pollToggle = 1;
        return;
    }
    if (m_received >= kSettingsBlockSize) {
        // A whole block in one tick replaces anything gathered before.
        parseSettingsBlock(received(), m_state.settings);
        settingsDone();
        return;
    }
    // Smaller pieces gather in m_collection across ticks, each byte also moving the bar, until 31
    // are there.
    collect(received(), false);
    if (m_collectCount < kSettingsBlockSize)
        return;
    parseSettingsBlock({m_collection.data(), m_collectCount}, m_state.settings);
    settingsDone();
}

void TransferEngine::settingsDone() {
    ConnectionState& connection = m_state.connection;
    connection.settingsRead = 1;
    connection.deviceKind = DeviceKind::Current;
    setStep(TransferStep::ReadCurves);
    m_collectCount = 0;
    // The curves come next: m_curveStep 0 makes the next tick send the boost read.
    m_curveStep = 0;
    connection.progressPosition += kSettingsBlockSize;
    progressUpdate();
    m_host.repaintWindow();
}

void TransferEngine::readCurves() {
    // Step 0 only sends the boost read and resets the marker search; replies are looked at from
    // the next tick.
    if (m_curveStep == 0) {
        sendCommand(curveCommands(CurveId::Boost).read);
        m_curveStep = 1;
        m_collectCount = 0;
        m_markerSeen = false;
        return;
    }
    // The marker is searched only until first seen, so it must arrive in the first tick after the
    // boost read; that whole tick, bytes before the marker included, is collected. m_markerSeen
    // stays set for the brake and throttle blocks.
    if (!m_markerSeen) {
        const auto bytes = received();
        if (std::find(bytes.begin(), bytes.end(), Answer::CurveMarker) == bytes.end()) {
            // Without the marker (or a tick late) the curves stay unread until the next read.
            setStep(TransferStep::Poll);
            return;
        }
        m_markerSeen = true;
    }
    // Once the target is met, later ticks' bytes are not collected.
    if (m_collectCount < kCurveCollectTarget) {
        collect(received(), true);
        if (m_collectCount < kCurveCollectTarget)
            return;
    }
    // A block is taken only on a tick that brings no more bytes.
    if (m_received > 0)
        return;

    const std::span<const std::uint8_t> block{m_collection.data(), m_collectCount};
    // The count is cleared before parsing; the span keeps its own size and still reads the same
    // bytes.
    m_collectCount = 0;
    const CurveId curve = curveAt(m_curveStep);
    parseCurveBlock(m_state, m_host, curve, block);
    // Boost, brake, throttle in turn, each parsed block sending the next curve's read.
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
    // Each stored byte moves the bar by one; refreshPerByte, used for curves, also redraws the
    // controls per byte.
    for (const std::uint8_t byte : bytes) {
        // Bytes past the collection cannot belong to a block; they are dropped, not counted.
        if (m_collectCount >= m_collection.size())
            break;
        m_collection[m_collectCount++] = byte;
        ++m_state.connection.progressPosition;
        progressUpdate();
        if (refreshPerByte)
            m_host.refreshControls();
    }
}

void TransferEngine::finishCurveRead() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    // Ends the read: settings shown on the pages, the bar closed, busy cleared and
    // firstReadPending cleared, as readV1Settings does for V1.
    m_host.showSettingsOnPages(true);
    repaintActiveCommandButton();
    connection.transferBusy = 0;
    connection.progressPosition = 0;
    pages.activeCommand = Command::None;
    m_host.progressClose();
    m_host.refreshControls();
    connection.skinReloadPending = 1;
    m_host.showIndicators(true);
    connection.firstReadPending = 0;
    pages.curveEditorOpen = 0;
    pages.previousPage = 0;
    pages.currentPage = Page::NoPrevious;
    m_host.refreshControls();
    m_host.showIndicators(false);
    // The window changes from the home picture to the controller's screen as soon as the read is
    // done, not only once the user picks a page.
    m_host.reloadSkin();
    m_host.repaintWindow();
    m_curveStep = 0;
    setStep(TransferStep::Poll);
}

void TransferEngine::repaintActiveCommandButton() {
    // Only Apply and Default have a button to repaint; Default also repaints the window.
    switch (m_state.pages.activeCommand) {
    case Command::Apply:
        m_host.repaintCommandButton(Command::Apply);
        break;
    case Command::Default:
        m_host.repaintCommandButton(Command::Default);
        m_host.repaintWindow();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Sending the settings and curves

void TransferEngine::settingsAck() {
    ConnectionState& connection = m_state.connection;
    // The ack may open or close the reply; an empty tick counts as no ack.
    const bool acknowledged = m_received > 0 && (firstByte() == Answer::Ack || lastByte() == Answer::Ack);
    if (!acknowledged) {
        // Abandoned without a message; the busy flag stays as the command left it.
        ++connection.progressPosition;
        progressUpdate();
        // Polling resumes with the V1 poll command for either device kind.
        sendCommand(v1PollCommand());
        setStep(TransferStep::Poll);
        return;
    }

    if (connection.deviceKind == DeviceKind::Current) {
        // The whole frame, its first pair a second time.
        sendTransmitBuffer(0, kSettingsFrameSize);
        // The bar jumps to the frame's 56 bytes.
        connection.progressPosition = kSettingsFrameSize;
        m_curvePart = 0;
        m_curveStep = 0;
        // With m_curveStep 0 and a pending ack, writeCurves first waits for the frame's ack.
        m_writeAckPending = true;
        setStep(TransferStep::WriteCurves);
        return;
    }

    // For V1 each ack sends the next pair: a 20-byte frame counts 18, 16, ... 0 and sends pairs at
    // offsets 2 to 18, ten pairs in all.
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
    // After the last ack the host is told and, after a wait, the newer command set gets
    // V1SendClose and polling with PollB; the older set goes straight to PollA.
    m_host.v1SendDone();
    m_host.sleepMs(kV1SendCloseWaitMs);
    std::uint8_t command = Cmd::PollA;
    if (!olderV1CommandSet(connection.replyLength)) {
        sendCommand(Cmd::V1SendClose);
        m_host.sleepMs(kV1CloseCommandWaitMs);
        command = Cmd::PollB;
    }
    sendCommand(command);
    setStep(TransferStep::Poll);
}

void TransferEngine::writeCurves() {
    ConnectionState& connection = m_state.connection;
    // Every tick moves the bar by one, capped at its maximum, whether or not a reply came.
    connection.progressPosition = std::min(connection.progressPosition + 1, connection.progressMaximum);
    progressUpdate();

    // A block's three pieces go out on three consecutive ticks, replies ignored.
    if (m_curvePart != 0) {
        sendCurvePiece();
        return;
    }
    // From here each tick waits for a reply, judged by its last byte.
    if (m_received == 0)
        return;
    // Step 4: all three blocks are out, and any reply ends the write.
    if (m_curveStep == kCurvesWritten) {
        finishCurveWrite();
        return;
    }

    const std::uint8_t last = lastByte();
    // Accepted last bytes widen with the step: only the ack at 0, the frame's answer; marker or
    // ack for boost; marker, ack or 0 for brake and throttle.
    const bool fits = m_curveStep == 0   ? last == Answer::Ack
                      : m_curveStep == 1 ? (last == Answer::CurveMarker || last == Answer::Ack)
                                         : (last == Answer::CurveMarker || last == Answer::Ack || last == 0);
    if (!fits)
        return;
    // The frame's ack moves on to the boost curve, whose write command goes out first.
    if (m_curveStep == 0) {
        m_curveStep = 1;
        m_writeAckPending = true;
    }
    m_collectCount = 0;

    const CurveId curve = curveAt(m_curveStep);
    // While a write command is owed, an ack or marker sends it; otherwise only a marker releases
    // the block.
    if (m_writeAckPending) {
        if (last != Answer::Ack && last != Answer::CurveMarker)
            return;
        sendCommand(curveCommands(curve).write);
        m_writeAckPending = false;
        return;
    }
    if (last != Answer::CurveMarker)
        return;
    const auto block = buildCurveBlock(m_state.curve(curve).data());
    std::copy(block.begin(), block.end(), m_transmitBuffer.begin());
    // After boost and brake the next curve's write command waits for the following reply; after
    // throttle none does, so that reply finishes the write.
    m_writeAckPending = m_curveStep < kLastCurve;
    // The first piece goes now; sendCurvePiece moves m_curvePart through 2 and 3 back to 0 and
    // steps to the next curve.
    m_curvePart = 1;
    sendCurvePiece();
}

void TransferEngine::sendCurvePiece() {
    ConnectionState& connection = m_state.connection;
    // Piece n runs from kCurvePieceStart[n-1] to kCurvePieceStart[n]: bytes 0..41, 42..83 and
    // 84..133.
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
    ConnectionState& connection = m_state.connection;
    m_curveStep = 0;
    // Ends the write: polling resumes with PollB, the bar closes and busy is cleared.
    sendCommand(Cmd::PollB);
    setStep(TransferStep::Poll);
    repaintActiveCommandButton();
    connection.transferBusy = 0;
    connection.progressPosition = 0;
    m_state.pages.activeCommand = Command::None;
    m_host.progressClose();
    m_host.refreshControls();
    connection.skinReloadPending = 1;
}

// ---------------------------------------------------------------------------------------------
// Block protocol

bool TransferEngine::collectAck(std::span<const std::uint8_t> bytes) {
    // Ack bytes may arrive across ticks; the collector fills to its size, drops the rest of a tick
    // and matches only when full and equal to Answer::Ok. A full collector that does not match
    // stays so until clearAck.
    for (const std::uint8_t byte : bytes) {
        if (m_ackCount >= m_ackCollector.size())
            break;
        m_ackCollector[m_ackCount++] = byte;
    }
    return m_ackCount == m_ackCollector.size() && m_ackCollector == Answer::Ok;
}

void TransferEngine::lcdHandshake() {
    ConnectionState& connection = m_state.connection;
    // The timer is restarted at the handshake period on every tick of this step.
    m_host.startTimer(TimerId::Transfer, kBlockHandshakePeriodMs);
    // The version message opens the session; the ack that follows answers it.
    if (m_received > 0 && firstByte() == Answer::Version) {
        clearAck();
        m_imageOffset = 0;
        send(Cmd::BlockOpen);
    } else if (m_received > 0 && collectAck(received())) {
        // The image length goes out high byte first: 1300 bytes as 0x05, 0x14, which is why
        // blockLengthProblem caps images at 0xFFFF.
        const std::array<std::uint8_t, 2> length{static_cast<std::uint8_t>(m_imageLength >> 8),
                                                 static_cast<std::uint8_t>(m_imageLength & 0xFF)};
        send(length);
        setStep(TransferStep::BlockHeader);
    }
    // The counter runs on every tick of this step, answered or not; every kHandshakeResendTicks
    // ticks LcdUpdateMode is sent again.
    ++connection.retryCounter;
    if (connection.retryCounter >= kHandshakeResendTicks) {
        connection.retryCounter = 0;
        sendCommand(Cmd::LcdUpdateMode);
    }
}

void TransferEngine::blockHeader() {
    ConnectionState& connection = m_state.connection;
    if (m_imageOffset >= m_imageLength)
        return;
    connection.retryCounter = 0;
    // The bar counts image bytes and shows the offset of the block about to go.
    connection.progressMaximum = static_cast<std::uint32_t>(m_imageLength);
    send(kFullBlockLength);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    progressUpdate();
    setStep(TransferStep::BlockData);
    m_host.refreshControls();
}

void TransferEngine::blockData() {
    // Cleared before the block, so only the answer to this block can complete the ack.
    clearAck();
    // Only blocks that lie wholly inside the image get here: the image is longer than one block
    // and a block goes out in full only while another one follows it.
    send({m_imageBuffer.data() + m_imageOffset, kImageBlockSize});
    setStep(TransferStep::BlockAck);
    m_host.startTimer(TimerId::Transfer, kBlockDataPeriodMs);
}

void TransferEngine::blockAck() {
    ConnectionState& connection = m_state.connection;
    // Empty ticks count at the data period; more than kBlockAckTicks of them fail the update.
    if (m_received == 0) {
        ++connection.retryCounter;
        if (connection.retryCounter > kBlockAckTicks)
            failUpdate();
        return;
    }
    if (!collectAck(received()))
        return;
    connection.retryCounter = 0;
    m_imageOffset += kImageBlockSize;
    // The next block goes full only if bytes remain after it; with blocks of B bytes, an image of
    // 2B bytes sends one full block and the last B bytes through LastBlock.
    if (m_imageOffset + kImageBlockSize < m_imageLength) {
        setStep(TransferStep::BlockHeader);
    } else {
        setStep(TransferStep::LastBlock);
        m_host.startTimer(TimerId::Transfer, kLastBlockPeriodMs);
    }
}

void TransferEngine::lastBlock() {
    ConnectionState& connection = m_state.connection;
    if (m_imageOffset == m_imageLength)
        return;
    clearAck();
    const std::size_t remaining = m_imageLength - m_imageOffset;
    const std::array<std::uint8_t, 2> length{static_cast<std::uint8_t>(remaining >> 8),
                                             static_cast<std::uint8_t>(remaining & 0xFF)};
    send(length);
    // A short pause separates the announced length from the data sent in one payload.
    m_link.busyWait(kLastBlockHeaderWaitMs);
    send({m_imageBuffer.data() + m_imageOffset, remaining});
    setStep(TransferStep::ImageEnd);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    // The caption and bar show 100% once the last bytes are out, before their ack.
    m_host.progressSetCaption(transferringText(100));
    m_host.progressSetPercent(100);
    m_host.refreshControls();
}

void TransferEngine::imageEnd() {
    ConnectionState& connection = m_state.connection;
    if (m_received == 0 || !collectAck(received()))
        return;
    clearAck();
    // After the last block's ack the offset is pinned to the length and BlockAllSent goes out.
    m_imageOffset = m_imageLength;
    send(Cmd::BlockAllSent);
    setStep(TransferStep::BlockFinish);
    connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
    m_host.progressSetCaption(dataTransferringText(progressPercent()));
    m_host.progressSetPercent(0);
    m_host.progressClose();
    m_host.refreshControls();
}

void TransferEngine::blockFinish() {
    ConnectionState& connection = m_state.connection;
    // An empty tick returns to polling, skipping everything below.
    if (m_received == 0) {
        setStep(TransferStep::Poll);
        return;
    }
    // A complete ack closes the session, clears settingsRead so the controller is read again, and
    // resumes polling.
    if (collectAck(received())) {
        send(Cmd::BlockClose);
        connection.settingsRead = 0;
        m_host.sleepMs(kBlockFinishWaitMs);
        sendCommand(Cmd::PollA);
        setStep(TransferStep::Poll);
        m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
    }
    connection.transferBusy = 0;
    connection.progressPosition = 0;
    m_state.pages.activeCommand = Command::None;
    m_host.refreshControls();
    connection.skinReloadPending = 1;
    m_host.showIndicators(false);
    m_host.sleepMs(kBlockFinishWaitMs);
    // Shown with the transfer timer running: ticks of the poll step go on behind the box.
    m_host.messageBox(kUpdateComplete, kUpdateCompleteCaption, MessageIcon::None, MessageButtons::Ok);
}

void TransferEngine::failUpdate() {
    // The stopped timer leaves the engine on the failed step until the timer is started again; the
    // warning has no text.
    m_host.stopTimer(TimerId::Transfer);
    m_host.messageBox("", kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
}

// ---------------------------------------------------------------------------------------------
// Record protocol

void TransferEngine::recordHandshake() {
    ConnectionState& connection = m_state.connection;
    if (m_received == 0)
        return;
    // UpdateMode answers get EscUpdateMode again; the version message starts the records from
    // offset 0 at the record period; other bytes are ignored.
    if (firstByte() == Answer::UpdateMode) {
        sendCommand(Cmd::EscUpdateMode);
    } else if (firstByte() == Answer::Version) {
        connection.retryCounter = 0;
        m_imageOffset = 0;
        setStep(TransferStep::NextRecord);
        m_host.startTimer(TimerId::Transfer, kRecordPeriodMs);
    }
}

void TransferEngine::nextRecord() {
    ConnectionState& connection = m_state.connection;
    if (m_imageOffset > m_imageLength)
        return;
    // An offset exactly at the length means every record was accepted.
    if (m_imageOffset == m_imageLength) {
        finishRecordUpdate();
        return;
    }
    // Loaded images are checked to be whole records; should a length ever point past the image,
    // the step waits rather than send bytes that are not part of it.
    if (m_imageLength - m_imageOffset < kRecordHeaderSize)
        return;
    // The length field counts only the bytes after it: 0x00, 0x10 makes an 18-byte record.
    const std::size_t recordLength =
        (std::size_t{m_imageBuffer[m_imageOffset]} << 8 | m_imageBuffer[m_imageOffset + 1]) +
        kRecordHeaderSize;
    if (recordLength > m_imageLength - m_imageOffset)
        return;
    m_recordLength = recordLength;
    send({m_imageBuffer.data() + m_imageOffset, m_recordLength});
    setStep(TransferStep::RecordAnswer);
    // Percent of the image before this record: offset 600 of 1200 shows 50%.
    const int percent = percentOf(m_imageOffset, m_imageLength);
    if (connection.deviceKind == DeviceKind::V1) {
        m_host.setV1Status(transferringText(percent));
    } else if (connection.deviceKind == DeviceKind::Current) {
        connection.progressPosition = static_cast<std::uint32_t>(m_imageOffset);
        progressUpdate();
        m_host.refreshControls();
    }
}

void TransferEngine::finishRecordUpdate() {
    ConnectionState& connection = m_state.connection;
    PageState& pages = m_state.pages;
    if (connection.deviceKind == DeviceKind::V1)
        m_host.setV1Status(transferringText(100));
    // Kept before resetAfterUpdate clears deviceKind, to know whether the bar was open.
    const DeviceKind updated = connection.deviceKind;
    resetAfterUpdate();
    connection.transferBusy = 0;
    connection.progressPosition = 0;
    pages.activeCommand = Command::None;
    if (updated == DeviceKind::Current)
        m_host.progressClose();
    connection.deviceKind = DeviceKind::None;
    connection.skinReloadPending = 1;
    pages.previousPage = 0;
    pages.currentPage = Page::NoPrevious;
    m_host.reloadSkin();
    m_host.repaintWindow();
    m_host.refreshControls();
    m_host.startTimer(TimerId::Transfer, kTransferPeriodMs);
    // The controller restarts with its new firmware; the reconnect timer opens the adaptor anew.
    m_link.closeDevice();
    m_host.sleepMs(kAdaptorCloseWaitMs);
    connection.settingsRead = 0;
    // Poll is chosen though the device is closed; engineTick does nothing while the link reports
    // it is not open.
    setStep(TransferStep::Poll);
}

void TransferEngine::recordAnswer() {
    ConnectionState& connection = m_state.connection;
    if (m_received == 0)
        return;
    // RecordAccepted moves past the record, RecordRefused fails at once, and any other first byte
    // resends the same record until retryCounter reaches kRecordTries. Empty ticks wait without
    // counting.
    switch (firstByte()) {
    case Answer::RecordAccepted:
        m_imageOffset += m_recordLength;
        connection.retryCounter = 0;
        setStep(TransferStep::NextRecord);
        return;
    case Answer::RecordRefused:
        failUpdate();
        return;
    default:
        ++connection.retryCounter;
        if (connection.retryCounter < kRecordTries)
            setStep(TransferStep::NextRecord);
        else
            failUpdate();
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Helpers

void TransferEngine::sendCommand(std::uint8_t command) {
    // Commands go through the first byte of m_transmitBuffer, overwriting a frame's first byte;
    // poll() and readV1Settings send that byte again to repeat the last command.
    m_transmitBuffer[0] = command;
    sendTransmitBuffer(0, 1);
}

void TransferEngine::sendTransmitBuffer(std::size_t offset, std::size_t count) {
    m_link.sendPayload({m_transmitBuffer.data() + offset, count});
}

void TransferEngine::send(std::span<const std::uint8_t> bytes) {
    m_link.sendPayload(bytes);
}

void TransferEngine::setStep(TransferStep step) {
    // The step lives in the shared ConnectionState as a byte, not in the engine.
    m_state.connection.transferStep = static_cast<std::uint8_t>(step);
}

int TransferEngine::progressPercent() const {
    return percentOf(m_state.connection.progressPosition, m_state.connection.progressMaximum);
}

void TransferEngine::progressUpdate() {
    // Caption and bar take the same percent.
    const int percent = progressPercent();
    m_host.progressSetCaption(transferringText(percent));
    m_host.progressSetPercent(percent);
}

} // namespace tunerhub

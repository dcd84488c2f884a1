/*
 * Turns a front end's commands into changes of the edit held in AppState and into operations
 * started on TransferEngine. Every change of state goes to the host through changed(), and every
 * refused operation through finished(). Reads arrive through the listeners set in the constructor:
 * takeRead or takeV1Read store the controller's copy and rebase unsent edits on it, then afterRead
 * logs the run and may ask whether to keep those edits. Commands that would replace the
 * controller's set-up first call keepHistory, and restore the edit when the racer declines. start
 * must run before timers tick, and stop undoes it once.
 */
#include "core/engine/Session.h"

#include "core/appstate/DefaultSetUp.h"
#include "core/engine/StartUpState.h"
#include "core/engine/ViewChanges.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsBackup.h"
#include "core/layout/PageFields.h"
#include "core/model/BoostAxis.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/pending/EditRebase.h"
#include "core/state/AppConstants.h"
#include "core/state/Translatable.h"
#include "core/wire/V1Frame.h"

#include <array>
#include <ctime>

namespace tunerhub {
namespace {

// The %1 in these texts is filled through arg(): with the error of the failed write, or, in
// kBackupSavedText, with the backup's data path.
constexpr const char* kNoHistoryText = TUNERHUB_TEXT(
    "Messages", "No copy of the controller's set-up could be kept before it is replaced:\n%1\n\n"
                "Send anyway?");
constexpr const char* kBackupSavedText =
    TUNERHUB_TEXT("Messages", "The controller's settings were saved before the update:\n%1");
constexpr const char* kNoBackupText =
    TUNERHUB_TEXT("Messages", "%1\n\nUpdate the firmware without a backup of the settings?");
constexpr const char* kNoFolderText = TUNERHUB_TEXT("Messages", "No folder for backups is known.");
constexpr const char* kChangedElsewhereText = TUNERHUB_TEXT(
    "Messages", "The controller holds settings other than those last read from it or sent to it: they "
                "may have been changed elsewhere.\n%1\n\nKeep your changes? No shows what the "
                "controller holds.");

constexpr const char* kNoControllerText =
    TUNERHUB_TEXT("Messages", "No controller is connected. The set-up stays here: save it with File > Save, "
                              "and send it once the controller is connected.");

// The pages that clampPage brings within their options whenever the edit takes a whole set-up, in
// takeSetUp and in load.
constexpr std::array kSettingPages{SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                                   SettingsPage::Boost, SettingsPage::Turbo};

// Repacks a set-up into the file contents that the history and backup writers take: the settings
// first, then the boost, brake and throttle curves.
SettingsFileContents contentsOf(const ControllerSetUp& setUp) {
    return {setUp.settings, setUp.curves.boost, setUp.curves.brake, setUp.curves.throttle};
}

} // namespace

// The engine hands a completed read to takeRead or takeV1Read according to the generation, then
// calls afterRead. All three lambdas capture this.
Session::Session(HidDeviceLibrary& library, EngineHost& host) : m_host(host), m_link(library) {
    m_engine.setReadListener([this](const ControllerSetUp& read) { takeRead(read); },
                             [this](const V1Settings& read) { takeV1Read(read); }, [this] { afterRead(); });
}

void Session::start(const std::string& adaptorPath) {
    // The edit and its defaults both start from the factory values, so at first nothing differs
    // from the defaults.
    m_state.settings = factoryDefaults();
    m_state.settingDefaults = factoryDefaults();
    m_state.boostCurve.initialise();
    m_state.brakeCurve.initialise();
    m_state.throttleCurve.initialise();
    // The V1 screen starts with the defaults, and says so with a beep.
    m_state.v1 = v1Defaults();
    enterStartUpState(m_state.connection, m_state.pages);
    m_state.view.progressCaption = Message("Messages", kCaptionRead);
    setV1Status(m_state, m_host, Message("Messages", kV1StatusDefaultOk));
    m_host.changed(Change::Outcome);

    m_link.setAdaptorPath(adaptorPath.empty() ? m_link.listAdaptorPath() : adaptorPath);
    // The tick is set before the timer starts, so the first Reconnect firing already reaches
    // onTimer.
    m_host.clock().setTick([this](TimerId id) { onTimer(id); });
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
    m_started = true;
}

void Session::stop() {
    if (!m_started)
        return;
    // The flag is cleared first, so a second stop() returns at once. The tick is cleared only
    // after every timer has stopped, so the clock keeps no callback into this session.
    m_started = false;
    m_engine.closeAdaptor();
    Clock& clock = m_host.clock();
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect})
        clock.stopTimer(id);
    clock.setTick({});
}

std::vector<FieldDifference> Session::unsent() const {
    return unsentChanges(m_state.controller, m_state.setUp(), m_state.v1);
}

void Session::choose(std::uint32_t EscSettings::*field, std::uint32_t value) {
    // field is a pointer to member, so any EscSettings field is written the same way. Only the two
    // boost speeds trigger the correction: choosing a start speed above the current end raises the
    // end.
    m_state.settings.*field = value;
    // The boost curve's speed axis always runs upwards.
    if (field == &EscSettings::boostStartRpm || field == &EscSettings::boostEndRpm)
        tunerhub::keepBoostEndAboveStart(m_state.settings);
    m_host.changed(Change::Edit);
}

void Session::keepBoostEndAboveStart() {
    // The host hears of an edit only when the helper reports that it moved the end speed.
    if (tunerhub::keepBoostEndAboveStart(m_state.settings))
        m_host.changed(Change::Edit);
}

void Session::chooseV1(std::uint32_t V1Settings::*field, std::uint32_t value) {
    m_state.v1.*field = value;
    m_host.changed(Change::Edit);
}

void Session::curveEdited() {
    m_host.changed(Change::Edit);
}

void Session::takeSetUp(const ControllerSetUp& setUp) {
    // profile and appliedProfile are taken from the edit, not from setUp, so the preset selection
    // survives a read. The host is not told here; each caller does that.
    const std::uint32_t profile = m_state.settings.profile;
    const std::uint32_t appliedProfile = m_state.settings.appliedProfile;
    m_state.settings = setUp.settings;
    m_state.settings.profile = profile;
    m_state.settings.appliedProfile = appliedProfile;
    for (SettingsPage page : kSettingPages)
        clampPage(m_state.settings, page);
    for (CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle}) {
        CurveEditorModel& model = m_state.curve(id);
        model.data() = curveOf(setUp.curves, id);
        // A curve marked custom is taken in the editor's stored form.
        std::uint32_t& type = m_state.settings.*curveTypeField(id);
        // Any nonzero curve type is stored as 1 and the curve goes through loadCurve. A type of 2
        // in setUp, for example, arrives in the edit as 1. A type of 0 keeps its data as read.
        if (type != 0) {
            type = 1;
            model.loadCurve();
        }
    }
}

void Session::load(const SettingsFileContents& contents) {
    // Unlike takeSetUp, all three curves go through loadCurve whatever their type, and the pages
    // are clamped only after that.
    contents.storeFieldsInto(m_state.settings);
    m_state.boostCurve.data() = contents.boost;
    m_state.brakeCurve.data() = contents.brake;
    m_state.throttleCurve.data() = contents.throttle;
    m_state.boostCurve.loadCurve();
    m_state.brakeCurve.loadCurve();
    m_state.throttleCurve.loadCurve();
    for (SettingsPage page : kSettingPages)
        clampPage(m_state.settings, page);
    m_host.changed(Change::SetUp | Change::RunLog | Change::Edit);
}

void Session::replaceEdit(const ControllerSetUp& setUp) {
    // The set-up is taken as it is, with no clamping and no loadCurve. Only the two profile fields
    // stay the edit's.
    const std::uint32_t profile = m_state.settings.profile;
    const std::uint32_t appliedProfile = m_state.settings.appliedProfile;
    m_state.settings = setUp.settings;
    m_state.settings.profile = profile;
    m_state.settings.appliedProfile = appliedProfile;
    m_state.boostCurve.data() = setUp.curves.boost;
    m_state.brakeCurve.data() = setUp.curves.brake;
    m_state.throttleCurve.data() = setUp.curves.throttle;
    m_host.changed(Change::SetUp | Change::RunLog | Change::Edit);
}

void Session::restoreEdit(const ControllerSetUp& setUp, const EscSettings& defaults) {
    // Writes back the settings whole, profile fields included, and tells the host nothing. After a
    // declined keepHistory, the caller's refuse is the only report.
    m_state.settings = setUp.settings;
    m_state.settingDefaults = defaults;
    for (CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle})
        m_state.curve(id).data() = curveOf(setUp.curves, id);
}

void Session::replaceV1Edit(const V1Settings& settings) {
    m_state.v1 = settings;
    m_host.changed(Change::V1Values | Change::Edit);
}

void Session::discardUnsent() {
    // A current controller's copy takes precedence over a first-generation one. With neither
    // known, nothing changes and the host is not told.
    if (const std::optional<ControllerSetUp>& held = m_state.controller.setUp()) {
        takeSetUp(*held);
        m_host.changed(Change::SetUp | Change::RunLog | Change::Edit);
    } else if (const std::optional<V1Settings>& heldV1 = m_state.controller.v1()) {
        m_state.v1 = *heldV1;
        m_host.changed(Change::V1Values | Change::Edit);
    }
}

void Session::takeRead(const ControllerSetUp& read) {
    // Copied before rememberSetUp overwrites the copy, because the comparison below needs the
    // previous one.
    const std::optional<ControllerSetUp> last = m_state.controller.setUp();
    m_state.controller.rememberSetUp(read);
    m_host.changed(Change::ControllerCopy);
    // A document opened without a controller stays in the edit until the racer chooses.
    if (documentMeetsRead(&read, nullptr))
        return;
    const ControllerSetUp edit = m_state.setUp();
    // Unsent edits exist when the edit differs from the previous copy. A racer who changed one
    // value keeps that value, while every value they did not touch takes the new read.
    if (last && !setUpDifferences(*last, edit).empty()) {
        // Nothing the racer has not sent is replaced: marked against what the controller holds
        // now, it goes with the next send.
        takeSetUp(rebaseEdit(edit, *last, read));
        // Only a rebased edit can raise the question, and afterRead asks it once the read has
        // ended.
        m_askAfterRead = changedElsewhere(*last, read);
    } else {
        takeSetUp(read);
    }
    m_host.changed(Change::SetUp | Change::RunLog | Change::Edit);
}

bool Session::changedElsewhere(const ControllerSetUp& last, const ControllerSetUp& read) const {
    // What a send of ours left part-way on the controller is not news to the racer.
    const ControllerSetUp* ours = m_engine.lastSnapshot();
    // A difference counts as ours when the new read equals the last sent snapshot: for a field by
    // its value, for a curve by its points text. The first difference not explained this way
    // returns true. With no snapshot, any difference returns true.
    for (const FieldDifference& changed : setUpDifferences(last, read)) {
        const bool sentByUs =
            ours != nullptr &&
            (changed.field != nullptr
                 ? read.settings.*(changed.field) == ours->settings.*(changed.field)
                 : changed.curve && curvePointsText(curveOf(read.curves, *changed.curve)) ==
                                        curvePointsText(curveOf(ours->curves, *changed.curve)));
        if (!sentByUs)
            return true;
    }
    return false;
}

void Session::takeV1Read(const V1Settings& read) {
    const std::optional<V1Settings> last = m_state.controller.v1();
    m_state.controller.rememberV1(read);
    m_host.changed(Change::ControllerCopy);
    if (documentMeetsRead(nullptr, &read))
        return;
    // The same flow as takeRead for a first-generation controller. Unsent values are rebased. Any
    // changed field that differs from the last sent snapshot sets the flag, and so does any change
    // at all when nothing was sent. This path sets the flag but never clears it.
    if (last && !v1SettingsDifferences(*last, m_state.v1).empty()) {
        m_state.v1 = rebaseV1Edit(m_state.v1, *last, read);
        const V1Settings* ours = m_engine.lastV1Snapshot();
        for (const FieldDifference& changed : v1SettingsDifferences(*last, read))
            if (ours == nullptr || read.*(changed.v1Field) != ours->*(changed.v1Field))
                m_askAfterRead = true;
    } else {
        m_state.v1 = read;
    }
    m_host.changed(Change::V1Values | Change::Edit);
}

void Session::afterRead() {
    // A completed read keeps the run it reports in the run-log history.
    if (m_runLog.readCompleted(m_state))
        m_host.changed(Change::RunHistory);
    // The flag is cleared before the question, so it is asked at most once per read. If the rebase
    // left nothing unsent, nothing is asked.
    if (!m_askAfterRead)
        return;
    m_askAfterRead = false;
    const std::size_t count = unsent().size();
    if (count == 0)
        return;
    // No tick may run behind the question: the read has ended, the next one waits for the answer.
    Clock& clock = m_host.clock();
    clock.stopTimer(TimerId::Transfer);
    const MessageAnswer answer =
        m_host.messageBox(Message("Messages", kChangedElsewhereText).arg(unsentChangesText(count)),
                          Message::plain(kApplicationTitle), MessageIcon::Warning, MessageButtons::YesNo);
    // The transfer timer is restarted with its usual period only after the answer.
    clock.startTimer(TimerId::Transfer, kTransferPeriodMs);
    // No returns the edit to the controller's copy, while Yes keeps the rebased edit.
    if (answer == MessageAnswer::No)
        discardUnsent();
}

bool Session::keepHistory(const ControllerSetUp& sent) {
    const std::optional<ControllerSetUp>& held = m_state.controller.setUp();
    // It returns true, so the send goes on without writing, when no read copy exists or the device
    // is not a current controller.
    if (!held || m_state.connection.deviceKind != DeviceKind::Current)
        return true;
    // A send of what the controller holds already replaces nothing worth keeping.
    if (setUpDifferences(*held, sent).empty())
        return true;
    // Without a backup folder, a result carrying only the folder error is built, so the racer gets
    // the same question as after a failed write.
    const BackupResult kept = m_backupFolder.empty()
                                  ? BackupResult{{}, {}, Message("Messages", kNoFolderText)}
                                  : writeSetUpHistory(m_backupFolder, contentsOf(*held), std::time(nullptr));
    if (kept.ok())
        return true;
    return m_host.messageBox(Message("Messages", kNoHistoryText).arg(kept.error),
                             Message::plain(kApplicationTitle), MessageIcon::Warning,
                             MessageButtons::YesNo) == MessageAnswer::Yes;
}

void Session::refuse(Operation operation, FailureReason reason, const Message& message) {
    // The operation ends here, without the engine, as a failure carrying the reason and the
    // message.
    m_host.finished(OperationResult{operation, false, reason, message});
}

void Session::sendEdit(Operation operation) {
    ConnectionState& connection = m_state.connection;
    // The progress and busy flags are set before the engine is asked. The curves come from
    // setUp(), so they match what the editors show.
    connection.progressPosition = 0;
    connection.transferBusy = true;
    connection.sendStarted = true;
    connection.progressMaximum = kProgressMaximumIdle;
    m_host.changed(Change::Operation);
    m_engine.sendSettings(m_state.settings, m_state.setUp().curves, operation);
}

void Session::send() {
    // The controller check applies only while a document is open. Without one, the engine is asked
    // to send whatever the connection.
    if (m_document.isOpen() && !controllerAnswers()) {
        refuse(Operation::Send, FailureReason::NotConnected, Message("Messages", kNoControllerText));
        return;
    }
    if (!keepHistory(m_state.setUp())) {
        refuse(Operation::Send, FailureReason::Declined);
        return;
    }
    sendEdit(Operation::Send);
}

void Session::sendDefaults() {
    if (m_document.isOpen() && !controllerAnswers()) {
        // With a document and no controller, the defaults only go into the edit. No history is
        // kept and no operation is started or refused.
        loadDefaultSetUp(m_state);
        m_state.settings.appliedProfile = m_state.settings.profile;
        m_host.changed(Change::SetUp | Change::Edit | Change::Outcome);
        return;
    }
    // What the defaults would replace is kept first; a racer who stops there keeps the edit.
    const ControllerSetUp before = m_state.setUp();
    const EscSettings defaultsBefore = m_state.settingDefaults;
    loadDefaultSetUp(m_state);
    if (!keepHistory(m_state.setUp())) {
        // The edit and its defaults go back to what was shown before the defaults were loaded,
        // then the send is refused as declined.
        restoreEdit(before, defaultsBefore);
        refuse(Operation::Send, FailureReason::Declined);
        return;
    }
    // The pages show the defaults, and so does the preset box.
    m_state.settings.appliedProfile = m_state.settings.profile;
    m_host.changed(Change::SetUp | Change::Edit);
    sendEdit(Operation::Send);
}

void Session::resetToDefaults() {
    ConnectionState& connection = m_state.connection;
    switch (connection.deviceKind) {
    // The same steps as sendDefaults, but the status shows sending and the engine's settings send
    // is restarted just after it begins.
    case DeviceKind::Current: {
        const ControllerSetUp before = m_state.setUp();
        const EscSettings defaultsBefore = m_state.settingDefaults;
        loadDefaultSetUp(m_state);
        if (!keepHistory(m_state.setUp())) {
            restoreEdit(before, defaultsBefore);
            refuse(Operation::ResetDefaults, FailureReason::Declined);
            return;
        }
        m_state.settings.appliedProfile = m_state.settings.profile;
        m_host.changed(Change::SetUp | Change::Edit);
        setV1Status(m_state, m_host, Message("Messages", kV1StatusSending));
        sendEdit(Operation::ResetDefaults);
        // The command starts the send a second time: the first pair goes out again, and the
        // operation goes on.
        m_engine.restartSettingsSend();
        return;
    }
    case DeviceKind::V1: {
        // The subtype is kept across the reset, because v1Defaults would overwrite it. The status
        // first reports the defaults with an Outcome change, then shows sending.
        const std::uint32_t subtype = m_state.v1.v1Subtype;
        m_state.v1 = v1Defaults();
        m_state.v1.v1Subtype = subtype;
        setV1Status(m_state, m_host, Message("Messages", kV1StatusDefaultOk));
        m_host.changed(Change::V1Values | Change::Edit | Change::Outcome);
        setV1Status(m_state, m_host, Message("Messages", kV1StatusSending));
        connection.progressPosition = 0;
        connection.transferBusy = true;
        connection.sendStarted = true;
        connection.progressMaximum = kProgressMaximumIdle;
        m_host.changed(Change::Operation);
        m_engine.sendV1Settings(m_state.v1, Operation::ResetDefaults);
        return;
    }
    // With no device the switch falls through to the refusal below.
    case DeviceKind::None:
        break;
    }
    refuse(Operation::ResetDefaults, FailureReason::NotConnected);
}

void Session::applyPreset(std::uint32_t profile) {
    // History is kept only when the chosen preset differs from the one shown. The candidate is the
    // edit with the profile applied, so keepHistory compares what the preset would put on the
    // controller. The edit itself is left to the engine's applyPreset.
    if (profile != presetShown(m_state.settings)) {
        ControllerSetUp preset = m_state.setUp();
        preset.settings.profile = profile;
        applyProfile(preset.settings);
        if (!keepHistory(preset)) {
            refuse(Operation::ApplyPreset, FailureReason::Declined);
            return;
        }
    }
    m_engine.applyPreset(profile);
}

void Session::read() {
    ConnectionState& connection = m_state.connection;
    // The curve editor is closed and the first read is marked pending on both paths.
    m_state.pages.curveEditorOpen = 0;
    connection.firstReadPending = true;
    connection.progressPosition = 0;
    if (connection.linkType == LinkType::HidAdaptor) {
        m_engine.read();
    } else {
        // Nothing can be read without the adaptor; the window stays up until a later transfer ends.
        showProgress(m_state, m_host, false);
        connection.progressMaximum = kProgressMaximumIdle;
        connection.transferBusy = true;
        // progressPosition is 0 here, so the percentage shown is 0. The progress window is hidden
        // and shown again around the reset, before the refusal ends the operation.
        setProgressPercent(m_state, m_host,
                           static_cast<int>(connection.progressPosition * 100 / connection.progressMaximum));
        showProgress(m_state, m_host, true);
        m_host.changed(Change::Operation);
        refuse(Operation::Read, FailureReason::NotConnected);
    }
    // The V1 status says reading on both paths, even after a refusal.
    setV1Status(m_state, m_host, Message("Messages", kV1StatusReading));
}

void Session::sendV1() {
    ConnectionState& connection = m_state.connection;
    connection.progressPosition = 0;
    connection.sendStarted = true;
    connection.progressMaximum = kProgressMaximumIdle;
    if (connection.linkType == LinkType::HidAdaptor) {
        // Through the adaptor, the engine sends and reports the end. The status is set again once
        // sendV1Settings returns.
        setV1Status(m_state, m_host, Message("Messages", kV1StatusSending));
        m_engine.sendV1Settings(m_state.v1);
        setV1Status(m_state, m_host, Message("Messages", kV1StatusSending));
        return;
    }
    showProgress(m_state, m_host, false);
    connection.transferBusy = true;
    setProgressPercent(m_state, m_host,
                       static_cast<int>(connection.progressPosition * 100 / connection.progressMaximum));
    showProgress(m_state, m_host, true);
    m_host.changed(Change::Operation);
    // The serial way would start with the frame's first pair, the running mode.
    const std::vector<std::uint8_t> frame = buildV1Frame(m_state.v1);
    m_serial.serialPairSend(frame[0], frame[1]);
    setV1Status(m_state, m_host, Message("Messages", kV1StatusSending));
    // Without the adaptor, the operation ends refused as not connected, after the first pair has
    // gone to the serial fallback.
    refuse(Operation::SendV1, FailureReason::NotConnected);
}

void Session::update(const std::filesystem::path& path, bool backup) {
    const ConnectionState& connection = m_state.connection;
    // LCD box mode decides which device is updated, and so which operation the result names.
    const Operation operation = connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
    if (const std::optional<Message> blocker = updateBlocker(connection, operation)) {
        refuse(operation, FailureReason::NotConnected, *blocker);
        return;
    }
    // The image is checked against the firmware kind the connection takes before any backup, so a
    // wrong file ends the operation without a question.
    const CheckedFirmware checked = loadCheckedFirmware(firmwareKindFor(connection), path);
    if (!checked.image) {
        refuse(operation, FailureReason::WrongImage, firmwareRefusedText(checked.error));
        return;
    }
    // Saved once the image is known to be good, just before the update starts: what the
    // controller holds, under the version it reported.
    if (backup && backupBeforeUpdate(connection)) {
        // Without a read copy, the edit is what gets saved.
        const ControllerSetUp held = m_state.controller.setUp().value_or(m_state.setUp());
        const BackupResult saved = m_backupFolder.empty()
                                       ? BackupResult{{}, {}, Message("Messages", kNoFolderText)}
                                       : writeSettingsBackup(m_backupFolder, contentsOf(held),
                                                             m_state.view.softwareText, std::time(nullptr));
        // A saved backup is reported with its data path and the update goes on. After a failed
        // one, the update goes on only on Yes.
        if (saved.ok()) {
            m_host.messageBox(Message("Messages", kBackupSavedText).arg(saved.dataPath.string()),
                              Message::plain(kApplicationTitle), MessageIcon::None, MessageButtons::Ok);
        } else if (m_host.messageBox(Message("Messages", kNoBackupText).arg(saved.error),
                                     Message::plain(kApplicationTitle), MessageIcon::Warning,
                                     MessageButtons::YesNo) != MessageAnswer::Yes) {
            refuse(operation, FailureReason::Declined);
            return;
        }
    }
    m_engine.updateFirmware(operation, *checked.image);
}

bool Session::enterLcdBoxMode() {
    ConnectionState& connection = m_state.connection;
    // The mode is taken only while the adaptor is present and no controller answers. deviceKind
    // becomes Current, while lcdBoxMode keeps reads out of the run log and makes update() name
    // UpdateLcdBox.
    if (!connection.adaptorState || connection.escState)
        return false;
    connection.lcdBoxMode = true;
    connection.deviceKind = DeviceKind::Current;
    connection.escLabelText = "LCD";
    return true;
}

bool Session::leaveLcdBoxMode() {
    ConnectionState& connection = m_state.connection;
    // Leaving needs an answering controller and the mode on. deviceKind stays as it is; only the
    // flag and the label change.
    if (!connection.escState || !connection.lcdBoxMode)
        return false;
    connection.lcdBoxMode = false;
    connection.escLabelText = "ESC";
    return true;
}

} // namespace tunerhub

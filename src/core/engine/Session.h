#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/engine/EngineHost.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/RunLogKeeper.h"
#include "core/engine/SetUpDocument.h"
#include "core/engine/TransferEngine.h"
#include "core/engine/UnopenedSerialPort.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/pending/SetUpDifference.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tunerhub {

// One per front end: the window, the command line, a test rig, the benchmark. It owns the
// program's state, the link to the adaptor and the engine, and is the only way to them: a front
// end reads the state, writes the racer's choices into the edit, starts operations here and
// learns of what happened through its host.
//
// The edit is the racer's working set-up: the settings, the three curves and a first-generation
// controller's values, as the pages, the curve editors and the V1 screen show them. The
// controller's copy is what the controller holds: the set-up last read, or the snapshot last sent.
// What the edit holds and the copy does not is unsent.
class Session {
public:
    // Makes the parts; nothing of the host is used until start().
    Session(HidDeviceLibrary& library, EngineHost& host);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program's start: the factory settings from the descriptor tables, straight curves, a
    // first-generation controller's defaults, the start-up connection state, the adaptor at
    // `adaptorPath` (or the one listed now), and the reconnect timer running on the host's clock.
    void start(const std::string& adaptorPath = {});
    // The reconnect timer's first try, made now rather than one period after start(): for a front
    // end with nothing to show before the adaptor answers (the command line). A failed try leaves
    // the timer to try again.
    void tryAdaptorNow() { m_engine.onTimer(TimerId::Reconnect); }
    // The end: no timer runs or ticks any more and the adaptor is closed.
    void stop();

    // Where the set-up history and the update backups are kept. Without a folder, no copy can be
    // kept, and a send that would keep one asks first.
    void setBackupFolder(std::filesystem::path folder) { m_backupFolder = std::move(folder); }
    const std::filesystem::path& backupFolder() const { return m_backupFolder; }

    // What a timer firing runs.
    void onTimer(TimerId id) { m_engine.onTimer(id); }
    // Device notifications go here.
    DeviceChangeHandler& deviceChanges() { return m_engine.deviceChanges(); }
    // How the link tells the user to fix a refused adaptor, and where it hears of devices.
    void setAccessFix(AccessDiagnosis::Fix fix) { m_link.setAccessFix(std::move(fix)); }
    // One program at a time talks to an adaptor (see `HidLink::setAdaptorLock`).
    void setAdaptorLock(AdaptorLock* lock, bool told = true) { m_link.setAdaptorLock(lock, told); }
    // Who holds the adaptor, when the last open try found another program holding it.
    const std::optional<std::string>& adaptorHeldElsewhere() const { return m_link.heldElsewhere(); }
    bool registerAdaptorNotification(DeviceNotificationSource& source) {
        return m_link.registerAdaptorNotification(source);
    }
    // The adaptor the session opens, by its device path.
    const std::string& adaptorPath() const { return m_link.adaptorPath(); }

    const AppState& state() const { return m_state; }
    // What the controller holds: the last completed read or send.
    const ControllerCopy& controller() const { return m_state.controller; }
    // The racer's set-up as it stands.
    ControllerSetUp edit() const { return m_state.setUp(); }
    // What the edit holds and the controller does not; nothing while the controller is unknown.
    std::vector<FieldDifference> unsent() const;
    // The operation running, if any.
    std::optional<Operation> operation() const { return m_engine.operation(); }

    // The racer's choices, written into the edit the moment they are made.
    void choose(std::uint32_t EscSettings::*field, std::uint32_t value);
    void chooseV1(std::uint32_t V1Settings::*field, std::uint32_t value);
    // The boost curve's speed axis runs upwards: the edit's end speed is raised above its start
    // speed (choosing either of them does this too).
    void keepBoostEndAboveStart();
    // The curve models work on the edit's curves; a page or an editor that changed one through
    // its model says so here.
    CurveEditorModel& curve(CurveId id) { return m_state.curve(id); }
    void curveEdited();
    // Which page is chosen and whether a curve editor covers it.
    PageState& pages() { return m_state.pages; }
    // A set-up from a settings file or the history: the edit takes it as an import does, the run
    // log included; nothing is sent.
    void load(const SettingsFileContents& contents);
    // The edit becomes `setUp` exactly as it is (the command line's set-up to send).
    void replaceEdit(const ControllerSetUp& setUp);
    void replaceV1Edit(const V1Settings& settings);
    // The edit goes back to what the controller holds.
    void discardUnsent();

    // The set-up document: a file opened or made into the edit, changed, saved and sent later,
    // with or without a controller.
    const SetUpDocument& document() const { return m_document; }
    // Opens a settings file of either generation into the edit, nothing sent. A file that is
    // refused (or that the connected controller could not take) changes nothing: the error says
    // why; empty on success.
    Message openDocument(const std::filesystem::path& path);
    // A new set-up: the factory settings and straight curves, or `preset` over them.
    void newDocument(std::optional<std::uint32_t> preset = std::nullopt);
    // Saves the edit as the document at `path`, or at its own path when `path` is empty: a current
    // set-up as NAME.DATA with its readable copy NAME.json (the notes in it), a first-generation
    // one as NAME.json. Without a document open, the edit becomes one. The error says why nothing
    // (or not all) was written; empty on success.
    Message saveDocument(const std::filesystem::path& path = {});
    // Where saveDocument(path) writes: the files that may be replaced.
    ExportFiles documentFiles(const std::filesystem::path& path) const;
    void setDocumentNotes(const SetUpNotes& notes);
    void closeDocument();
    // What the title's modified mark means: changes not sent while a controller answers (or no
    // document is open), otherwise changes not saved to the document's file.
    bool editModified() const;
    // Whether a controller answers that APPLY and DEFAULT can reach.
    bool controllerAnswers() const { return m_state.connection.connected(); }
    // The racer answered what the controller found: the question is not asked again.
    void settleDocumentMeeting();
    // "Use the controller's": the edit takes what the controller holds; the document is closed,
    // its file as it was.
    void useControllerSetUp();

    // The operations; each ends exactly once in the host's finished(). Those that replace the
    // controller's set-up keep the set-up history first, and ask before sending when no copy
    // could be kept.
    // Read Settings: the controller's settings anew (a current controller's on its next poll
    // answer). What the racer has not sent stays in the edit.
    void read();
    // APPLY: the edit as it is now goes to the controller. With a document open and no controller,
    // it is refused and says how the set-up is kept.
    void send();
    // DEFAULT: the factory settings and straight curves into the edit, and sent. With a document
    // open and no controller to send to, they only go into the edit.
    void sendDefaults();
    // Send Settings: a first-generation controller's values.
    void sendV1();
    // A preset: the edit takes its values and the next tick sends them to a connected controller.
    void applyPreset(std::uint32_t profile);
    // Reset Default, for either generation: the factory settings into the edit, and sent.
    void resetToDefaults();
    // A firmware update from the image at `path`: refused unless the device it is for is there
    // and the file is of the kind it takes; a read controller's settings are saved first (unless
    // `backup` is false; when they cannot be, the racer is asked).
    void update(const std::filesystem::path& path, bool backup = true);
    // The kind of image an update now takes.
    FirmwareKind firmwareKind() const { return firmwareKindFor(m_state.connection); }
    // Whether an update goes through the adaptor; without it, only the serial fallback is left.
    bool updatesThroughAdaptor() const { return m_state.connection.linkType == LinkType::HidAdaptor; }
    // UPDATE without the adaptor: the serial fallback's one attempt.
    void serialUpdateAttempt() { m_serial.serialUpdateAttempt(); }

    // The user says an LCD programme box is behind the adaptor. Taken only while the adaptor
    // answers and no controller does; false otherwise. The front end shows the mode itself.
    bool enterLcdBoxMode();
    // Back from the LCD programme box to the controller that answers; false when none does or the
    // box mode is not on. The front end shows the mode itself.
    bool leaveLcdBoxMode();

    // The run-log history: every completed read of a current controller adds its run, once
    // keepRunLogIn() has named the file (none is kept before, as in tests).
    void keepRunLogIn(const std::filesystem::path& file, RunLogKeeper::Now now = {}) {
        m_runLog.keepIn(file, std::move(now));
    }
    const RunLogKeeper& runLog() const { return m_runLog; }

private:
    // Test rigs drive the engine and the link beneath the session directly.
    friend struct SessionRigAccess;

    // The edit takes a set-up the way a read shows it: every value within its options, a custom
    // curve in its stored form.
    void takeSetUp(const ControllerSetUp& setUp);
    void takeRead(const ControllerSetUp& read);
    // The edit and the defaults exactly as they were before a command that did not go on.
    void restoreEdit(const ControllerSetUp& setUp, const EscSettings& defaults);
    void takeV1Read(const V1Settings& read);
    // Whether the controller holds what neither the last copy nor a send of ours put there.
    bool changedElsewhere(const ControllerSetUp& last, const ControllerSetUp& read) const;
    void afterRead();
    // Keeps what the controller holds in the history before `sent` replaces it; nothing when the
    // two are the same. False when no copy could be kept and the racer does not want to go on.
    bool keepHistory(const ControllerSetUp& sent);
    // An operation refused before the engine was asked: it ends here.
    void refuse(Operation operation, FailureReason reason, const Message& message = {});
    // A send of the edit as it is now, for `operation`.
    void sendEdit(Operation operation);
    // The first controller read after a document was opened without one: whether the document
    // is kept in the edit (it differs, or is of the other generation).
    bool documentMeetsRead(const ControllerSetUp* read, const V1Settings* readV1);

    EngineHost& m_host;
    AppState m_state;
    HidLink m_link;
    TransferEngine m_engine{m_state, m_link, m_host};
    UnopenedSerialPort m_serial{m_state, m_host};
    std::filesystem::path m_backupFolder;
    RunLogKeeper m_runLog;
    SetUpDocument m_document;
    bool m_started = false;
    bool m_askAfterRead = false; // a read found the controller changed while edits were unsent
};

} // namespace tunerhub

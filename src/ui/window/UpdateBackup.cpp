// The settings backup taken before a firmware update replaces a controller's firmware, and the
// set-up history kept before a send replaces the controller's set-up.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/TransferEngine.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsBackup.h"
#include "core/state/Translatable.h"
#include "ui/firmware/FirmwarePage.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tunerhub {

// Returns whether the update may go on. It is true when no backup is needed or the backup was
// written; otherwise it is the racer's Yes to updating without one.
bool MainWindow::backUpBeforeUpdate() {
    if (!backupBeforeUpdate(m_state.connection))
        return true;
    // The backup takes the settings and curves held in the app state, not the controller's copy
    // that keepSetUpHistory uses.
    SettingsFileContents contents;
    contents.settings = m_state.settings;
    contents.boost = m_state.boostCurve.data();
    contents.brake = m_state.brakeCurve.data();
    contents.throttle = m_state.throttleCurve.data();
    const BackupResult backup =
        writeSettingsBackup(backupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), contents,
                            firmwarePage()->softwareText().toStdString(), std::time(nullptr));
    if (backup.ok()) {
        messageBox(fillIn(QT_TRANSLATE_NOOP("Messages",
                                            "The controller's settings were saved before the update:\n%1"),
                          {backup.dataPath.string()}),
                   kApplicationTitle, MessageIcon::None, MessageButtons::Ok);
        return true;
    }
    return messageBox(fillIn(QT_TRANSLATE_NOOP("Messages",
                                               "%1\n\nUpdate the firmware without a backup of the settings?"),
                             {backup.error}),
                      kApplicationTitle, MessageIcon::Warning, MessageButtons::YesNo) == MessageAnswer::Yes;
}

// Writes the set-up the controller holds into the history before a send replaces it. This happens
// only when that set-up is known and the device kind is Current.
void MainWindow::keepSetUpHistory(bool onlyIfChanged) {
    const std::optional<ControllerSetUp>& held = m_state.controller.setUp();
    if (!held || m_state.connection.deviceKind != DeviceKind::Current)
        return;
    // With onlyIfChanged, nothing is kept when the edited set-up equals what the controller holds,
    // so an unchanged resend adds no copy.
    if (onlyIfChanged && *held == m_state.setUp())
        return;
    SettingsFileContents contents;
    contents.settings = held->settings;
    contents.boost = held->curves.boost;
    contents.brake = held->curves.brake;
    contents.throttle = held->curves.throttle;
    const BackupResult kept = writeSetUpHistory(
        backupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), contents, std::time(nullptr));
    // The send goes on: the history is a convenience, and the racer is at the track.
    if (!kept.ok())
        std::fprintf(stderr, "tunerhub: the set-up history was not kept: %s\n", kept.error.c_str());
}

} // namespace tunerhub

// The commands that work on the settings as a whole: Reset Default, and export and import of
// .DATA files (each export also leaves a readable NAME.json beside the file, and the import takes
// either).

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsImport.h"
#include "core/files/SettingsJson.h"
#include "core/present/ViewRules.h"
#include "core/state/AppConstants.h"

#include <QFile>

#include <filesystem>

namespace tunerhub {
namespace {

const std::string kSaveAsCaption = QT_TRANSLATE_NOOP("Messages", "Save as...");

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

void MainWindow::onResetDefault() {
    if (isBusy())
        return;
    const DeviceKind kind = m_state.connection.deviceKind;
    const QString replaced = tr("Reset Default replaces them with the factory settings and sends those.");
    if (kind == DeviceKind::Current) {
        const std::uint32_t current = m_state.pages.currentPage;
        // Only once a page has been chosen; page and command numbers run from 1 to 9.
        if (current < Page::Firmware || current > Command::Default)
            return;
        if (!mayDropUnsent(replaced))
            return;
        clearHelpBoxes();
        updatePageView(current);
    } else if (kind == DeviceKind::V1) {
        if (!mayDropUnsent(replaced))
            return;
    } else {
        return;
    }
    pushWindowData();
    // The session loads the factory settings into the edit and sends them, for either generation.
    m_session->resetToDefaults();
    if (kind == DeviceKind::Current) {
        showDefaultsOnPages();
        showIndicators(false);
        clearHelpBoxes();
        updatePageView(m_state.pages.currentPage);
        pushWindowData();
        collectPages();
    }
    pushWindowData();
}

void MainWindow::onExportEscData() {
    if (isBusy() || editedKind(m_state.connection, m_session->document().kind()) != DeviceKind::Current)
        return;
    const std::optional<QString> chosen = chooseSettingsFile(true);
    if (!chosen)
        return;
    const ExportFiles files = exportFiles(localPath(*chosen));
    const Message question = replaceQuestion(filesAnExportWouldReplace(files));
    if (!question.empty() && messageBox(question, Message("Messages", kSaveAsCaption.c_str()),
                                        MessageIcon::None, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    pushWindowData();
    collectPages();
    // The racer's set-up as it stands, sent or not.
    const ControllerSetUp edit = m_session->edit();
    SettingsFileContents contents;
    contents.settings = edit.settings;
    contents.boost = edit.curves.boost;
    contents.brake = edit.curves.brake;
    contents.throttle = edit.curves.throttle;

    // Written beside the target and renamed over it: a failure leaves any older file as it was.
    FileWriteResult written =
        writeSettingsFile(files.data, contents.settings, contents.boost, contents.brake, contents.throttle);
    if (written.ok())
        written = writeSettingsJson(files.json, contents);
    if (!written.ok())
        messageBox(written.error, Message::plain(windowTitle().toStdString()), MessageIcon::Warning,
                   MessageButtons::Ok);
    pushWindowData();
}

void MainWindow::onImportEscData() {
    if (isBusy() || editedKind(m_state.connection, m_session->document().kind()) != DeviceKind::Current)
        return;
    if (!mayDropUnsent(tr("The imported file replaces them on the pages.")))
        return;
    const std::optional<QString> chosen = chooseSettingsFile(false);
    if (!chosen)
        return;
    // Every check runs before anything is stored, so a refused file changes nothing.
    const SettingsImportResult read = readSettingsForImport(localPath(*chosen));
    if (!read.ok()) {
        messageBox(read.error, Message("Messages", kImportErrorCaption), MessageIcon::None,
                   MessageButtons::OkCancel);
        return;
    }
    loadIntoPages(*read.contents);
}

void MainWindow::loadIntoPages(const SettingsFileContents& contents) {
    m_session->load(contents);
    pushWindowData();
}

} // namespace tunerhub

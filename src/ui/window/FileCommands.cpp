// The commands that work on the settings as a whole: Reset Default, and export and import of
// .DATA files (each export also leaves a readable NAME.json beside the file, and the import takes
// either).

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/appstate/DefaultSetUp.h"
#include "core/device/HidLink.h"
#include "core/engine/TransferEngine.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsImport.h"
#include "core/files/SettingsJson.h"
#include "core/layout/PageFields.h"
#include "core/model/SettingsModel.h"
#include "core/state/AppConstants.h"
#include "ui/v1/V1Screen.h"

#include <QFile>

#include <filesystem>

namespace tunerhub {
namespace {

const std::string kSaveAsCaption = QT_TRANSLATE_NOOP("Messages", "Save as...");
const QString kSendingStatus = QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Esc Sending......"));

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

void MainWindow::onResetDefault() {
    ConnectionState& connection = m_state.connection;
    if (isBusy())
        return;
    const DeviceKind kind = connection.deviceKind;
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
        loadDefaultSetUp(m_state);
        showSettingsOnPages(false);
        connection.progressPosition = 0;
        connection.progressMaximum = kProgressMaximumIdle;
        m_link->drainInput();
    } else if (kind == DeviceKind::V1) {
        if (!mayDropUnsent(replaced))
            return;
        v1Screen()->loadV1Defaults();
    } else {
        return;
    }
    connection.progressPosition = 0;
    connection.progressMaximum = kProgressMaximumIdle;

    v1Screen()->collectV1Settings();
    v1Screen()->setStatus(kSendingStatus);
    pushWindowData();
    if (kind == DeviceKind::V1) {
        m_engine->sendV1Settings(m_state.v1);
    } else {
        keepSetUpHistory(true);
        m_engine->sendSettings(m_state.settings, m_state.curves(), Operation::ResetDefaults);
    }
    v1Screen()->setStatus(kSendingStatus);

    if (kind == DeviceKind::Current) {
        showIndicators(false);
        clearHelpBoxes();
        updatePageView(m_state.pages.currentPage);
        pushWindowData();
        collectPagesAndCurves();
    }
    // The second start begins the send anew, now with the busy flag up.
    startSend();
}

void MainWindow::onExportEscData() {
    if (isBusy() || m_state.connection.deviceKind != DeviceKind::Current)
        return;
    const std::optional<QString> chosen = chooseSettingsFile(true);
    if (!chosen)
        return;
    const ExportFiles files = exportFiles(localPath(*chosen));
    const std::string question = replaceQuestion(filesAnExportWouldReplace(files));
    if (!question.empty() &&
        messageBox(question, kSaveAsCaption, MessageIcon::None, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    pushWindowData();
    collectPagesAndCurves();
    SettingsFileContents contents;
    contents.settings = m_state.settings;
    contents.boost = m_state.boostCurve.data();
    contents.brake = m_state.brakeCurve.data();
    contents.throttle = m_state.throttleCurve.data();

    // Written beside the target and renamed over it: a failure leaves any older file as it was.
    FileWriteResult written =
        writeSettingsFile(files.data, contents.settings, contents.boost, contents.brake, contents.throttle);
    if (written.ok())
        written = writeSettingsJson(files.json, contents);
    if (!written.ok())
        messageBox(written.error, windowTitle().toStdString(), MessageIcon::Warning, MessageButtons::Ok);
    pushWindowData();
}

void MainWindow::onImportEscData() {
    if (isBusy() || m_state.connection.deviceKind != DeviceKind::Current)
        return;
    if (!mayDropUnsent(tr("The imported file replaces them on the pages.")))
        return;
    const std::optional<QString> chosen = chooseSettingsFile(false);
    if (!chosen)
        return;
    // Every check runs before anything is stored, so a refused file changes nothing.
    const SettingsImportResult read = readSettingsForImport(localPath(*chosen));
    if (!read.ok()) {
        messageBox(read.error, kImportErrorCaption, MessageIcon::None, MessageButtons::OkCancel);
        return;
    }
    loadIntoPages(*read.contents);
}

void MainWindow::loadIntoPages(const SettingsFileContents& contents) {
    contents.storeFieldsInto(m_state.settings);
    m_state.boostCurve.data() = contents.boost;
    m_state.brakeCurve.data() = contents.brake;
    m_state.throttleCurve.data() = contents.throttle;

    m_state.boostCurve.loadCurve();
    m_state.brakeCurve.loadCurve();
    m_state.throttleCurve.loadCurve();
    showSettingsOnPages(true);
    pushWindowData();
}

} // namespace tunerhub

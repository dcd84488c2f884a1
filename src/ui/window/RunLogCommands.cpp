// The run-log history in the window: the Data page's chart, File > Run Log... and the export.

#include "ui/window/MainWindow.h"

#include "core/engine/Session.h"
#include "core/files/RunLogHistory.h"
#include "ui/pages/RunLogPage.h"
#include "ui/window/RunLogDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace tunerhub {
namespace {

// The export dialog starts where the last export went.
const QString kLastRunLogFolderKey = QStringLiteral("runLog/lastFolder");

} // namespace

void MainWindow::keepRunLog() {
    m_session->keepRunLogIn(runLogFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    showRunHistory();
}

void MainWindow::showRunHistory() {
    const std::vector<RunLogEntry>& entries = m_session->runLog().entries();
    // The Data page, once made, shows the history from then on (see makeSettingsPage).
    if (auto* page = static_cast<RunLogPage*>(madeSettingsPage(Page::Data))) {
        page->showRunHistory(entries);
        page->exportButton()->setEnabled(!entries.empty());
    }
    if (m_runLogDialog)
        m_runLogDialog->showRunHistory(entries);
    // Never in the way at the track: a damaged line or a history that could not be written is told
    // where the program's other notes go.
    for (const std::string& warning : m_session->runLog().warnings())
        std::fprintf(stderr, "tunerhub: run log: %s\n", warning.c_str());
}

void MainWindow::onRunLog() {
    if (!m_runLogDialog) {
        m_runLogDialog = new RunLogDialog(this);
        m_runLogDialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_runLogDialog, &RunLogDialog::exportRunLogRequested, this, &MainWindow::onExportRunLog);
        m_runLogDialog->showRunHistory(m_session->runLog().entries());
    }
    m_runLogDialog->show();
    m_runLogDialog->raise();
    m_runLogDialog->activateWindow();
}

void MainWindow::onExportRunLog() {
    QFileDialog dialog(this, tr("Export Run Log"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The question comes below, under the name really written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({tr("CSV files (*.csv)")});
    QSettings settings;
    const QString lastFolder = settings.value(kLastRunLogFolderKey).toString();
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
        dialog.setDirectory(lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().front();
    settings.setValue(kLastRunLogFolderKey, QFileInfo(chosen).absolutePath());

    const std::filesystem::path target = csvExportPath(QFile::encodeName(chosen).toStdString());
    const Message question = runLogExportQuestion(target);
    if (!question.empty() && messageBox(question, Message::plain(tr("Export Run Log").toStdString()),
                                        MessageIcon::None, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const FileWriteResult written = exportRunLog(target, m_session->runLog().entries());
    if (!written.ok())
        messageBox(written.error, Message::plain(windowTitle().toStdString()), MessageIcon::Warning,
                   MessageButtons::Ok);
}

} // namespace tunerhub

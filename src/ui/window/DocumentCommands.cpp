// The set-up document in the window: File > New Set-up, Open Set-up..., Save, Save As..., Set-up
// Notes... and the recent set-ups; the title that names the document; and the question when a
// controller read while a document is open holds another set-up.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/files/SettingsExport.h"
#include "core/model/ParameterTable.h"
#include "core/model/PresetProfiles.h"
#include "core/present/ViewRules.h"
#include "core/state/AppConstants.h"
#include "ui/kit/CoreText.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CompareDialog.h"
#include "ui/window/CompareNotes.h"
#include "ui/window/RecentSetUps.h"
#include "ui/window/SetUpNotesDialog.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tunerhub {
namespace {

// QFile::encodeName turns the name into the local file-name encoding, so a name with non-ASCII
// letters reaches the session as the file system spells it. shownPath below is its reverse.
std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// This turns a path the session holds back into the QString form the file dialogs give, so the
// recent list stores one form for both.
QString shownPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

// The title shows the document's name, the modified mark and the program when a document is open,
// and only the program otherwise.
void MainWindow::showDocument() {
    const SetUpDocument& document = m_session->document();
    const QString program = QString::fromUtf8(kApplicationTitle);
    // The program is named once; "[*]" is where the modified mark shows.
    setWindowTitle(document.isOpen()
                       ? coreText("Messages", document.name()) + QStringLiteral("[*] \u2014 ") + program
                       : program + QStringLiteral("[*]"));
    // The mark follows the session's editModified, not document.modified, which is what
    // mayDropUnsaved checks.
    setWindowModified(m_session->editModified());
    // Notes are off for V1 documents; onSetUpNotes refuses them too.
    m_menu.setUpNotes->setEnabled(document.isOpen() && !document.isV1());
    // m_meetingAsked keeps a second question from being queued while one waits;
    // askAboutDocumentMeeting clears it when it runs.
    if (document.meeting() != DocumentMeeting::None && !m_meetingAsked) {
        m_meetingAsked = true;
        // Asked once the read that found the controller has ended.
        QTimer::singleShot(0, this, &MainWindow::askAboutDocumentMeeting);
    }
}

// Returns true when no open document has unsaved changes, on Discard, or when Save really saved.
// It returns false on Cancel or Escape. consequence says what would replace the document.
bool MainWindow::mayDropUnsaved(const QString& consequence) {
    const SetUpDocument& document = m_session->document();
    if (!document.isOpen() || !document.modified(m_state))
        return true;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                    tr("%1 has changes not saved to the file.").arg(coreText("Messages", document.name())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(consequence);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        onSaveSetUp();
        // Save may open Save As, which the user can cancel, or it may fail with a message.
        // Checking modified again tells whether the file was written.
        return !m_session->document().modified(m_state);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::onNewSetUp() {
    // Refused while a transfer runs or a curve editor is open; onOpenSetUp and the recent-list
    // entries check the same.
    if (transferRunning(m_state.connection) || m_state.pages.curveEditorOpen != 0)
        return;
    if (!mayDropUnsaved(tr("A new set-up replaces it on the pages.")) ||
        !mayDropUnsent(tr("A new set-up replaces them on the pages.")))
        return;
    // Factory settings sit at list index 0 and preset n at index n+1.
    QStringList choices{tr("Factory settings")};
    const FieldDescriptor& presets = profileDescriptor();
    for (std::uint32_t preset = 0; preset < kProfileCount; ++preset)
        choices << coreText("Options", presets.options[preset]);
    bool chosen = false;
    const QString choice =
        QInputDialog::getItem(this, tr("New Set-up"), tr("Start from:"), choices, 0, false, &chosen);
    if (!chosen)
        return;
    const auto index = choices.indexOf(choice);
    // For example, picking the third entry gives index 2, and the document starts from preset 1.
    // Index 0 passes nullopt, which means factory settings.
    m_session->newDocument(index > 0 ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(index - 1))
                                     : std::nullopt);
    showDocumentPages();
}

void MainWindow::onOpenSetUp() {
    if (transferRunning(m_state.connection) || m_state.pages.curveEditorOpen != 0)
        return;
    const std::optional<QString> chosen = chooseSettingsFile(false);
    if (chosen)
        openSetUpFile(*chosen);
}

// The recent-list entries call this directly, so it asks about unsaved and unsent changes itself.
// It returns true only when the file was opened.
bool MainWindow::openSetUpFile(const QString& path) {
    if (!mayDropUnsaved(tr("The file opened replaces it on the pages.")) ||
        !mayDropUnsent(tr("The file opened replaces them on the pages.")))
        return false;
    // Every check runs before anything is taken, so a refused file leaves the pages as they were.
    const Message error = m_session->openDocument(localPath(path));
    if (!error.empty()) {
        messageBox(error, Message::plain(tr("Open Set-up").toStdString()), MessageIcon::Warning,
                   MessageButtons::Ok);
        return false;
    }
    // Only a file that opened goes into the recent list, under the path as given.
    rememberRecentSetUp(path);
    showDocumentPages();
    return true;
}

void MainWindow::showDocumentPages() {
    showSettingsOnPages(true);
    // When either the document or the connected controller is V1, the skin is marked for reload
    // and the view refreshed. The V1 screen appears only when the edited kind is V1.
    if (m_session->document().isV1() || m_state.connection.deviceKind == DeviceKind::V1) {
        m_skinReloadPending = true;
        updatePageView(Page::RefreshOnly);
        if (editedKind(m_state.connection, m_session->document().kind()) == DeviceKind::V1)
            showV1Screen();
        return;
    }
    hideV1Screens();
    PageState& pages = m_session->pages();
    // The General page, unless a settings page is shown already.
    if (pages.currentPage < Page::General || pages.currentPage > Page::Data || !m_pageButtonPressed) {
        pages.currentPage = Page::General;
        pages.previousPage = Page::NoPrevious;
        onSettingsPageClicked(Page::General);
    }
    showSettingsOnPages(true);
    refreshUnsentMarks();
}

void MainWindow::onSaveSetUp() {
    if (transferRunning(m_state.connection))
        return;
    // A document never saved, such as a new set-up, has no path yet, so Save acts as Save As.
    if (m_session->document().path().empty()) {
        saveSetUpUnderNewName();
        return;
    }
    // The document's own files are what Save writes: no question.
    saveSetUpTo(QString());
}

void MainWindow::onSaveSetUpAs() {
    if (!transferRunning(m_state.connection))
        saveSetUpUnderNewName();
}

// Returns false when the dialog is cancelled or the user declines to replace files. Otherwise it
// returns the result of saveSetUpTo.
bool MainWindow::saveSetUpUnderNewName() {
    const std::optional<QString> chosen = chooseSettingsFile(true);
    if (!chosen)
        return false;
    // One chosen name stands for a data file and a JSON file. Each one that is non-empty and would
    // overwrite something goes into a single question.
    const ExportFiles files = m_session->documentFiles(localPath(*chosen));
    std::vector<std::filesystem::path> replaced;
    for (const std::filesystem::path& path : {files.data, files.json})
        if (!path.empty() && replacesSomething(path))
            replaced.push_back(path);
    // An empty question means nothing would be overwritten, so the save goes ahead without asking.
    const Message question = replaceQuestion(replaced);
    if (!question.empty() && messageBox(question, Message::plain(tr("Save as...").toStdString()),
                                        MessageIcon::None, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    return saveSetUpTo(*chosen);
}

bool MainWindow::saveSetUpTo(const QString& path) {
    // A value box being typed in hands its value over first.
    collectPages();
    // An empty path tells the session to write to the document's own path.
    const Message error = m_session->saveDocument(path.isEmpty() ? std::filesystem::path() : localPath(path));
    if (!error.empty()) {
        messageBox(error, Message::plain(tr("Save Set-up").toStdString()), MessageIcon::Warning,
                   MessageButtons::Ok);
        return false;
    }
    // The recent entry uses the path the session holds after saving, so Save and Save As both
    // record the file actually written.
    rememberRecentSetUp(shownPath(m_session->document().path()));
    return true;
}

void MainWindow::onSetUpNotes() {
    const SetUpDocument& document = m_session->document();
    if (!document.isOpen() || document.isV1())
        return;
    SetUpNotesDialog dialog(QString::fromStdString(document.notes().car),
                            QString::fromStdString(document.notes().notes), this);
    // A cancelled dialog leaves the notes as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_session->setDocumentNotes({dialog.car().toStdString(), dialog.notes().toStdString()});
}

void MainWindow::askAboutDocumentMeeting() {
    // The flag is cleared first, so a showDocument during this question can queue the next one.
    m_meetingAsked = false;
    const SetUpDocument& document = m_session->document();
    const QString name = coreText("Messages", document.name());
    switch (document.meeting()) {
    case DocumentMeeting::None:
        return;
    case DocumentMeeting::OtherGeneration:
        // A set-up of the other generation cannot be sent or replaced, so the user is only told,
        // with no choice to make.
        m_session->settleDocumentMeeting();
        QMessageBox::information(
            this, QString::fromUtf8(kApplicationTitle),
            tr("%1 is for a controller of the other generation: it cannot be sent to the controller "
               "connected, nor can that controller's set-up go into it. Both are kept: the window shows "
               "the controller's, and File > Save still saves %1.")
                .arg(name));
        return;
    case DocumentMeeting::Differs:
        break;
    }
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                    tr("The controller holds another set-up than %1.").arg(name), QMessageBox::NoButton,
                    this);
    box.setInformativeText(tr("Send this set-up to the controller, or use the controller's? %1 stays on the "
                              "disk as it is.")
                               .arg(name));
    QPushButton* send = box.addButton(tr("Send this set-up"), QMessageBox::AcceptRole);
    QPushButton* use = box.addButton(tr("Use the controller's"), QMessageBox::DestructiveRole);
    QPushButton* compare = box.addButton(tr("Compare..."), QMessageBox::ActionRole);
    // Compare is both default and Escape, so closing the box neither sends nor replaces anything;
    // it compares and asks again.
    box.setDefaultButton(compare);
    box.setEscapeButton(compare);
    box.exec();
    if (box.clickedButton() == send) {
        m_session->settleDocumentMeeting();
        m_sentNotice = tr("Settings sent to the controller");
        // A V1 document is sent through the V1 screen's model, and any other through the session.
        if (m_session->document().isV1())
            v1Screen()->model().sendSettings();
        else
            m_session->send();
        return;
    }
    if (box.clickedButton() == use) {
        // When the user keeps unsaved changes, the meeting stays unsettled, so the question is
        // queued again rather than dropped.
        if (!mayDropUnsaved(tr("The controller's set-up replaces it on the pages."))) {
            QTimer::singleShot(0, this, &MainWindow::askAboutDocumentMeeting);
            return;
        }
        m_session->useControllerSetUp();
        showSettingsOnPages(true);
        return;
    }
    // Compare, then the question again.
    const ControllerSetUp edit = m_session->edit();
    CompareDialog dialog(name, compareRows(edit), this);
    showCompareNotes(dialog, document.notes());
    dialog.exec();
    m_meetingAsked = true;
    QTimer::singleShot(0, this, &MainWindow::askAboutDocumentMeeting);
}

void MainWindow::rememberRecentSetUp(const QString& path) {
    rememberSetUp(path);
    fillRecentSetUps();
}

// The menu is rebuilt from the stored list each time. The second entry "a.DATA" reads "&2 a.DATA",
// which shows as "2 a.DATA" with 2 as its key. The full path goes into the tooltip.
void MainWindow::fillRecentSetUps() {
    QMenu* menu = m_menu.recentSetUps;
    menu->clear();
    const QStringList recent = recentSetUps();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* action =
            menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        // Each entry's path is captured by value. The busy checks run when the entry is chosen,
        // not when the menu is built.
        connect(action, &QAction::triggered, this, [this, path] {
            if (!transferRunning(m_state.connection) && m_state.pages.curveEditorOpen == 0)
                openSetUpFile(path);
        });
    }
    // With no recent set-ups, the submenu is disabled rather than left empty.
    menu->setEnabled(!recent.isEmpty());
}

} // namespace tunerhub

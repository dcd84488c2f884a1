// The platform's dialogs: message boxes, the firmware file dialog, About and help.

#include "app/CKrvProDlg.h"

#include "app/CAboutDlg.h"
#include "app/HelpGuide.h"
#include "firmware/FirmwareFileDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace tunerhub {

// The MessageIcon maps to a warning icon or to none. The box is built without buttons and then
// given the set that buttons names.
MessageAnswer CKrvProDlg::messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons) {
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton, this);
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Timers that run keep ticking while the box is open.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    // Any result of exec() other than Ok, Yes or No is returned as Cancel.
    default:
        return MessageAnswer::Cancel;
    }
}

void CKrvProDlg::beep() {
    QApplication::beep();
}

// Returns no value when the dialog is not accepted or no file is selected. Otherwise it returns
// the first selected path, converted with toStdString.
std::optional<std::string> CKrvProDlg::chooseFirmwareFile(FirmwareKind kind) {
    FirmwareFileDialog dialog(kind, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// The dialog is modal and lives on the stack until exec() returns.
void CKrvProDlg::showAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CKrvProDlg::showHelp() {
    HelpGuide guide(this);
    guide.exec();
}

} // namespace tunerhub

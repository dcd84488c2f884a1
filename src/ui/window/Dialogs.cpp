// The platform's dialogs: message boxes, the firmware and settings file dialogs, About and help.

#include "ui/window/MainWindow.h"

#include "ui/firmware/FirmwareFileDialog.h"
#include "ui/kit/CoreText.h"
#include "ui/window/AboutDialog.h"
#include "ui/window/HelpGuide.h"
#include "ui/window/LastSettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace tunerhub {

MessageAnswer MainWindow::messageBox(const Message& text, const Message& caption, MessageIcon icon,
                                     MessageButtons buttons) {
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, shown(caption),
                    shown(text), QMessageBox::NoButton, this);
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
    default:
        return MessageAnswer::Cancel;
    }
}

std::optional<std::string> MainWindow::chooseFirmwareFile(FirmwareKind kind) {
    FirmwareFileDialog dialog(kind, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<QString> MainWindow::chooseSettingsFile(bool forSaving) {
    // Each entry's trailing pattern in parentheses is what the dialog filters by; the label keeps
    // the rest.
    // The import also takes the readable copy an export leaves beside each file.
    const QStringList filters{forSaving ? QStringLiteral("(*.DATA) (*.DATA)")
                                        : QStringLiteral("(*.DATA *.json) (*.DATA *.json)"),
                              QCoreApplication::translate("FileDialogs", "All File (*.*) (*)")};
    QFileDialog dialog(this);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The export asks its own question about an existing file, under the name it will really use.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    QSettings settings;
    const QString lastFolder = settings.value(kLastSettingsFolderKey).toString();
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
        dialog.setDirectory(lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    settings.setValue(kLastSettingsFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::showHelp() {
    HelpGuide guide(this);
    guide.exec();
}

} // namespace tunerhub

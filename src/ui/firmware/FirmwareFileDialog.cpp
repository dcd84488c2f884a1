#include "ui/firmware/FirmwareFileDialog.h"

#include "core/engine/FirmwareRules.h"

#include <QCoreApplication>

namespace tunerhub {

FirmwareFileDialog::FirmwareFileDialog(FirmwareKind kind, QWidget* parent) : QFileDialog(parent) {
    const QString suffix = extension(kind);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setOption(QFileDialog::HideNameFilterDetails);
    setOption(QFileDialog::ReadOnly);
    setOption(QFileDialog::DontUseNativeDialog);
    // The trailing pattern in parentheses is what the dialog filters by and is hidden from the
    // label. Names are matched case by case here, and images copied from other systems often
    // arrive in capitals.
    setNameFilters({QCoreApplication::translate("FileDialogs", "config Files (*.%1) (*.%1 *.%2)")
                        .arg(suffix, suffix.toUpper()),
                    QCoreApplication::translate("FileDialogs", "all file  (*.*) (*)")});
    setDefaultSuffix(suffix);
    // The pattern in the name box filters the view to the kind's files as soon as the dialog opens.
    selectFile(QStringLiteral("*.%1").arg(suffix));
}

QString FirmwareFileDialog::extension(FirmwareKind kind) {
    return QString::fromLatin1(firmwareFileExtension(kind));
}

} // namespace tunerhub

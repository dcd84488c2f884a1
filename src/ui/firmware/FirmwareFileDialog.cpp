#include "ui/firmware/FirmwareFileDialog.h"

#include <QCoreApplication>

namespace tunerhub {

FirmwareFileDialog::FirmwareFileDialog(FirmwareKind kind, QWidget* parent) : QFileDialog(parent) {
    const QString suffix = extension(kind);
    // The first entry is labelled with the kind's extension but lists the "*.bin" images; the
    // trailing pattern in parentheses is what the dialog filters by and is hidden from the label.
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setOption(QFileDialog::HideNameFilterDetails);
    setOption(QFileDialog::ReadOnly);
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters({QCoreApplication::translate("FileDialogs", "config Files (*.%1) (*.bin)").arg(suffix),
                    QCoreApplication::translate("FileDialogs", "all file  (*.*) (*)")});
    setDefaultSuffix(suffix);
    // The pattern in the name box filters the view to the kind's files as soon as the dialog opens.
    selectFile(QStringLiteral("*.%1").arg(suffix));
}

QString FirmwareFileDialog::extension(FirmwareKind kind) {
    switch (kind) {
    case FirmwareKind::Xut:
        return QStringLiteral("xut");
    case FirmwareKind::Hgm:
        return QStringLiteral("hgm");
    case FirmwareKind::Xup:
        break;
    }
    return QStringLiteral("xup");
}

} // namespace tunerhub

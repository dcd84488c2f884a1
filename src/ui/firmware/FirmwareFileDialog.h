#pragma once

#include "core/model/FirmwareKind.h"

#include <QFileDialog>

namespace tunerhub {

// The open dialog for a firmware image of one kind: the kind's pattern ("*.xup") stands in the
// file name box and as the default extension, the first filter lists the kind's own files and the
// second all files, and only an existing file can be chosen.
class FirmwareFileDialog : public QFileDialog {
    Q_OBJECT
public:
    FirmwareFileDialog(FirmwareKind kind, QWidget* parent);

    static QString extension(FirmwareKind kind);
};

} // namespace tunerhub

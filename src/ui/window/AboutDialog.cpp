/*
 * Builds the fixed-size modal about box: the program icon scaled to a 20 by 20 square keeping its
 * aspect, one line with the program's version, and an OK button that accepts the dialog.
 */
#include "ui/window/AboutDialog.h"

#include "ProgramVersion.h"

#include "ui/kit/DialogUnits.h"
#include "ui/kit/PictureLibrary.h"

#include <QLabel>
#include <QPushButton>

namespace tunerhub {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Tuner Hub"));
    setFixedSize(du(235), du(55));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setGeometry(duRect(11, 17, 20, 20));
    icon->setPixmap(
        PictureLibrary::programIcon().scaled(du(20), du(20), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* text = new QLabel(tr("Tuner Hub Version %1").arg(QString::fromLatin1(kProgramVersion)), this);
    text->setGeometry(duRect(40, 25, 130, 10));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(duRect(178, 7, 50, 14));
    // Default, so Enter in the box presses OK and closes it.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tunerhub

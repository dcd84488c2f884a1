#include "ui/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace tunerhub::test {

ModalAnswerer::ModalAnswerer(Answer answer) : m_answer(std::move(answer)) {
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::look);
    m_timer.start(20);
}

void ModalAnswerer::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_lastAnswered)
        return;
    m_lastAnswered = modal;
    // A window answered from a timer of its own closes later; it may be reused once it has.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        connect(
            dialog, &QDialog::finished, this,
            [this, dialog] {
                if (m_lastAnswered == dialog)
                    m_lastAnswered = nullptr;
            },
            Qt::SingleShotConnection);
    ++m_answered;
    m_answer(modal);
    // A closed window may be reused for the next question; forget it once it is gone.
    if (!modal->isVisible())
        m_lastAnswered = nullptr;
}

void ModalAnswerer::pressMessageButton(QWidget* modal, int standardButton) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return;
    if (QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(standardButton)))
        button->click();
}

namespace {

// The dialog reads the folder it lists in the background, and while its name box has the focus a
// chosen file does not replace the box's text. So the path is typed into the name box, as a user
// would, and accepted only once the dialog names the very file (or after a second), from a timer of
// its own, so that any question it still asks is answered like every other modal window.
void typePath(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    if (auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nameBox->setText(path);
}

void acceptOnceChosen(QPointer<QFileDialog> dialog, const QString& path, int triesLeft) {
    QTimer::singleShot(20, dialog, [dialog, path, triesLeft] {
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->selectedFiles() != QStringList{path} && triesLeft > 0) {
            typePath(*dialog, path);
            acceptOnceChosen(dialog, path, triesLeft - 1);
            return;
        }
        // Accepting as the Open button does; accept() itself is not public.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
}

} // namespace

void ModalAnswerer::chooseFile(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog)
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    typePath(*dialog, absolute);
    acceptOnceChosen(dialog, absolute, 50);
}

} // namespace tunerhub::test

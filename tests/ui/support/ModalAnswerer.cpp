#include "ui/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

void ModalAnswerer::chooseFile(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog)
        return;
    dialog->selectFile(path);
    // Accepting as the Open button does; accept() itself is not public.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
}

} // namespace tunerhub::test

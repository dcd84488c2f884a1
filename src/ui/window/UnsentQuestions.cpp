// The questions before unsent changes are lost: closing, Import, DEFAULT, Reset Default, a preset
// and an update each ask first while anything is not sent. Where sending makes sense the racer
// can send and have the command carried out once the send has completed.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/engine/TransferFailureText.h"
#include "core/pending/ControllerCopy.h"
#include "core/state/AppConstants.h"
#include "ui/kit/CoreText.h"
#include "ui/v1/V1Screen.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tunerhub {

MainWindow::UnsentAnswer MainWindow::askAboutUnsent(bool sendOffered, const QString& consequence) {
    const std::size_t count = m_session->unsent().size();
    if (count == 0)
        return UnsentAnswer::Discard;
    // Sending needs a controller that answers now.
    sendOffered = sendOffered && m_state.connection.escState != 0 && !isBusy();
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                    shown(unsentChangesText(count)), QMessageBox::NoButton, this);
    box.setInformativeText(consequence);
    if (sendOffered)
        box.addButton(QMessageBox::Save)->setText(tr("Send"));
    box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(sendOffered ? QMessageBox::Save : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsentAnswer::Send;
    case QMessageBox::Discard:
        return UnsentAnswer::Discard;
    default:
        return UnsentAnswer::Cancel;
    }
}

bool MainWindow::mayDropUnsent(const QString& consequence) {
    return askAboutUnsent(false, consequence) == UnsentAnswer::Discard;
}

void MainWindow::sendThen(std::function<void()> next) {
    m_afterSend = std::move(next);
    if (m_state.connection.deviceKind == DeviceKind::V1)
        v1Screen()->model().sendSettings();
    else
        onApplyClicked();
}

void MainWindow::afterSendEnded(const OperationResult& result) {
    if (!m_afterSend || (result.operation != Operation::Send && result.operation != Operation::SendV1))
        return;
    std::function<void()> next = std::move(m_afterSend);
    m_afterSend = {};
    // A failed send has told the racer why; the command waits for them to decide again.
    if (result.done)
        QTimer::singleShot(0, this, std::move(next));
}

void MainWindow::onV1ReadSettings() {
    if (v1Screen()->v1IsBusy())
        return;
    if (!mayDropUnsent(tr("Read Settings replaces them with what the controller holds.")))
        return;
    m_session->discardUnsent();
    v1Screen()->model().readSettings();
}

bool MainWindow::mayClose() {
    if (const std::optional<Operation> running = m_session->operation()) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                        shown(closingDuringText(*running)), QMessageBox::NoButton, this);
        box.addButton(QMessageBox::Close)->setText(tr("Close anyway"));
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Close;
    }
    if (!mayDropUnsaved(tr("Closing the program loses them.")))
        return false;
    // Without a controller, the document's own question was the one that mattered.
    if (m_session->document().isOpen() && !m_session->controllerAnswers())
        return true;
    switch (askAboutUnsent(true, tr("Closing the program loses them."))) {
    case UnsentAnswer::Send:
        sendThen([this] { close(); });
        return false;
    case UnsentAnswer::Discard:
        return true;
    case UnsentAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace tunerhub

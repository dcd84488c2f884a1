/*
 * Answers the modal windows a test expects, in the order it queued them, from a 20 ms timer that
 * runs inside the window's own event loop. Each queued step checks whether the active modal window
 * is of its kind, records what the window showed, and closes it. A step that does not match stays
 * at the front of the queue. A window that no step takes for 50 ticks is noted as unexpected and
 * closed, so the test goes on. report sums up what was seen, what is still awaited and what came
 * unexpectedly.
 */
#include "ui/support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

namespace tunerhub::test {
namespace {

// With 50 ticks at 20 ms each, an unexpected window is closed after about a second.
constexpr int kTickMs = 20;
constexpr int kUnexpectedAfterTicks = 50; // a second with a modal window nobody expects

// Records the title, filters, folder and open or save mode, so that tests can check the dialog was
// set up as the command intended.
ModalDriver::Seen seenFile(const QFileDialog& dialog) {
    ModalDriver::Seen seen;
    seen.kind = QStringLiteral("file");
    seen.title = dialog.windowTitle();
    seen.nameFilters = dialog.nameFilters();
    seen.directory = dialog.directory().absolutePath();
    seen.saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    return seen;
}

} // namespace

// The timer starts at construction, so steps queued before a click are ready as soon as its window
// opens.
ModalDriver::ModalDriver() {
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::tick);
    m_timer.start(kTickMs);
}

// The idle count is left as it is; only queued steps and records are dropped.
void ModalDriver::clear() {
    m_steps.clear();
    m_seen.clear();
    m_unexpected.clear();
}

void ModalDriver::chooseFile(const QString& path, std::function<void()> beforeAccept) {
    m_steps.push_back([this, path, beforeAccept](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Returning false leaves the step queued and lets the tick count the window as idle.
        if (!dialog)
            return false;
        m_seen.push_back(seenFile(*dialog));
        dialog->selectFile(path);
        // selectFile leaves the name box alone once it has the focus; typed text is what counts.
        if (auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameBox->setText(path);
        // The hook runs once the path is in place but before the dialog closes, while the command
        // is still waiting.
        if (beforeAccept)
            beforeAccept();
        static_cast<QDialog*>(dialog)->accept(); // public in QDialog, protected in QFileDialog
        return true;
    });
}

void ModalDriver::cancelFileDialog() {
    m_steps.push_back([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        m_seen.push_back(seenFile(*dialog));
        dialog->reject();
        return true;
    });
}

// If the box lacks the requested button, the box is rejected instead, so the step still closes it.
void ModalDriver::answer(QMessageBox::StandardButton button, std::function<void()> beforeAnswer) {
    m_steps.push_back([this, button, beforeAnswer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        Seen seen;
        seen.kind = QStringLiteral("message");
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        m_seen.push_back(seen);
        if (beforeAnswer)
            beforeAnswer();
        if (QAbstractButton* pressed = box->button(button))
            pressed->click();
        else
            box->reject();
        return true;
    });
}

QString ModalDriver::report() const {
    QStringList lines;
    for (const Seen& seen : m_seen)
        lines << QStringLiteral("seen %1 \"%2\" %3").arg(seen.kind, seen.title, seen.text);
    // A count above zero means some expected window never opened or never matched.
    lines << QStringLiteral("%1 still awaited").arg(m_steps.size());
    lines << m_unexpected;
    return lines.join(u'\n');
}

void ModalDriver::tick() {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window showing, the idle count restarts, so the second only runs while one
    // window stays unanswered.
    if (!modal || !modal->isVisible()) {
        m_idleTicks = 0;
        return;
    }
    // Only the front step is offered the window, so the windows must arrive in the order their
    // steps were queued.
    if (!m_steps.empty() && m_steps.front()(modal)) {
        m_steps.pop_front();
        m_idleTicks = 0;
        return;
    }
    if (++m_idleTicks < kUnexpectedAfterTicks)
        return;
    m_idleTicks = 0;
    QString what = modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + u'"';
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        what += QStringLiteral(": ") + box->text();
    m_unexpected << what;
    // A dialog is rejected so that its exec returns; any other modal widget is simply closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace tunerhub::test

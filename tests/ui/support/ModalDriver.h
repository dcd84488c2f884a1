#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QFileDialog;

namespace tunerhub::test {

// Answers the modal dialogs a command opens, in the order the test expects them, while the
// command's own event loop runs. A modal window nobody expected is closed after a while and
// recorded, so a wrong dialog fails the test instead of hanging it.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    // What a dialog showed when it was answered.
    struct Seen {
        QString kind; // "file" or "message"
        QString title;
        QString text;
        QStringList nameFilters;
        QString directory;
        bool saving = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    ModalDriver();

    // The next file dialog gets `path` and is accepted; `beforeAccept` runs just before.
    void chooseFile(const QString& path, std::function<void()> beforeAccept = {});
    void cancelFileDialog();
    // The next message box is answered with `button`; `beforeAnswer` runs just before.
    void answer(QMessageBox::StandardButton button, std::function<void()> beforeAnswer = {});

    // Every expected dialog came and nothing else did.
    bool allAnswered() const { return m_steps.empty() && m_unexpected.isEmpty(); }
    const std::vector<Seen>& seen() const { return m_seen; }
    const QStringList& unexpected() const { return m_unexpected; }
    void clear();
    // What was seen and what is still awaited, for a failure message.
    QString report() const;

private:
    using Step = std::function<bool(QWidget*)>; // false: not the dialog it waits for
    void tick();

    QTimer m_timer;
    std::deque<Step> m_steps;
    std::vector<Seen> m_seen;
    QStringList m_unexpected;
    int m_idleTicks = 0;
};

} // namespace tunerhub::test

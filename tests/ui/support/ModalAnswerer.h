#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace tunerhub::test {

// Answers the modal windows the program opens (message boxes, the file dialog) from inside
// their own event loops, so a test can drive a command that waits for the user.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    // Called with each newly opened modal window; it should close it.
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswerer(Answer answer);

    int answered() const { return m_answered; }

    // Ready-made answers.
    static void pressMessageButton(QWidget* modal, int standardButton);
    static void chooseFile(QWidget* modal, const QString& path);

private:
    void look();

    Answer m_answer;
    QTimer m_timer;
    QWidget* m_lastAnswered = nullptr;
    int m_answered = 0;
};

} // namespace tunerhub::test

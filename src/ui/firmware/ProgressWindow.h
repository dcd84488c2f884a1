#pragma once

#include "core/state/Message.h"

#include <QWidget>

class QProgressBar;

namespace tunerhub {

// The small progress window shown during reads, sends and updates: a caption and one bar.
// It takes no input, so the user cannot close or focus it while a transfer runs.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScreenX = 300;
    static constexpr int kScreenY = 210;
    static constexpr int kWidth = 690;
    static constexpr int kHeight = 70;

    explicit ProgressWindow(QWidget* owner);

    void setCaption(const Message& caption);
    void setPercent(int percent);
    int percent() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Message m_caption; // shown in the language in use
    // Moves it to its place on the screen with its fixed size; done once, when it is made.
    void placeOnScreen();

    QProgressBar* m_bar;
    bool m_styled = false;
};

} // namespace tunerhub

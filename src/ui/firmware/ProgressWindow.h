#pragma once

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

    void setCaption(const QString& caption);
    void setPercent(int percent);
    int percent() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_caption; // in English: the window shows it in the language in use
    // Moves it to its place on the screen with its fixed size; done once, when it is made.
    void placeOnScreen();

    QProgressBar* m_bar;
    bool m_styled = false;
};

} // namespace tunerhub

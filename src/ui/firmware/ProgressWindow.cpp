/*
 * A tool window with a title and one progress bar from 0 to 100, given a fixed size and screen
 * position once and kept hidden until its user shows it. It is disabled and shown without
 * activation, so a transfer's progress never takes the keyboard focus. The caption is kept as a
 * Message and rendered again on every LanguageChange.
 */
#include "ui/firmware/ProgressWindow.h"

#include "core/state/AppConstants.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/DialogUnits.h"

#include <QEvent>
#include <QProgressBar>

namespace tunerhub {

ProgressWindow::ProgressWindow(QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus) {
    setCaption(Message("Messages", kProgressTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setEnabled(false);

    m_bar = new QProgressBar(this);
    // 340×14 dialog units, that is 680×28 pixels inside the 690×70 window.
    m_bar->setGeometry(duRect(0, 6, 340, 14));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    placeOnScreen();
    hide();
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // A smooth bar: one continuous block rather than segments. Styled when first shown, so a
    // start that never transfers does not pay for the style sheet.
    if (!m_styled) {
        m_styled = true;
        m_bar->setStyleSheet(QStringLiteral(
            "QProgressBar { border: 1px solid #6b7785; border-radius: 3px; background: #e8ecf0; }"
            "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5fa8ff, "
            "stop:1 #1f5fbf); border-radius: 2px; }"));
    }
    QWidget::showEvent(event);
}

void ProgressWindow::placeOnScreen() {
    setFixedSize(kWidth, kHeight);
    move(kScreenX, kScreenY);
}

void ProgressWindow::setCaption(const Message& caption) {
    m_caption = caption;
    setWindowTitle(shown(caption));
}

void ProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(shown(m_caption));
    QWidget::changeEvent(event);
}

void ProgressWindow::setPercent(int percent) {
    // QProgressBar ignores a value outside 0..100, so 120 leaves the bar where it was.
    m_bar->setValue(percent);
}

int ProgressWindow::percent() const {
    return m_bar->value();
}

} // namespace tunerhub

/*
 * A read-only, frameless line edit with black text on a transparent base that can be marked
 * unsent. The mark is a coloured corner triangle and a dashed underline painted over the usual
 * drawing, and "not sent. " is put before the accessible description. An optional dotted frame
 * shows focus.
 */
#include "ui/kit/ValueBox.h"

#include <QEvent>
#include <QPainter>

namespace tunerhub {

ValueBox::ValueBox(QWidget* parent, const QColor& disabledText, FocusFrame focusFrame)
    : QLineEdit(parent), m_focusFrame(focusFrame) {
    setReadOnly(true);
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
}

void ValueBox::setUnsent(bool unsent) {
    if (unsent == m_unsent)
        return;
    m_unsent = unsent;
    describe();
    update();
}

void ValueBox::setDescription(const QString& description) {
    m_plainDescription = description;
    describe();
}

void ValueBox::describe() {
    // The prefix goes through tr() on each call, so the LanguageChange branch below renews it in
    // the new language.
    setAccessibleDescription(m_unsent ? tr("not sent. ") + m_plainDescription : m_plainDescription);
}

void ValueBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        describe();
    QLineEdit::changeEvent(event);
}

void ValueBox::paintEvent(QPaintEvent* event) {
    // The base paint comes first, so the marks lie over the text.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (m_unsent) {
        const QColor mark(0xC0, 0x30, 0x00);
        constexpr int kCorner = 9;
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        // A right triangle with 9 px legs in the top-left corner, and a dashed line on the bottom
        // row inset 2 px at each end.
        painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(kCorner, 0), QPoint(0, kCorner)}));
        painter.setPen(QPen(mark, 1, Qt::DashLine));
        painter.drawLine(2, height() - 1, width() - 3, height() - 1);
    }
    // The focus frame is drawn only when one was asked for and the box holds focus.
    if (m_focusFrame == FocusFrame::None || !hasFocus())
        return;
    // Only the frame: the mark's brush filled the whole box and hid the value.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tunerhub

#include "ui/kit/ValueBox.h"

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

void ValueBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (m_focusFrame == FocusFrame::None || !hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tunerhub

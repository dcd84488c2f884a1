#pragma once

#include <QColor>
#include <QLineEdit>

namespace tunerhub {

// A read-only value box standing on the skin: black text, no background or frame of its own, its
// own grey when disabled and, where asked, a dotted frame while it has the keyboard focus. Drawn
// from the palette rather than a style sheet: a style sheet per box made building the pages
// markedly slower and larger.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    enum class FocusFrame { Dotted, None };

    ValueBox(QWidget* parent, const QColor& disabledText, FocusFrame focusFrame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FocusFrame m_focusFrame;
};

} // namespace tunerhub

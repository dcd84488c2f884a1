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

    // The value differs from what the controller holds: a folded corner and an underline show it
    // (a shape, not a colour alone), and the accessible description starts "not sent".
    void setUnsent(bool unsent);
    bool unsent() const { return m_unsent; }
    // The accessible description (the help text); "not sent" is put before it while unsent.
    void setDescription(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describe();

    FocusFrame m_focusFrame;
    bool m_unsent = false;
    QString m_plainDescription; // the description without the unsent note
};

} // namespace tunerhub

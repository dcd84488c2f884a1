/*
 * Buttons painted from numbered pictures chosen from the control id, the pressed state and the
 * window state in the shared ButtonContext, which is held by reference and must outlive the
 * button. A press records the choice through recordButtonPress unless the window is busy. The
 * number last drawn is kept, so a press while busy repaints the same picture.
 */
#include "ui/kit/PictureButton.h"

#include "core/layout/ButtonPictures.h"
#include "core/state/PageState.h"
#include "ui/kit/PictureLibrary.h"

#include <QPainter>

namespace tunerhub {

PictureButton::PictureButton(int controlId, const ButtonContext& context, QWidget* parent)
    : QAbstractButton(parent), m_controlId(controlId), m_context(context) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pressed fires on mouse press, before clicked on release, so the choice is recorded before
    // click handlers run.
    connect(this, &QAbstractButton::pressed, this, &PictureButton::onPressed);
}

void PictureButton::onPressed() {
    if (!m_context.isBusy())
        recordButtonPress(m_controlId, m_context.pages, m_context.activeCommand);
    update();
}

void PictureButton::setUnsentMark(bool marked, const QString& description) {
    // The description is set even when the mark does not change, so a new text replaces an old
    // one.
    setAccessibleDescription(marked ? description : QString());
    if (marked == m_unsentMark)
        return;
    m_unsentMark = marked;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    const bool pressed = isDown();
    // While busy a press changes nothing: the button keeps what it showed.
    int picture = m_shownPicture;
    // Recomputed unless pressed while busy; before the first paint (0) it is always computed.
    if (!(pressed && m_context.isBusy()) || picture == 0)
        picture = m_controlId == ButtonId::English || m_controlId == ButtonId::Chinese
                      ? languageTabPicture(m_controlId, PictureLibrary::chineseCaptions())
                      : pictureFor(m_controlId, pressed, m_context.pages, m_context.activeCommand,
                                   m_context.lampOn(true), m_context.lampOn(false));
    // 0 means there is no picture: nothing is painted and the last number shown is kept.
    if (picture == 0)
        return;
    m_shownPicture = picture;
    QPainter painter(this);
    painter.drawPixmap(0, 0, PictureLibrary::picture(picture, size()));
    if (m_unsentMark) {
        // A folded corner, outlined so it shows on light and dark pictures alike.
        constexpr int kCorner = 13;
        const int right = width() - 1;
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(0xE0, 0x50, 0x00));
        // A triangle 13 pixels along the top and right edges at the top-right corner.
        painter.drawPolygon(QPolygon({QPoint(right - kCorner, 0), QPoint(right, 0), QPoint(right, kCorner)}));
    }
    if (hasFocus()) { // where the keyboard is
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace tunerhub

/*
 * Paints a background image unscaled at the top-left over black, so any area beyond the image
 * stays black.
 */
#include "widgets/BackgroundArea.h"

#include <QPainter>

namespace tunerhub {

BackgroundArea::BackgroundArea(QWidget* parent) : QWidget(parent) {
    // The black fill on every paint covers every pixel, as this attribute requires.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundArea::setBackground(const QImage& image) {
    m_background = image;
    update();
}

void BackgroundArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), m_background);
}

} // namespace tunerhub

#include "ui/kit/BackgroundArea.h"

#include <QPainter>

namespace tunerhub {

BackgroundArea::BackgroundArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundArea::setBackground(const QImage& image) {
    m_background = image;
    update();
}

void BackgroundArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black only where the bitmap does not reach: filling under it too cost a whole extra pass.
    const QRegion uncovered = QRegion(rect()) - QRegion(m_background.rect());
    for (const QRect& part : uncovered)
        painter.fillRect(part, Qt::black);
    painter.drawImage(QPoint(0, 0), m_background);
}

} // namespace tunerhub

/*
 * Draws the gauge mark on a 64 x 64 grid, scaled by the box's shorter side and centred, between
 * save and restore. It paints a dark rounded plate with an outline, then a blue and an orange arc,
 * a white needle with a hub, and finally a white gloss fading down over the top of the plate.
 */
#include "Emblem.h"

#include "ArtKit.h"
#include "ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tunerhub::artgen {

void Emblem::draw(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    painter.translate(box.center());
    // A box side of 32 gives a scale of 0.5, so the mark is half its design size.
    painter.scale(side / 64.0, side / 64.0);
    painter.translate(-32, -32);
    const QRectF face(3, 3, 58, 58);
    const QPainterPath shape = ArtKit::roundRect(face, 13);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, QColor(44, 54, 67));
    g.setColorAt(1.0, QColor(12, 16, 22));
    painter.fillPath(shape, g);
    painter.setPen(QPen(QColor(0, 0, 0, 220), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    const QPointF c(32, 36);
    const QRectF ring(c.x() - 19, c.y() - 19, 38, 38);
    painter.setPen(QPen(QColor(ArtPalette::blue), 6, Qt::SolidLine, Qt::FlatCap));
    // Blue runs clockwise from 210 degrees to 20, and orange continues from 20 to -30, so together
    // the arcs span 240 degrees.
    painter.drawArc(ring, 210 * 16, -190 * 16);
    painter.setPen(QPen(QColor(ArtPalette::orange), 6, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(ring, 20 * 16, -50 * 16);
    painter.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
    // The offset (13, -11) points about 40 degrees above the horizontal, inside the blue range
    // just before the orange starts at 20.
    painter.drawLine(c, c + QPointF(13, -11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(c, 5, 5);
    painter.setBrush(QColor(ArtPalette::blue));
    painter.drawEllipse(c, 2, 2);
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.top() + 26));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The gloss covers about the top 26 of the plate's 58 units, the same length as its gradient.
    painter.fillPath(ArtKit::roundRect(face.adjusted(1.5, 1.5, -1.5, -30), 12), gloss);
    painter.restore();
}

} // namespace tunerhub::artgen

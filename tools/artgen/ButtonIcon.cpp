/*
 * Draws the button symbols as vector shapes on a 40 x 40 design grid. draw saves the painter and
 * turns on antialiasing. It maps the grid onto the box and calls the one helper in the anonymous
 * namespace that matches the Kind, then restores. Each helper works in grid units and uses the
 * three Colours: ink for the main strokes, accent for the highlight, and inner for details laid
 * over ink fills. Helpers change the pen and brush freely, and draw's save and restore keep those
 * changes from reaching the caller.
 */
#include "ButtonIcon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tunerhub::artgen {

namespace {

// Degrees to radians for std::cos and std::sin.
constexpr double kDegree = std::numbers::pi / 180.0;

// Angles count counter-clockwise from the positive x axis, and y is subtracted because screen y
// grows downward. For example, centre (20, 23), radius 15 and 90 degrees give (20, 8), straight
// above the centre.
QPointF polar(QPointF centre, double radius, double degrees) {
    return {centre.x() + radius * std::cos(degrees * kDegree),
            centre.y() - radius * std::sin(degrees * kDegree)};
}

// Round caps and joins soften line ends at the small button size.
QPen strokePen(QColor colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawChip(QPainter& p, const ButtonIcon::Colours& c) {
    p.setPen(strokePen(c.ink, 2.2));
    // There are four pins per side, at 13.5, 17.8, 22.1 and 26.4. They reach from 5.5 to 9 and
    // from 31 to 34.5, outside the body square from 9.5 to 30.5.
    for (int i = 0; i < 4; ++i) {
        const double at = 13.5 + i * 4.3;
        p.drawLine(QPointF(at, 5.5), QPointF(at, 9));
        p.drawLine(QPointF(at, 31), QPointF(at, 34.5));
        p.drawLine(QPointF(5.5, at), QPointF(9, at));
        p.drawLine(QPointF(31, at), QPointF(34.5, at));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawRoundedRect(QRectF(9.5, 9.5, 21, 21), 2.5, 2.5);
    // The arrow says "new firmware goes in".
    p.setPen(strokePen(c.inner, 2.6));
    // Shaft and two head strokes meet at (20, 14), so the arrow points up out of the chip.
    p.drawLine(QPointF(20, 26), QPointF(20, 14.5));
    p.drawLine(QPointF(15.5, 18.5), QPointF(20, 14));
    p.drawLine(QPointF(24.5, 18.5), QPointF(20, 14));
}

void drawSliders(QPainter& p, const ButtonIcon::Colours& c) {
    const std::array<double, 3> xs = {10.5, 20, 29.5};
    // Knob centres on y for each track. The knobs are drawn after all the tracks, so each knob
    // covers its track.
    const std::array<double, 3> knobs = {25, 12.5, 20};
    p.setPen(strokePen(c.ink, 2.4));
    for (double x : xs)
        p.drawLine(QPointF(x, 5), QPointF(x, 35));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        p.setPen(QPen(c.ink, 1.6));
        p.setBrush(c.accent);
        p.drawRoundedRect(QRectF(xs[i] - 5, knobs[i] - 3.5, 10, 7), 2, 2);
    }
}

void drawGauge(QPainter& p, const ButtonIcon::Colours& c) {
    const QPointF centre(20, 23);
    const double r = 15;
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.ink, 3, Qt::SolidLine, Qt::FlatCap));
    // Qt arc angles are in sixteenths of a degree, and a negative span runs clockwise. This ink
    // arc runs from 210 degrees at the lower left over the top to 30 degrees.
    p.drawArc(ring, 210 * 16, -180 * 16);
    p.setPen(QPen(c.accent, 3, Qt::SolidLine, Qt::FlatCap));
    // The accent arc continues the dial clockwise from 30 down to -30 degrees, closing the
    // 240-degree range at the right end.
    p.drawArc(ring, 30 * 16, -60 * 16);
    p.setPen(strokePen(c.ink, 1.5));
    // Nine ticks at 210, 180, ... -30 degrees, each reaching from 4.5 to 2 inside the ring radius.
    for (int a = 210; a >= -30; a -= 30)
        p.drawLine(polar(centre, r - 4.5, a), polar(centre, r - 2, a));
    // Needle near full throttle.
    p.setPen(strokePen(c.ink, 2.6));
    // At 35 degrees the needle stops just short of the accent section, which starts at 30.
    p.drawLine(centre, polar(centre, r - 3.5, 35));
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    // The hub is drawn after the needle so it covers the needle's root; the inner dot then sits on
    // the ink hub.
    p.drawEllipse(centre, 3.2, 3.2);
    p.setBrush(c.inner);
    p.drawEllipse(centre, 1.2, 1.2);
}

void drawBrakeDisc(QPainter& p, const ButtonIcon::Colours& c) {
    const QPointF centre(19, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.ink, 2.6));
    p.drawEllipse(centre, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawEllipse(centre, 5.5, 5.5);
    p.setBrush(c.inner);
    p.drawEllipse(centre, 1.8, 1.8);
    p.setBrush(c.ink);
    // Eight holes at 22.5 + 45k degrees on radius 9.3, between the hub of radius 5.5 and the rim
    // of radius 14.
    for (int a = 0; a < 360; a += 45)
        p.drawEllipse(polar(centre, 9.3, a + 22.5), 1.4, 1.4);
    // The calliper grips the rim at the upper right.
    QPainterPath calliper;
    // The calliper starts at 15 degrees on the circle of radius 17.5 and sweeps 65 degrees
    // counter-clockwise to 80. It returns on the circle of radius 10.5 from 80 back to 15, making
    // a band across the rim of radius 14 at the upper right.
    calliper.arcMoveTo(QRectF(centre.x() - 17.5, centre.y() - 17.5, 35, 35), 15);
    calliper.arcTo(QRectF(centre.x() - 17.5, centre.y() - 17.5, 35, 35), 15, 65);
    calliper.arcTo(QRectF(centre.x() - 10.5, centre.y() - 10.5, 21, 21), 80, -65);
    calliper.closeSubpath();
    p.setPen(QPen(c.ink, 1.4));
    p.setBrush(c.accent);
    p.drawPath(calliper);
}

void drawBoost(QPainter& p, const ButtonIcon::Colours& c) {
    const std::array<double, 3> ys = {6, 15, 24};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        // The top chevron takes the accent and the bottom one ink at alpha 150, so the stack fades
        // downward.
        QColor colour = i == 0 ? c.accent : c.ink;
        if (i == 2)
            colour.setAlpha(150);
        QPainterPath chevron;
        // Each chevron has its apex at (20, y) and arms 11 units lower. With a step of 9 between
        // rows, the chevrons nest.
        chevron.moveTo(7, ys[i] + 11);
        chevron.lineTo(20, ys[i]);
        chevron.lineTo(33, ys[i] + 11);
        p.setBrush(Qt::NoBrush);
        // A miter join keeps the apex sharp while the round caps soften the arm ends.
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPath(chevron);
    }
}

void drawTurbo(QPainter& p, const ButtonIcon::Colours& c) {
    const QPointF centre(17, 23);
    // Snail housing: the round scroll with its outlet running off to the upper right.
    QPainterPath housing;
    housing.addEllipse(centre, 13, 13);
    QPainterPath outlet;
    outlet.addRoundedRect(QRectF(17, 7, 19, 10), 2, 2);
    // The union merges the scroll and the outlet into one outline, so the part of the outlet
    // inside the circle is not stroked.
    housing = housing.united(outlet);
    p.setPen(QPen(c.ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(housing);
    p.setPen(QPen(c.ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    // A flat-capped bar across the outlet near its right end at x 36.
    p.drawLine(QPointF(34, 7.5), QPointF(34, 16.5));
    // Impeller.
    p.setPen(QPen(c.accent, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Six blades 60 degrees apart, each curving from radius 3 out to radius 8.5, 45 degrees
    // further round. The ink disc of radius 3 drawn afterwards covers their roots.
    for (int a = 0; a < 360; a += 60) {
        QPainterPath blade;
        blade.moveTo(polar(centre, 3, a));
        blade.quadTo(polar(centre, 7, a + 10), polar(centre, 8.5, a + 45));
        p.drawPath(blade);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawEllipse(centre, 3, 3);
}

void drawChart(QPainter& p, const ButtonIcon::Colours& c) {
    p.setPen(strokePen(c.ink, 2.2));
    p.drawLine(QPointF(6, 5), QPointF(6, 34));
    p.drawLine(QPointF(6, 34), QPointF(35, 34));
    // Bars start at x 10, 16.5, 23 and 29.5, each 4.5 wide, and stand on y 31, three units above
    // the axis at 34.
    const std::array<double, 4> heights = {9, 15, 11, 20};
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    for (std::size_t i = 0; i < heights.size(); ++i)
        p.drawRect(QRectF(10 + static_cast<double>(i) * 6.5, 31 - heights[i], 4.5, heights[i]));
    QPainterPath trend;
    trend.moveTo(10, 17);
    trend.lineTo(18.5, 11);
    trend.lineTo(25, 14);
    trend.lineTo(33, 5.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c.accent, 2.4));
    p.drawPath(trend);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    // The dots repeat the four vertices of the trend line, so they must change together with it.
    for (QPointF pt : {QPointF(10, 17), QPointF(18.5, 11), QPointF(25, 14), QPointF(33, 5.5)})
        p.drawEllipse(pt, 2.2, 2.2);
}

void drawCheck(QPainter& p, const ButtonIcon::Colours& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.ink, 2.4));
    p.drawEllipse(QPointF(20, 20), 15, 15);
    QPainterPath tick;
    tick.moveTo(12.5, 20.5);
    tick.lineTo(18, 26);
    tick.lineTo(28.5, 13.5);
    p.setPen(QPen(c.accent, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

void drawReset(QPainter& p, const ButtonIcon::Colours& c) {
    const QPointF centre(20, 21);
    const double r = 12.5;
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.ink, 3.2, Qt::SolidLine, Qt::FlatCap));
    // Counter-clockwise from the upper left round to the upper right; the head points back
    // into the gap at the top.
    constexpr double endAngle = 58;
    // The arc starts at 122 degrees and sweeps 296 counter-clockwise to 418, which is 58 + 360.
    // This ends at endAngle and leaves a 64-degree gap at the top.
    p.drawArc(ring, 122 * 16, 296 * 16);
    const QPointF at = polar(centre, r, endAngle);
    // along is the direction of travel at the arc's end in screen coordinates, heading further
    // counter-clockwise into the gap. out points radially away from the centre.
    const QPointF along(-std::sin(endAngle * kDegree), -std::cos(endAngle * kDegree));
    const QPointF out(std::cos(endAngle * kDegree), -std::sin(endAngle * kDegree));
    QPainterPath head;
    // The tip lies 6.5 ahead of the arc's end. The base lies 2 behind it and 6 either side of the
    // ring, so the head straddles the stroke.
    head.moveTo(at + along * 6.5);
    head.lineTo(at + out * 6 - along * 2);
    head.lineTo(at - out * 6 - along * 2);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawPath(head);
    p.setBrush(c.accent);
    p.drawEllipse(centre, 3.6, 3.6);
}

} // namespace

void ButtonIcon::draw(QPainter& painter, Kind kind, const QRectF& box, const Colours& colours) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the scale: a box of 80 x 60 gives 1.5, so the grid covers 60 x 60.
    // Translating to the box centre, scaling, then moving by (-20, -20) puts the grid centre (20,
    // 20) on the box centre.
    const double scale = std::min(box.width(), box.height()) / 40.0;
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-20, -20);
    switch (kind) {
    case Kind::Firmware:
        drawChip(painter, colours);
        break;
    case Kind::General:
        drawSliders(painter, colours);
        break;
    case Kind::Throttle:
        drawGauge(painter, colours);
        break;
    case Kind::Brake:
        drawBrakeDisc(painter, colours);
        break;
    case Kind::Boost:
        drawBoost(painter, colours);
        break;
    case Kind::Turbo:
        drawTurbo(painter, colours);
        break;
    case Kind::Data:
        drawChart(painter, colours);
        break;
    case Kind::Apply:
        drawCheck(painter, colours);
        break;
    case Kind::Default:
        drawReset(painter, colours);
        break;
    }
    painter.restore();
}

} // namespace tunerhub::artgen

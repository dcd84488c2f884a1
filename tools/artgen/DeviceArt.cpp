/*
 * Paints two device pictures on a 150 x 280 design grid. Each public method saves the painter and
 * calls enterGrid to fit the grid into the box. It draws the leads first so the case painted
 * afterwards covers their inner ends. Then come the case, with a shadow from ArtKit::glow, a
 * gradient, an inset blue line and a dark outline, and then the details. A fading white gloss goes
 * over the top of the case last, and the painter is restored. Local helpers build cubic leads,
 * paint them as layered strokes and draw gold bullet connectors.
 */
#include "DeviceArt.h"

#include "ArtKit.h"
#include "ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tunerhub::artgen {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

void enterGrid(QPainter& p, const QRectF& box) {
    // The smaller ratio keeps the whole grid inside the box. A 300 x 400 box gives 2.0 and about
    // 1.43, so the grid becomes about 214 x 400, centred across the box's width.
    const double scale = std::min(box.width() / 150.0, box.height() / 280.0);
    p.translate(box.center());
    p.scale(scale, scale);
    // After these three steps the grid centre (75, 140) lands on the box centre.
    p.translate(-75, -140);
    p.setRenderHint(QPainter::Antialiasing);
}

// A silicone lead: dark edge, coloured insulation and a highlight along its upper side.
void lead(QPainter& p, const QPainterPath& path, QColor colour, double width) {
    p.setBrush(Qt::NoBrush);
    // The dark pass is two units wider than the colour pass, leaving one unit of edge on each
    // side. The highlight then runs slightly up and to the left, at least one unit wide: width 2.8
    // gives 1, width 8 gives 2.
    p.setPen(QPen(colour.darker(260), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(150), std::max(1.0, width / 4), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-width / 5, -width / 5));
}

void bullet(QPainter& p, const QRectF& r) {
    // The gradient runs across the connector's width, with its brightest band 40% of the way
    // across, which gives a round metal look.
    QLinearGradient gold(r.topLeft(), r.topRight());
    gold.setColorAt(0.0, QColor(150, 110, 30));
    gold.setColorAt(0.4, QColor(255, 222, 130));
    gold.setColorAt(1.0, QColor(140, 100, 24));
    p.setPen(QPen(QColor(70, 50, 10), 1));
    p.setBrush(gold);
    p.drawRoundedRect(r, 2, 2);
}

// One cubic segment from a to b with control points c1 and c2.
QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    return path;
}

} // namespace

void DeviceArt::drawSpeedController(QPainter& painter, const QRectF& box) {
    QPainter& p = painter;
    p.save();
    enterGrid(p, box);

    // Motor leads out of the top, battery leads out of the bottom, receiver lead to the left.
    const QColor motorColours[3] = {QColor(40, 104, 214), QColor(226, 186, 36), QColor(222, 96, 30)};
    for (int i = 0; i < 3; ++i) {
        // Leads start at x 48, 75 and 102. (i - 1) is -1, 0 or 1, so the outer leads bend outward
        // by up to 10 units at the top and the middle one stays straight.
        const double x = 48 + i * 27;
        lead(p,
             curve(QPointF(x, 90), QPointF(x, 60), QPointF(x + (i - 1) * 8, 50),
                   QPointF(x + (i - 1) * 10, 30)),
             motorColours[i], 8);
        // Each bullet is 10 wide and centred on its lead's end x. It spans y 8 to 30, where the
        // lead ends.
        bullet(p, QRectF(x + (i - 1) * 10 - 5, 8, 10, 22));
    }
    // Red and black battery leads leave the case bottom at x 58 and 92 and bend out to 48 and 102.
    // Their bullets, 12 wide, are centred on those ends and start just above them at 250.
    lead(p, curve(QPointF(58, 200), QPointF(58, 228), QPointF(50, 236), QPointF(48, 252)),
         QColor(200, 30, 34), 10);
    lead(p, curve(QPointF(92, 200), QPointF(92, 228), QPointF(100, 236), QPointF(102, 252)),
         QColor(36, 38, 42), 10);
    bullet(p, QRectF(42, 250, 12, 24));
    bullet(p, QRectF(96, 250, 12, 24));
    const QColor servo[3] = {QColor(30, 30, 34), QColor(200, 36, 36), QColor(232, 232, 232)};
    for (int i = 0; i < 3; ++i) {
        // Three thin wires are offset by 3.2 each, so they lie side by side. Their ends at x 14 to
        // 20.4, y 232 to 238.4 fall inside the plug drawn next, which covers them.
        const double o = i * 3.2;
        lead(p, curve(QPointF(24, 176 + o), QPointF(4, 180 + o), QPointF(8 + o, 214), QPointF(14 + o, 232)),
             servo[i], 2.8);
    }
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(28, 30, 34));
    p.drawRoundedRect(QRectF(9, 230, 17, 11), 1.5, 1.5);

    // Case with its shadow.
    const QRectF body(20, 84, 110, 120);
    const QPainterPath bodyShape = ArtKit::roundRect(body, 14);
    // The shadow is blurred 6 units and shifted 6 down, matching light from above. It is painted
    // before the case so the fill hides all but its edges.
    ArtKit::glow(p, bodyShape, QColor(0, 0, 0, 200), 6, QPointF(0, 6));
    QLinearGradient caseFill(body.topLeft(), body.bottomRight());
    caseFill.setColorAt(0.0, QColor(70, 82, 96));
    caseFill.setColorAt(0.5, QColor(34, 41, 50));
    caseFill.setColorAt(1.0, QColor(18, 22, 28));
    p.fillPath(bodyShape, caseFill);
    p.setPen(QPen(QColor(ArtPalette::blue), 2));
    p.setBrush(Qt::NoBrush);
    // Inset 3 with radius 11, which is 14 - 3, keeps the blue line concentric with the outline.
    p.drawPath(ArtKit::roundRect(body.adjusted(3, 3, -3, -3), 11));
    p.setPen(QPen(QColor(0, 0, 0, 230), 1.2));
    p.drawPath(bodyShape);

    // Cooling fan.
    const QPointF hub(75, 144);
    // The shroud darkens up to 80% of radius 46, about 36.8, then lightens to the rim. The disc of
    // radius 41 drawn next covers the middle, leaving only the band from about 0.89 to 1.0 of the
    // gradient as a lit ring.
    QRadialGradient shroud(hub, 46);
    shroud.setColorAt(0.8, QColor(12, 15, 20));
    shroud.setColorAt(1.0, QColor(60, 70, 82));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(shroud);
    p.drawEllipse(hub, 46, 46);
    p.setBrush(QColor(8, 10, 14));
    p.drawEllipse(hub, 41, 41);
    // 360 / 7 is 51 in integer division, so a takes 0, 51, ... 306, giving seven blades.
    for (int a = 0; a < 360; a += 360 / 7) {
        // y is added here, not subtracted, so growing angles turn clockwise on screen.
        auto at = [&](double radius, double degrees) {
            return hub + QPointF(radius * std::cos(degrees * kDegree), radius * std::sin(degrees * kDegree));
        };
        QPainterPath blade;
        // A blade runs from radius 11 out to 39 at 26 degrees further round, then back along an
        // inner curve to radius 11 at 20 degrees. This fills the space between the cap and the
        // guard ring at 40.
        blade.moveTo(at(11, a));
        blade.quadTo(at(28, a + 4), at(39, a + 26));
        blade.quadTo(at(30, a + 30), at(11, a + 20));
        blade.closeSubpath();
        // The gradient follows the blade outward, dark at the hub and light at the tip.
        QLinearGradient bladeFill(at(11, a), at(39, a + 26));
        bladeFill.setColorAt(0.0, QColor(60, 70, 84));
        bladeFill.setColorAt(1.0, QColor(132, 146, 162));
        p.setPen(QPen(QColor(0, 0, 0, 200), 0.8));
        p.setBrush(bladeFill);
        p.drawPath(blade);
    }
    // Guard over the fan: an outer ring and four spokes.
    p.setPen(QPen(QColor(160, 172, 186, 150), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, 40, 40);
    // Spokes at 45, 135, 225 and 315 degrees run from radius 12, just outside the cap of radius
    // 11, to the ring at 40.
    for (int a = 45; a < 360; a += 90)
        p.drawLine(hub + QPointF(12 * std::cos(a * kDegree), 12 * std::sin(a * kDegree)),
                   hub + QPointF(40 * std::cos(a * kDegree), 40 * std::sin(a * kDegree)));
    // The centre is shifted up and to the left, so the lightest part of the blue cap sits at its
    // upper left.
    QRadialGradient cap(hub + QPointF(-3, -3), 13);
    cap.setColorAt(0.0, QColor(120, 190, 255));
    cap.setColorAt(1.0, QColor(ArtPalette::blueDeep));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(cap);
    p.drawEllipse(hub, 11, 11);
    // A six-point lightning bolt centred on the hub, from y -8 to 8.
    QPainterPath bolt;
    bolt.moveTo(hub + QPointF(2, -8));
    bolt.lineTo(hub + QPointF(-4, 1));
    bolt.lineTo(hub + QPointF(0, 1));
    bolt.lineTo(hub + QPointF(-2, 8));
    bolt.lineTo(hub + QPointF(4, -1));
    bolt.lineTo(hub + QPointF(0, -1));
    bolt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(bolt);
    // Light from above on the case.
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.top() + 40));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 50));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The gloss covers the top 48 of the case's 120 units: 120 minus 2 minus 70. Radius 12 is the
    // case's 14 minus the 2-unit inset.
    p.fillPath(ArtKit::roundRect(body.adjusted(2, 2, -2, -70), 12), gloss);
    p.restore();
}

void DeviceArt::drawProgramBox(QPainter& painter, const QRectF& box) {
    QPainter& p = painter;
    p.save();
    enterGrid(p, box);

    // Lead to the adaptor, leaving from the top.
    const QColor cable[3] = {QColor(30, 30, 34), QColor(200, 36, 36), QColor(232, 232, 232)};
    for (int i = 0; i < 3; ++i) {
        const double o = i * 3.2;
        // Wires rise from the case top at y 56 to end at (100 + o, 14), the lower edge of the plug
        // drawn at x 95 to 112, y 2 to 14.
        lead(p, curve(QPointF(72 + o, 56), QPointF(72 + o, 30), QPointF(96 + o, 36), QPointF(100 + o, 14)),
             cable[i], 2.8);
    }
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(28, 30, 34));
    p.drawRoundedRect(QRectF(95, 2, 17, 12), 1.5, 1.5);

    const QRectF body(15, 52, 120, 214);
    const QPainterPath bodyShape = ArtKit::roundRect(body, 16);
    ArtKit::glow(p, bodyShape, QColor(0, 0, 0, 200), 6, QPointF(0, 6));
    QLinearGradient fill(body.topLeft(), body.topRight());
    fill.setColorAt(0.0, QColor(64, 74, 88));
    fill.setColorAt(0.5, QColor(36, 43, 52));
    fill.setColorAt(1.0, QColor(20, 24, 30));
    p.fillPath(bodyShape, fill);
    p.setPen(QPen(QColor(ArtPalette::blue), 2));
    p.setBrush(Qt::NoBrush);
    // Inset 3 with radius 13, which is 16 - 3, keeps the blue line concentric with the case
    // outline.
    p.drawPath(ArtKit::roundRect(body.adjusted(3, 3, -3, -3), 13));
    p.setPen(QPen(QColor(0, 0, 0, 230), 1.2));
    p.drawPath(bodyShape);

    // Backlit display.
    const QRectF bezel(27, 70, 96, 72);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(10, 12, 16));
    p.drawRoundedRect(bezel, 6, 6);
    // The glass is the bezel less 6 on each side: 84 x 60. The two text lines sit at +2 (32 tall)
    // and +34 (18 tall), so they stack without overlap.
    const QRectF lcd = bezel.adjusted(6, 6, -6, -6);
    QLinearGradient glass(lcd.topLeft(), lcd.bottomLeft());
    glass.setColorAt(0.0, QColor(170, 222, 255));
    glass.setColorAt(1.0, QColor(86, 166, 236));
    p.setBrush(glass);
    p.drawRoundedRect(lcd, 2, 2);
    ArtKit::text(p, QRectF(lcd.left() + 4, lcd.top() + 2, lcd.width() - 8, 32),
                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1A"), ArtKit::font(24),
                 QColor(12, 34, 72));
    ArtKit::text(p, QRectF(lcd.left() + 4, lcd.top() + 34, lcd.width() - 8, 18),
                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RUN MODE"), ArtKit::font(11),
                 QColor(12, 34, 72));
    // The sheen is a horizontal gradient over the top half of the glass only, fading out by the
    // middle of its width.
    QLinearGradient sheen(lcd.topLeft(), lcd.topRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(lcd.adjusted(0, 0, 0, -lcd.height() / 2));

    // Four keys.
    for (int i = 0; i < 4; ++i) {
        // Keys sit at x 33, 61, 89 and 117 on y 172. The fourth key (i == 3) takes the blue
        // gradient, the others silver.
        const QPointF c(33 + i * 28, 172);
        QRadialGradient key(c + QPointF(-2, -3), 10);
        key.setColorAt(0.0, i == 3 ? QColor(140, 205, 255) : QColor(246, 248, 250));
        key.setColorAt(1.0, i == 3 ? QColor(ArtPalette::blue) : QColor(150, 160, 172));
        p.setPen(QPen(QColor(0, 0, 0), 1.2));
        p.setBrush(key);
        p.drawEllipse(c, 9.5, 9.5);
    }
    // Speaker slots.
    p.setPen(QPen(QColor(8, 10, 14), 3, Qt::SolidLine, Qt::RoundCap));
    // Five slots 9 units apart, from y 212 to 248.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(50, 212 + i * 9), QPointF(100, 212 + i * 9));
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.top() + 30));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 40));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The gloss region is 214 - 4 - 180 = 30 units tall, the same length as its gradient.
    p.fillPath(ArtKit::roundRect(body.adjusted(2, 2, -2, -180), 14), gloss);
    p.restore();
}

} // namespace tunerhub::artgen

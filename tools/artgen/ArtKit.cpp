/*
 * Painting helpers for the art generator: fonts and text with horizontal squeeze, rounded-rect and
 * text paths, a three-pass box blur behind glows and shadows, seeded surface fills for carbon
 * weave and brushed metal, and composed panels, recesses, value slots and glowing lines built from
 * them. Every helper that draws on a caller's painter saves and restores it, so its pen, brush,
 * clip and transform come back as they were. glow renders a shape into an offscreen layer in
 * device pixels, blurs it with blurred, and draws it back with the transform reset.
 */
#include "ArtKit.h"

#include "ArtPalette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tunerhub::artgen {

namespace {

// A fixed pseudo-random sequence, so the grain of the metal is the same on every run and every
// machine (the standard distributions may differ between libraries).
class Grain {
public:
    // The multiply spreads nearby seeds apart; for seed 0 the state becomes 1 rather than zero,
    // which xorshift would keep forever.
    explicit Grain(quint32 seed) : m_state(seed * 2654435761u + 1u) {}
    // One 32-bit xorshift step; dividing by 2^32 puts the result in [0, 1).
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 4294967296.0;
    }

private:
    quint32 m_state;
};

// Linear blend per channel: t of 0 gives a, 1 gives b, 0.5 the midpoint; alpha is dropped, so the
// result is opaque.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// One sliding-window pass over rows (horizontal) or columns of premultiplied pixels.
void boxPass(std::vector<QRgb>& pixels, int width, int height, int radius, bool horizontal) {
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // Each line is copied first so the running sum reads original values while the line is
    // overwritten in place.
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? pixels[static_cast<std::size_t>(l * width + i)]
                              : pixels[static_cast<std::size_t>(i * width + l)];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        // sum holds the window totals of alpha, red, green and blue; pixels beyond the line add
        // nothing but the divisor stays 2r+1, so edges fade, e.g. radius 2 at i=0 averages 3 real
        // pixels over 5.
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb c = line[static_cast<std::size_t>(i)];
            sum[0] += sign * qAlpha(c);
            sum[1] += sign * qRed(c);
            sum[2] += sign * qGreen(c);
            sum[3] += sign * qBlue(c);
        };
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        const int window = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            // Output at i is the window centred on i; then the pixel leaving (i-r) is dropped and
            // the one entering (i+r+1) added, so each step costs the same whatever the radius.
            at(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

// A 16x16 tile: cells where (cx+cy)%4 is 0 or 1 run across, the rest run down, so the bands shift
// one cell per row.
QImage carbonTile() {
    // 2/2 twill of 4-pixel cells: strands run across in one diagonal band and down in the other.
    constexpr int cell = 4;
    constexpr int cells = 4;
    QImage tile(cell * cells, cell * cells, QImage::Format_RGB32);
    const QColor dark(ArtPalette::carbonDark);
    const QColor light(ArtPalette::carbonLight);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const int cx = x / cell;
            const int cy = y / cell;
            const bool across = ((cx + cy) % cells) < 2;
            const double along = across ? (x % cell + 0.5) / cell : (y % cell + 0.5) / cell;
            const double acrossPos = across ? (y % cell + 0.5) / cell : (x % cell + 0.5) / cell;
            // sin rounds each strand across its width: near 0 at its edges, 1 at its middle, e.g.
            // pixel 1 of 4 gives position 0.375 and about 0.92.
            const double round = std::sin(std::numbers::pi * acrossPos);
            // Across strands are brighter, about 0.64 to 0.78, than down strands, about 0.35 to
            // 0.43, and each brightens along its length.
            const double sheen = across ? 0.62 + 0.18 * along : 0.34 + 0.10 * along;
            tile.setPixelColor(x, y, mix(dark, light, std::clamp(round * sheen, 0.0, 1.0)));
        }
    }
    return tile;
}

} // namespace

QImage ArtKit::canvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Composites onto black, so transparent parts turn black, then drops to 24-bit RGB without alpha.
QImage ArtKit::flatten(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter p(&opaque);
    p.drawImage(0, 0, image);
    p.end();
    return opaque.convertToFormat(QImage::Format_RGB888);
}

QFont ArtKit::font(qreal pixelSize, int weight, qreal letterSpacing) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to the nearest pixel, at least 1: 0.4 gives 1, 12.6 gives 13.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    // Zero leaves the font's own spacing untouched.
    if (letterSpacing != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

void ArtKit::text(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QFont& font,
                  QColor colour, qreal xScale) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    if (xScale == 1.0) {
        painter.drawText(rect, flags, text);
    } else {
        // Squeeze about the rectangle's centre, in a rectangle widened by the same factor.
        painter.translate(rect.center());
        painter.scale(xScale, 1.0);
        // Dividing the width by xScale makes the squeezed rectangle the caller's width again:
        // width 100 at xScale 0.8 lays out text in 125 units that shrink back to 100.
        const QRectF wide(-rect.width() / 2 / xScale, -rect.height() / 2, rect.width() / xScale,
                          rect.height());
        painter.drawText(wide, flags, text);
    }
    painter.restore();
}

void ArtKit::shadowedText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                          const QFont& font, QColor colour, QColor shadow, qreal xScale) {
    // Shadow first, one pixel lower, so the text drawn over it leaves it showing only below the
    // glyphs.
    ArtKit::text(painter, rect.translated(0, 1), flags, text, font, shadow, xScale);
    ArtKit::text(painter, rect, flags, text, font, colour, xScale);
}

QPainterPath ArtKit::textPath(const QString& text, const QFont& font, QPointF centre, qreal xScale) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // A point p maps to centre plus (xScale times (p.x minus the box centre's x), p.y minus its
    // y), so the outline's box is centred on centre whatever the baseline.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(xScale, 1.0);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QPainterPath ArtKit::roundRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QImage ArtKit::blurred(const QImage& image, int radius) {
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Radius 0 or less returns just the converted copy.
    if (radius <= 0)
        return source;
    const int w = source.width();
    const int h = source.height();
    std::vector<QRgb> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::copy(row, row + w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    // Three box passes each way give a smooth, near-Gaussian falloff that spreads up to 3*radius
    // pixels from the source.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, w, h, radius, true);
        boxPass(pixels, w, h, radius, false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w, row);
    }
    return out;
}

void ArtKit::glow(QPainter& painter, const QPainterPath& shape, QColor colour, int radius, QPointF offset) {
    // Blur only the neighbourhood of the shape, in device pixels.
    const QTransform toDevice = painter.worldTransform();
    // The margin of 3*radius+2 per side leaves room for that spread before the layer's edge cuts
    // it, e.g. radius 5 adds 17 pixels.
    const QRectF area = toDevice.map(shape).boundingRect().translated(offset).adjusted(
        -3 * radius - 2, -3 * radius - 2, 3 * radius + 2, 3 * radius + 2);
    const QRect box = area.toAlignedRect();
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // The layer's origin is box's corner in device space, so the shape goes through the
        // painter's transform, then offset, then minus that corner, landing where it would on the
        // target.
        lp.translate(-box.topLeft() + offset);
        lp.setTransform(toDevice, true);
        lp.fillPath(shape, colour);
    }
    const QImage soft = blurred(layer, radius);
    painter.save();
    // The layer is already in device pixels, so it is drawn unscaled at box's corner.
    painter.resetTransform();
    painter.drawImage(box.topLeft(), soft);
    painter.restore();
}

void ArtKit::fillCarbon(QPainter& painter, const QRectF& rect, QPointF phase) {
    painter.save();
    QBrush brush(carbonTile());
    // The pattern moves by minus phase, so a phase of (4, 0) shifts the weave one cell left.
    brush.setTransform(QTransform::fromTranslate(-phase.x(), -phase.y()));
    painter.fillRect(rect, brush);
    painter.restore();
}

void ArtKit::fillBrushedMetal(QPainter& painter, const QRectF& rect, QColor top, QColor bottom,
                              quint32 seed) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0.0, top);
    base.setColorAt(1.0, bottom);
    painter.fillRect(rect, base);
    Grain grain(seed);
    // One stroke per 120 square pixels, e.g. 300x40 gives 100; next() is called in a fixed order,
    // so the same seed and size give the same strokes.
    const int strokes = static_cast<int>(rect.width() * rect.height() / 120.0);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < strokes; ++i) {
        const double y = rect.top() + grain.next() * rect.height();
        // Strokes may start up to 120 px left of the rectangle so they can enter from its left
        // edge; the clip cuts what hangs over.
        const double x = rect.left() - 120 + grain.next() * (rect.width() + 120);
        const double length = 40 + grain.next() * 360;
        const bool bright = grain.next() < 0.5;
        const int alpha = 4 + static_cast<int>(grain.next() * 10);
        painter.setPen(QPen(bright ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha + 4), 1));
        // y is floored to the pixel centre so a 1 px line without antialiasing fills exactly one
        // row.
        painter.drawLine(QPointF(x, std::floor(y) + 0.5), QPointF(x + length, std::floor(y) + 0.5));
    }
    painter.restore();
}

void ArtKit::raisedPanel(QPainter& painter, const QRectF& rect, qreal radius, QColor top, QColor bottom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundRect(rect, radius);
    // A blurred black copy 4 px lower is drawn first as the drop shadow beneath the fill.
    glow(painter, shape, QColor(0, 0, 0, 170), 5, QPointF(0, 4));
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.fillPath(shape, fill);
    // The highlight fades over the top 60 px, or the whole height when the panel is shorter.
    QLinearGradient shine(rect.topLeft(), QPointF(rect.left(), rect.top() + std::min(rect.height(), 60.0)));
    shine.setColorAt(0.0, QColor(255, 255, 255, 46));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(QPen(QBrush(shine), 1.0));
    painter.setBrush(Qt::NoBrush);
    // An inner highlight inset by one pixel, then the outline on half-pixel offsets so its 1 px
    // pen covers whole pixels.
    painter.drawPath(roundRect(rect.adjusted(1, 1, -1, -1), std::max(0.0, radius - 1)));
    painter.setPen(QPen(QColor(ArtPalette::panelEdge), 1.0));
    painter.drawPath(roundRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    painter.restore();
}

void ArtKit::recess(QPainter& painter, const QRectF& rect, qreal radius, QColor fill) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The lip below the recess catches the light.
    QLinearGradient lip(rect.topLeft(), rect.bottomLeft());
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(0.7, QColor(255, 255, 255, 10));
    lip.setColorAt(1.0, QColor(255, 255, 255, 40));
    painter.setPen(QPen(QBrush(lip), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The lip sits half a pixel outside rect and is brightest along the bottom.
    painter.drawPath(roundRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 0.5));
    const QPainterPath shape = roundRect(rect, radius);
    painter.fillPath(shape, fill);
    // Clipping to the shape keeps the top and left shading inside the rounded corners; it is
    // switched off before the outer edge is stroked.
    painter.setClipPath(shape);
    // Dark from the top edge fading over 10 px, and from the left over 6 px, so the area reads as
    // sunken.
    QLinearGradient shade(rect.topLeft(), QPointF(rect.left(), rect.top() + 10));
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(rect, shade);
    QLinearGradient side(rect.topLeft(), QPointF(rect.left() + 6, rect.top()));
    side.setColorAt(0.0, QColor(0, 0, 0, 70));
    side.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(rect, side);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    painter.drawPath(roundRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    painter.restore();
}

// The same layering as recess with a fixed 5 px radius and a light fill: lip, fill, a 5 px top
// shade, dark outline.
void ArtKit::valueSlot(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 5;
    QLinearGradient lip(rect.topLeft(), rect.bottomLeft());
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(1.0, QColor(255, 255, 255, 60));
    painter.setPen(QPen(QBrush(lip), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 0.5));
    const QPainterPath shape = roundRect(rect, radius);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, QColor(196, 205, 215));
    fill.setColorAt(0.35, QColor(226, 231, 237));
    fill.setColorAt(1.0, QColor(244, 246, 249));
    painter.fillPath(shape, fill);
    painter.setClipPath(shape);
    QLinearGradient shade(rect.topLeft(), QPointF(rect.left(), rect.top() + 5));
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(rect, shade);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(20, 28, 38), 1.0));
    painter.drawPath(roundRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    painter.restore();
}

void ArtKit::glowLine(QPainter& painter, QPointF from, QPointF to, QColor colour, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(from, to);
    auto withAlpha = [&](int alpha) {
        QColor c = colour;
        c.setAlpha(alpha);
        return c;
    };
    // Alpha fades in over the first fifth of the line and out over the last.
    fade.setColorAt(0.0, withAlpha(0));
    fade.setColorAt(0.2, withAlpha(colour.alpha()));
    fade.setColorAt(0.8, withAlpha(colour.alpha()));
    fade.setColorAt(1.0, withAlpha(0));
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    // The glow is a band three times the line width at half the colour's alpha, blurred with
    // radius 2*width truncated, e.g. width 2 gives a 6 px band blurred by 4.
    stroker.setWidth(width * 3);
    glow(painter, stroker.createStroke(line), withAlpha(colour.alpha() / 2), static_cast<int>(width * 2));
    painter.setPen(QPen(QBrush(fade), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    QLinearGradient core(from, to);
    core.setColorAt(0.0, QColor(255, 255, 255, 0));
    core.setColorAt(0.5, QColor(255, 255, 255, 140));
    core.setColorAt(1.0, QColor(255, 255, 255, 0));
    // A white core at least 1 px wide, brightest at the middle, is drawn over the coloured line.
    painter.setPen(QPen(QBrush(core), std::max(1.0, width / 3), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

} // namespace tunerhub::artgen

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace tunerhub::artgen {

// Drawing primitives shared by the skins and the pictures. Light always falls from the top, so
// raised parts are bright above and dark below and recesses the other way round.
class ArtKit {
public:
    // A drawing surface with alpha, filled with one colour.
    static QImage canvas(int width, int height, QColor fill);
    // The finished picture without alpha: skins and pictures are plain 24-bit images.
    static QImage flatten(const QImage& image);

    // Bold DejaVu Sans (the one face the build machines are sure to have) at a pixel size.
    static QFont font(qreal pixelSize, int weight = 700, qreal letterSpacing = 0.0);

    // Text squeezed horizontally by xScale (1 = natural width) and placed by flags in the rectangle.
    static void text(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QFont& font,
                     QColor colour, qreal xScale = 1.0);
    // The same with a one-pixel shadow (or an engraved highlight, with a light colour) below it.
    static void shadowedText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                             const QFont& font, QColor colour, QColor shadow, qreal xScale = 1.0);
    // The outline of a text, for large titles that get gradients and glows.
    static QPainterPath textPath(const QString& text, const QFont& font, QPointF centre, qreal xScale = 1.0);

    static QPainterPath roundRect(const QRectF& rect, qreal radius);

    // A soft glow or shadow of a shape, blurred by radius pixels and drawn with the painter's
    // current transform.
    static void glow(QPainter& painter, const QPainterPath& shape, QColor colour, int radius,
                     QPointF offset = {});

    // Woven carbon: phase is the surface's position in the window, so pieces drawn on different
    // bitmaps line up where they meet on screen.
    static void fillCarbon(QPainter& painter, const QRectF& rect, QPointF phase);
    // Brushed gunmetal with fine horizontal grain; the seed keeps the grain the same on every run.
    static void fillBrushedMetal(QPainter& painter, const QRectF& rect, QColor top, QColor bottom,
                                 quint32 seed);

    // A raised plate with a soft shadow, a gradient, a top highlight and a dark edge.
    static void raisedPanel(QPainter& painter, const QRectF& rect, qreal radius, QColor top, QColor bottom);
    // A dark recess: shadow along its top inner edge, a highlight along its bottom outer edge.
    static void recess(QPainter& painter, const QRectF& rect, qreal radius, QColor fill);
    // The light slot behind a value box, where black text must be easy to read.
    static void valueSlot(QPainter& painter, const QRectF& rect);
    // A horizontal or vertical line of light that fades out at both ends.
    static void glowLine(QPainter& painter, QPointF from, QPointF to, QColor colour, qreal width);

    // Blurs an image with alpha by three box passes of the given radius.
    static QImage blurred(const QImage& image, int radius);
};

} // namespace tunerhub::artgen

#pragma once

#include <QRgb>

namespace tunerhub::artgen {

// The colours every piece of artwork shares: a dark carbon body, gunmetal chrome, silver
// buttons and one racing blue for everything that is active.
struct ArtPalette {
    // Flat fills behind opaque pictures: the corners of a picture are painted in the colour of
    // the recess it sits in, so its rounded shape shows on screen.
    static constexpr QRgb tray = qRgb(14, 19, 25);
    static constexpr QRgb rail = qRgb(12, 16, 22);

    static constexpr QRgb carbonDark = qRgb(13, 17, 22);
    static constexpr QRgb carbonLight = qRgb(29, 36, 45);
    static constexpr QRgb gunmetalTop = qRgb(52, 61, 73);
    static constexpr QRgb gunmetalBottom = qRgb(22, 27, 34);
    static constexpr QRgb panelTop = qRgb(30, 38, 48);
    static constexpr QRgb panelBottom = qRgb(18, 23, 30);
    static constexpr QRgb panelEdge = qRgb(4, 6, 9);

    static constexpr QRgb blue = qRgb(28, 122, 230);
    static constexpr QRgb blueLight = qRgb(112, 190, 255);
    static constexpr QRgb blueDeep = qRgb(10, 66, 150);
    static constexpr QRgb orange = qRgb(255, 138, 30);

    static constexpr QRgb silverTop = qRgb(250, 251, 252);
    static constexpr QRgb silverMid = qRgb(214, 220, 227);
    static constexpr QRgb silverLow = qRgb(182, 190, 199);
    static constexpr QRgb silverEdge = qRgb(96, 106, 118);
    static constexpr QRgb ink = qRgb(30, 38, 48);

    static constexpr QRgb textWhite = qRgb(240, 244, 248);
    static constexpr QRgb textMuted = qRgb(142, 156, 172);

    // The curve grid of the curve editors: these values are what the editor expects to draw on.
    static constexpr QRgb gridLine = qRgb(0, 128, 67);
};

} // namespace tunerhub::artgen

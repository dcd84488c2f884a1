#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace tunerhub::artgen {

// The symbols on the nine page and command buttons, drawn as vector shapes so they stay crisp
// at the small button size.
class ButtonIcon {
public:
    enum class Kind { Firmware, General, Throttle, Brake, Boost, Turbo, Data, Apply, Default };

    // Colours: ink for the main strokes, accent for the highlight on the button face, inner for
    // details drawn on top of ink-filled parts.
    struct Colours {
        QColor ink;
        QColor accent;
        QColor inner;
    };

    // Draws the symbol centred in box, designed on a 40 x 40 grid.
    static void draw(QPainter& painter, Kind kind, const QRectF& box, const Colours& colours);
};

} // namespace tunerhub::artgen

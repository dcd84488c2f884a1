#pragma once

class QPainter;
class QRectF;

namespace tunerhub::artgen {

// The program's mark: a rev gauge with its needle near the top of the range. It is the program
// icon and the badge in the corner of the main window.
class Emblem {
public:
    // Draws the mark into a square box; the corners outside its rounded plate stay untouched.
    static void draw(QPainter& painter, const QRectF& box);
};

} // namespace tunerhub::artgen

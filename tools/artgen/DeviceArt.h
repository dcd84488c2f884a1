#pragma once

class QPainter;
class QRectF;

namespace tunerhub::artgen {

// Pictures of the two devices the program updates, for the Firmware page: a fan-cooled speed
// controller with its motor, battery and receiver leads, and the LCD programme box.
class DeviceArt {
public:
    // Both are designed on a 150 x 280 grid and scaled to fit box, centred.
    static void drawSpeedController(QPainter& painter, const QRectF& box);
    static void drawProgramBox(QPainter& painter, const QRectF& box);
};

} // namespace tunerhub::artgen

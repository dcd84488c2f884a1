#pragma once

#include <QPixmap>

namespace tunerhub {

// The pictures built into the program (buttons, lamps, tabs, the curve grid), by number.
class PictureLibrary {
public:
    static QPixmap picture(int number);
    static QPixmap programIcon();
};

} // namespace tunerhub

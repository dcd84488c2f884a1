#pragma once

#include <QPixmap>

namespace tunerhub {

// The pictures built into the program (buttons, lamps, tabs, the curve grid), by number.
class PictureLibrary {
public:
    // Makes the built-in pictures reachable; the picture functions do it themselves.
    static void registerResources();
    static QPixmap picture(int number);
    // The picture smoothly scaled to `size` once, not at every paint.
    static QPixmap picture(int number, const QSize& size);
    static QPixmap programIcon();
    // Pictures with a drawn caption come in each language: from now on those of `folder`
    // ("zh_CN"), or the English ones for an empty folder.
    static void setCaptionLanguage(const QString& folder);
    static bool chineseCaptions();
};

} // namespace tunerhub

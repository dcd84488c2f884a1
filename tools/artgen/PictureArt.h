#pragma once

#include "NamedImage.h"

#include <vector>

namespace tunerhub::artgen {

// The pictures built into the program: page and command buttons, lamps, language tabs, the
// curve editor and V1 buttons, the curve grid and the program icon. Each is named after its
// picture number ("162.png"); the icons are "icon.png" (64 px) and "icon32.png".
class PictureArt {
public:
    static std::vector<NamedImage> all();
    // The pictures with a drawn caption, captioned in Chinese, as "zh_CN/<number>.png".
    static std::vector<NamedImage> chinese();
    // The program icon for the desktop's icon theme, one square picture per size, named by its
    // size in pixels ("256.png").
    static std::vector<NamedImage> desktopIcons();

private:
    static std::vector<NamedImage> all(bool chinese);
};

} // namespace tunerhub::artgen

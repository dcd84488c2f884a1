#pragma once

#include "NamedImage.h"

#include <vector>

namespace tunerhub::artgen {

// The skin bitmaps: the three main window backgrounds, the page and curve editor backgrounds and
// the V1 screen. All are drawn in main window coordinates over one shared carbon backdrop,
// so a page or screen lines up seamlessly with the window around it.
class SkinArt {
public:
    static std::vector<NamedImage> all();
    // The same with Chinese captions: "zh_CN/<file>", and the Chinese V1 screen "Cn0V1.bmp".
    static std::vector<NamedImage> chinese();
};

} // namespace tunerhub::artgen

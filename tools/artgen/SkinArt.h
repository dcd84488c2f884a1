#pragma once

#include "NamedImage.h"

#include <vector>

namespace tunerhub::artgen {

// The skin bitmaps: the three main window backgrounds, the page and curve editor backgrounds and
// the two V1 screens. All are drawn in main window coordinates over one shared carbon backdrop,
// so a page or screen lines up seamlessly with the window around it.
class SkinArt {
public:
    static std::vector<NamedImage> all();
};

} // namespace tunerhub::artgen

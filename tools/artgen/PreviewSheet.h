#pragma once

#include "NamedImage.h"

#include <vector>

namespace tunerhub::artgen {

// Pictures for checking the artwork by eye: a contact sheet of every picture and skin, and
// mock-ups of the main screens with the program's labels, boxes and buttons drawn where the
// program puts them.
class PreviewSheet {
public:
    static QImage contactSheet(const std::vector<NamedImage>& pictures, const std::vector<NamedImage>& skins);
    static std::vector<NamedImage> mockups(const std::vector<NamedImage>& pictures,
                                           const std::vector<NamedImage>& skins);
};

} // namespace tunerhub::artgen

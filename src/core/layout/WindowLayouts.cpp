/*
 * Looks up the main window's picture buttons in `kMainWindowLayout` and orders the top row by
 * position.
 */
#include "core/layout/WindowLayouts.h"

#include <algorithm>

namespace tunerhub {

DuRect buttonPlace(int id) {
    for (const ButtonPlace& place : kMainWindowLayout.buttons)
        if (place.id == id)
            return place.rect;
    // An id not in the table yields an all-zero rectangle.
    return {};
}

std::vector<ButtonPlace> topButtonRow() {
    std::vector<ButtonPlace> row;
    for (const ButtonPlace& place : kMainWindowLayout.buttons)
        if (pageOfButton(place.id) != 0 || place.id == ButtonId::Apply || place.id == ButtonId::Default)
            row.push_back(place);
    // The table is in attach order, so sorting by x puts Firmware, at 33, first.
    std::sort(row.begin(), row.end(),
              [](const ButtonPlace& a, const ButtonPlace& b) { return a.rect.x < b.rect.x; });
    return row;
}

} // namespace tunerhub

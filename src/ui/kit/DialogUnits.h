#pragma once

#include "core/layout/DuRect.h"

#include <QRect>

namespace tunerhub {

// The windows are laid out in dialog units; one unit is two pixels each way.
constexpr int du(int units) {
    return units * 2;
}
inline QRect duRect(int x, int y, int width, int height) {
    return {du(x), du(y), du(width), du(height)};
}
// A rectangle of the layout tables in pixels.
inline QRect duRect(const DuRect& r) {
    return duRect(r.x, r.y, r.width, r.height);
}

} // namespace tunerhub

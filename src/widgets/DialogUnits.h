#pragma once

#include <QRect>

namespace tunerhub {

// The windows are laid out in dialog units; one unit is two pixels each way.
constexpr int du(int units) { return units * 2; }
inline QRect duRect(int x, int y, int width, int height) { return {du(x), du(y), du(width), du(height)}; }

} // namespace tunerhub

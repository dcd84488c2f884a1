#pragma once

namespace tunerhub {

// A place in a window in dialog units (one unit is two pixels each way), relative to the top-left
// corner of the window or screen that holds it. Every layout table uses it.
struct DuRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace tunerhub

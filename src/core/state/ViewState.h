#pragma once

#include "core/state/Message.h"

#include <string>

namespace tunerhub {

// What the core wants shown outside the pages and lamps: the progress window, the controller's
// version, the V1 screen. The core sets it and says what changed; a front end shows it.
struct ViewState {
    bool progressShown = false;
    Message progressCaption;
    int progressPercent = 0;
    // The lamps and their labels; a current controller's screen keeps them whatever is asked.
    bool indicatorsShown = true;
    std::string softwareText; // the controller's version as read
    bool softwareKnown = false;
    bool v1ScreenShown = false;
    Message v1Status; // the V1 screen's status line, while the engine drives it
};

} // namespace tunerhub

#pragma once

#include "core/appstate/AppState.h"

namespace tunerhub {

// Reset Default's set-up: the settings of the five setting pages and the three curves back to
// the factory's; the run log stays as read.
void loadDefaultSetUp(AppState& state);

} // namespace tunerhub

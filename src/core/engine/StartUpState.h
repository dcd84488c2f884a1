#pragma once

#include "core/state/ConnectionState.h"
#include "core/state/PageState.h"

namespace tunerhub {

// The state the program starts in, and returns to when a controller restarts after its update:
// no page chosen, neither adaptor nor controller known, busy until the first read is done.
void enterStartUpState(ConnectionState& connection, PageState& pages);

} // namespace tunerhub

#pragma once

#include "core/model/V1Settings.h"
#include "core/pending/ControllerSetUp.h"

namespace tunerhub {

// The racer's edit after the controller was read again. A field the racer changed (the edit
// differs from the last copy of the controller) keeps the racer's value; every other field takes
// what was read. The run log is always the one read; the chosen preset stays the edit's.
ControllerSetUp rebaseEdit(const ControllerSetUp& edit, const ControllerSetUp& lastCopy,
                           const ControllerSetUp& read);

// The same for a first-generation controller; the subtype is always the one read.
V1Settings rebaseV1Edit(const V1Settings& edit, const V1Settings& lastCopy, const V1Settings& read);

} // namespace tunerhub

#pragma once

#include "core/engine/FirmwareRules.h"
#include "support/ScheduledHost.h"

namespace tunerhub {

// The host of the engine under fuzzing: the manual clock's timers and waits and message boxes
// that close at once. Updates are given a valid image of the kind the device takes, so the update
// protocols are reached.
class EngineFuzzHost : public ScheduledHost {
public:
    using ScheduledHost::ScheduledHost;

    // A valid image of `kind`: two full blocks and a shorter last one, or two records.
    static FirmwareImage image(FirmwareKind kind);
};

} // namespace tunerhub

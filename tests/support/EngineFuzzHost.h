#pragma once

#include "support/ScheduledHost.h"

#include <filesystem>

namespace tunerhub {

// The host of the engine under fuzzing: the manual clock's timers and waits, message boxes that
// close at once, and a firmware file dialog that always picks a valid image of the kind asked
// for, so the update protocols are reached.
class EngineFuzzHost : public ScheduledHost {
public:
    using ScheduledHost::ScheduledHost;

    std::optional<std::string> chooseFirmwareFile(FirmwareKind kind) override;

    // The image files, written once per process into a folder of its own.
    static const std::filesystem::path& imageFolder();
};

} // namespace tunerhub

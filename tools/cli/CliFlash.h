#pragma once

#include "CliHost.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/engine/OperationResult.h"

#include <functional>
#include <optional>
#include <string>

namespace tunerhub {

// What `flash` is asked to do.
struct FlashRequest {
    std::string adaptorPath; // empty: the last adaptor listed
    std::string imagePath;
    bool lcdBox = false;   // the LCD programme box, not a controller
    bool backup = true;    // a read controller's settings are saved before its update
    int timeoutMs = 10000; // for connecting; the update itself ends by the engine's own limits
    int waitMs = 0;        // for an adaptor to be plugged in
    std::function<void(const std::string&)> say; // a line for standard output
};

// How `flash` ended: its exit code and, unless done, what standard error says.
struct FlashOutcome {
    int exitCode = 0;
    std::string error;
};

// `flash`: refuses an image whose name says it is for the other device, connects, checks the image
// as the device takes it, backs the settings up, updates and waits for the engine's own end of
// the update.
FlashOutcome flashFirmware(const FlashRequest& request, HidDeviceLibrary& library, CliHost& host);
// How the command ends for an update that ended with `result`, or did not end in time (nothing).
FlashOutcome updateOutcome(const std::optional<OperationResult>& result);

} // namespace tunerhub

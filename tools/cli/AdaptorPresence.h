#pragma once

#include "CliHost.h"
#include "core/device/HidDeviceLibrary.h"

#include <string>

namespace tunerhub {

// Whether an adaptor is plugged in: the one at `path`, or any when `path` is empty, as the link
// lists them. Without one it waits up to `waitMs` for a script that plugs it in afterwards,
// looking again every reconnect period and saying after a second what it waits for; with no time
// to wait it answers at once.
bool adaptorPluggedIn(HidDeviceLibrary& library, CliHost& host, const std::string& path, int waitMs);

// What is said when none is: the words `list` uses.
std::string noAdaptorText(const std::string& path);

} // namespace tunerhub

#pragma once

#include "core/files/RunLogEntry.h"

#include <cstddef>
#include <span>
#include <string>

namespace tunerhub {

// What `log` prints of the runs from `first` on in `history` (oldest first): a table of date,
// version, the four figures and the car, each run followed by what changed in the set-up since
// the run before it in the history, one indented line a field.
std::string runLogTable(std::span<const RunLogEntry> history, std::size_t first);

// The same runs as one JSON array: each run's date, controller, version, car, run log, settings
// and curves as the .json copies write them, and its changes.
std::string runLogJson(std::span<const RunLogEntry> history, std::size_t first);

} // namespace tunerhub

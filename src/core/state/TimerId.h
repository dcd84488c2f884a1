#pragma once

namespace tunerhub {

// The main window's timers, by their ids.
enum class TimerId : int {
    Port = 102,      // serial-port timer: only the common profile check
    Transfer = 106,  // one engine tick
    Reconnect = 107, // tries to open the adaptor
};

} // namespace tunerhub

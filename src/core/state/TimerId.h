#pragma once

namespace tunerhub {

// The main window's timers, by their ids.
enum class TimerId : int {
    Port = 102,      // serial-port timer: only the common profile check
    Transfer = 106,  // one engine tick
    Reconnect = 107, // tries to open the adaptor
    Notice = 110,    // the window's own: a passing notice goes; never reaches the session
};

} // namespace tunerhub

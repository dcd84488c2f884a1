#pragma once

namespace tunerhub {

// The main window's timers, by their ids.
enum class TimerId : int {
    Port = 102,      // serial-port timer: only the common profile check
    Transfer = 106,  // one engine tick
    Reconnect = 107, // tries to open the adaptor
};

// The two connection lamps.
enum class Lamp { Esc, Usb };

// The firmware image kinds; the device decides which one is asked for.
enum class FirmwareKind { Xut, Hgm, Xup };

} // namespace tunerhub

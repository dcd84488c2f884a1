#pragma once

namespace tunerhub {

// The two connection lamps.
enum class Lamp { Esc, Usb };

} // namespace tunerhub

#pragma once

namespace tunerhub {

// The firmware image kinds; the device decides which one is asked for.
enum class FirmwareKind { Xut, Hgm, Xup };

} // namespace tunerhub

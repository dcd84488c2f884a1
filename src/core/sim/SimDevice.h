#pragma once

#include "core/sim/SimLine.h"

#include <cstdint>
#include <span>

namespace tunerhub {

enum class SimDeviceKind { CurrentController, V1Controller, LcdBox };

// A device behind the simulated adaptor: a controller or the LCD programme box.
class SimDevice {
public:
    virtual ~SimDevice() = default;

    virtual SimDeviceKind kind() const = 0;
    // The payload of one data report the adaptor passed on. Short messages always come in one
    // report; long ones (curve blocks, firmware) are joined by the device.
    virtual void receive(std::span<const std::uint8_t> bytes, SimLine& line) = 0;
    // The adaptor was opened anew or lost power: update modes and half-received messages end;
    // stored settings, curves and received images stay.
    virtual void reset() = 0;
};

} // namespace tunerhub

#pragma once

#include <cstdint>

namespace tunerhub {

// Names one device opened through HidDeviceLibrary. Ids are never reused, so a handle kept
// after its device was closed stays harmless: every call with it fails cleanly.
struct HidDeviceHandle {
    std::uint32_t id = 0; // 0: no device

    explicit operator bool() const { return id != 0; }
    bool operator==(const HidDeviceHandle&) const = default;
};

} // namespace tunerhub

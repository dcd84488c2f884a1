#pragma once

#include <string>

namespace tunerhub {

enum class DeviceEventKind {
    Ignored,
    AdaptorArrival,    // a device of the adaptor's interface class appeared (any HID device)
    AdaptorRemoval,    // one went; name says which
    SerialPortArrival, // a USB serial port appeared
    SerialPortRemoval,
};

// One device-change notification as the device-change handling sees it.
struct DeviceEvent {
    DeviceEventKind kind = DeviceEventKind::Ignored;
    std::string name; // AdaptorRemoval: the interface name, compared with the open adaptor's path

    bool operator==(const DeviceEvent&) const = default;
};

} // namespace tunerhub

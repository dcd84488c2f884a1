#pragma once

#include "core/device/DeviceEvent.h"

#include <string>

namespace tunerhub {

// The fields of a udev event that decide what it means to the program.
struct UdevEvent {
    std::string subsystem; // "hidraw", "tty", ...
    std::string action;    // "add", "remove", "change", ...
    std::string devnode;   // e.g. /dev/hidraw3; the adaptor's path is its device node
    std::string devpath;   // sysfs path below /sys, e.g. /devices/.../usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0
    bool hasUsbParent = false; // a parent on the usb subsystem could be looked up

    // hidraw add and remove are the adaptor's interface class; tty devices on USB are serial
    // ports. Everything else is ignored.
    DeviceEvent classify() const;
};

} // namespace tunerhub

#include "core/device/UdevEvent.h"

#include <string_view>

namespace tunerhub {

namespace {

// When a device is removed its parents are often gone from sysfs already, so the parent lookup
// fails; the event's own sysfs path still shows the USB bus ("usb1", "usb2", ...).
bool devpathOnUsb(std::string_view devpath) {
    std::size_t pos = 0;
    while ((pos = devpath.find("/usb", pos)) != std::string_view::npos) {
        pos += 4;
        if (pos < devpath.size() && devpath[pos] >= '0' && devpath[pos] <= '9')
            return true;
    }
    return false;
}

} // namespace

DeviceEvent UdevEvent::classify() const {
    const bool add = action == "add";
    const bool remove = action == "remove";
    if (!add && !remove)
        return {};
    if (subsystem == "hidraw") {
        if (add)
            return {DeviceEventKind::AdaptorArrival, {}};
        return {DeviceEventKind::AdaptorRemoval, devnode};
    }
    if (subsystem == "tty" && (hasUsbParent || devpathOnUsb(devpath)))
        return {add ? DeviceEventKind::SerialPortArrival : DeviceEventKind::SerialPortRemoval, {}};
    return {};
}

} // namespace tunerhub

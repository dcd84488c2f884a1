#pragma once

#include <string>

namespace tunerhub {

// Where the system's device-interface notifications come from (on Linux a udev monitor). Serial
// port events are always delivered; arrivals and removals of devices of an interface class only
// while that class is registered.
class DeviceNotificationSource {
public:
    virtual ~DeviceNotificationSource() = default;

    // Starts delivering the class's arrivals and removals; false when the system gives none.
    virtual bool registerInterfaceClass(const std::string& interfaceClass) = 0;
    virtual void unregisterInterfaceClass() = 0;
};

} // namespace tunerhub

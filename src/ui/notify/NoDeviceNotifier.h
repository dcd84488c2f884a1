#pragma once

#include "ui/notify/DeviceNotifier.h"

namespace tunerhub {

// For a system whose notifications this build cannot read: nothing is reported, the reconnect
// timer lists the devices again until the adaptor is there, and the link's polling that finds it gone
// closes it.
class NoDeviceNotifier : public DeviceNotifier {
    Q_OBJECT

public:
    using DeviceNotifier::DeviceNotifier;

    bool available() const override { return false; }

protected:
    bool reportsInterfaceClass(const std::string&) const override { return false; }
};

} // namespace tunerhub

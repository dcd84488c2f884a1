#pragma once

#include "core/sim/DemoKind.h"
#include "core/sim/SimulatedBus.h"

#include <QElapsedTimer>

#include <cstddef>
#include <string>

namespace tunerhub {

class HidDeviceLibrary;

// DemoMode: the built-in simulated adaptor with a device behind it, plugged in beneath the HID
// layer so the rest of the program runs as it does with real hardware.
class DemoMode {
public:
    // The adaptor answers on `nowMs`, or on the real time when none is given.
    explicit DemoMode(DemoKind device = DemoKind::Current, SimulatedAdaptor::Clock nowMs = {});

    DemoKind device() const { return m_device; }

    // Adds the simulated bus to the HID layer's transports and plugs the adaptor in. Plugged in
    // again, a current controller comes back from the track: it has driven a pack since.
    void plugInto(HidDeviceLibrary& library);
    // Pulls the adaptor out; the bus stays listed until unplugFrom().
    void unplug();
    void unplugFrom(HidDeviceLibrary& library);

    bool plugged() const { return m_bus.plugged(); }
    const std::string& path() const { return m_bus.path(); }
    SimulatedBus& bus() { return m_bus; }

private:
    DemoKind m_device;
    int m_plugs = 0;
    QElapsedTimer m_clock;
    SimulatedBus m_bus;
};

} // namespace tunerhub

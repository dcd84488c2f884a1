#pragma once

#include "sim/SimulatedBus.h"

#include <QElapsedTimer>

#include <cstddef>
#include <string>

namespace tunerhub {

class HidDeviceLibrary;

// What the simulated adaptor has behind it.
enum class DemoDevice {
    Current,     // a current controller (what the DemoMode menu item plugs in)
    V1Subtype10, // a first-generation controller without BEC setting, older command set
    V1Subtype11, // a first-generation controller with BEC setting, newer command set
    LcdBox,      // the LCD programme box
    None,        // the adaptor alone
};

// DemoMode: the built-in simulated adaptor with a device behind it, plugged in beneath the HID
// layer so the rest of the program runs as it does with real hardware.
class DemoAdaptor {
public:
    // First-generation controllers answer a settings read with this many bytes: 12 selects the
    // older command set (block firmware, ".hgm"), 18 the newer one (record firmware, ".xup").
    static constexpr std::size_t kV1Subtype10ReplyLength = 12;
    static constexpr std::size_t kV1Subtype11ReplyLength = 18;

    explicit DemoAdaptor(DemoDevice device = DemoDevice::Current);

    DemoDevice device() const { return m_device; }

    // Adds the simulated bus to the HID layer's transports and plugs the adaptor in.
    void plugInto(HidDeviceLibrary& library);
    // Pulls the adaptor out; the bus stays listed until unplugFrom().
    void unplug();
    void unplugFrom(HidDeviceLibrary& library);

    bool plugged() const { return m_bus.plugged(); }
    const std::string& path() const { return m_bus.path(); }
    SimulatedBus& bus() { return m_bus; }

private:
    DemoDevice m_device;
    QElapsedTimer m_clock;
    SimulatedBus m_bus;
};

} // namespace tunerhub

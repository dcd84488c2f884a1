/*
 * Owns a simulated bus whose adaptor carries the chosen demo device, timed by the given clock or
 * by a timer started at construction. plugInto lists the bus with the HID library once and plugs
 * it; unplugFrom unplugs and removes it.
 */
#include "ui/window/DemoMode.h"

#include "core/device/HidDeviceLibrary.h"
#include "core/sim/SimCurrentController.h"

#include <utility>

namespace tunerhub {

DemoMode::DemoMode(DemoKind device, SimulatedAdaptor::Clock nowMs)
    : m_device(device), m_bus(nowMs ? std::move(nowMs) : SimulatedAdaptor::Clock([this] {
          return static_cast<std::uint64_t>(m_clock.elapsed());
      })) {
    m_clock.start();
    attachDemoKind(m_bus.adaptor(), device);
}

void DemoMode::plugInto(HidDeviceLibrary& library) {
    if (!library.hasTransport(m_bus))
        library.addTransport(m_bus);
    SimDevice* device = m_bus.adaptor().device();
    // From the second plug on, an unplugged current controller drives a run first; the first call
    // sees m_plugs at 0 and drives nothing.
    if (m_plugs++ > 0 && !m_bus.plugged() && device && device->kind() == SimDeviceKind::CurrentController)
        static_cast<SimCurrentController*>(device)->driveRun();
    m_bus.plug();
}

void DemoMode::unplug() {
    m_bus.unplug();
}

void DemoMode::unplugFrom(HidDeviceLibrary& library) {
    if (m_bus.plugged())
        m_bus.unplug();
    if (library.hasTransport(m_bus))
        library.removeTransport(m_bus);
}

} // namespace tunerhub

#include "ui/window/DemoMode.h"

#include "core/device/HidDeviceLibrary.h"

namespace tunerhub {

DemoAdaptor::DemoAdaptor(DemoDevice device)
    : m_device(device), m_bus([this] { return static_cast<std::uint64_t>(m_clock.elapsed()); }) {
    m_clock.start();
    attachDemoDevice(m_bus.adaptor(), device);
}

void DemoAdaptor::plugInto(HidDeviceLibrary& library) {
    if (!library.hasTransport(m_bus))
        library.addTransport(m_bus);
    m_bus.plug();
}

void DemoAdaptor::unplug() {
    m_bus.unplug();
}

void DemoAdaptor::unplugFrom(HidDeviceLibrary& library) {
    if (m_bus.plugged())
        m_bus.unplug();
    if (library.hasTransport(m_bus))
        library.removeTransport(m_bus);
}

} // namespace tunerhub

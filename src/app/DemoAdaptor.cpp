#include "app/DemoAdaptor.h"

#include "link/HidDeviceLibrary.h"
#include "sim/SimCurrentController.h"

namespace tunerhub {

DemoAdaptor::DemoAdaptor()
    : m_bus([this] { return static_cast<std::uint64_t>(m_clock.elapsed()); }) {
    m_clock.start();
    m_bus.adaptor().attach(std::make_unique<SimCurrentController>());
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

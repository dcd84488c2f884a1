/*
 * Builds a simulated adaptor on a bus whose clock is the elapsed time of a timer started in the
 * constructor, attaches the chosen simulated device behind it, and plugs that bus into a HID
 * device library or pulls it out. plugInto adds the bus as a transport only when the library does
 * not list it yet. unplugFrom unplugs the bus when it is plugged, then removes it from the
 * library.
 */
#include "app/DemoAdaptor.h"

#include "link/HidDeviceLibrary.h"
#include "sim/SimCurrentController.h"
#include "sim/SimLcdBox.h"
#include "sim/SimV1Controller.h"

namespace tunerhub {

DemoAdaptor::DemoAdaptor(DemoDevice device)
    : m_device(device), m_bus([this] { return static_cast<std::uint64_t>(m_clock.elapsed()); }) {
    m_clock.start();
    SimulatedAdaptor& adaptor = m_bus.adaptor();
    switch (device) {
    case DemoDevice::Current:
        adaptor.attach(std::make_unique<SimCurrentController>());
        break;
    case DemoDevice::V1Subtype10:
        // The reply length passed with the subtype decides which command set the simulated
        // controller speaks.
        adaptor.attach(std::make_unique<SimV1Controller>(10, kV1Subtype10ReplyLength));
        break;
    case DemoDevice::V1Subtype11:
        adaptor.attach(std::make_unique<SimV1Controller>(11, kV1Subtype11ReplyLength));
        break;
    case DemoDevice::LcdBox:
        adaptor.attach(std::make_unique<SimLcdBox>());
        break;
    // With None the adaptor is plugged in with nothing behind it.
    case DemoDevice::None:
        break;
    }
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

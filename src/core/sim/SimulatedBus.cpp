/*
 * Keeps one shared adaptor and a plug token, and tells the callback of each change. Each opened
 * connection holds the token weakly, so it stops working once the adaptor is unplugged.
 */
#include "core/sim/SimulatedBus.h"

#include "core/sim/SimulatedConnection.h"

namespace tunerhub {

SimulatedBus::SimulatedBus(SimulatedAdaptor::Clock clock, std::string path)
    : m_adaptor(std::make_shared<SimulatedAdaptor>(std::move(clock))), m_path(std::move(path)) {}

void SimulatedBus::plug() {
    if (plugged())
        return;
    // A fresh token for each plug keeps connections from an earlier plug dead after a replug.
    m_plug = std::make_shared<const int>(0);
    if (m_onChange)
        m_onChange(Change::Arrived, m_path);
}

void SimulatedBus::unplug() {
    if (!plugged())
        return;
    m_plug.reset();
    m_adaptor->powerLost();
    if (m_onChange)
        m_onChange(Change::Removed, m_path);
}

std::vector<HidDeviceInfo> SimulatedBus::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    if (!plugged() || vendorId != kVendorId || productId != kProductId)
        return {};
    return {{m_path, kVendorId, kProductId}};
}

std::unique_ptr<HidConnection> SimulatedBus::open(const std::string& path) {
    if (!plugged() || path != m_path)
        return nullptr;
    ++m_openCount;
    return std::make_unique<SimulatedConnection>(m_adaptor, m_plug, m_path);
}

} // namespace tunerhub

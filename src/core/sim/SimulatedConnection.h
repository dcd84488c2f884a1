#pragma once

#include "core/device/HidTransport.h"
#include "core/sim/SimulatedAdaptor.h"

#include <memory>
#include <string>

namespace tunerhub {

// An open handle on the simulated adaptor. It dies with the plug it was opened on: once the
// adaptor is unplugged every write and read fails, even after it is plugged in again.
class SimulatedConnection : public HidConnection {
public:
    SimulatedConnection(std::shared_ptr<SimulatedAdaptor> adaptor, std::shared_ptr<const int> plug,
                        std::string path);

    std::size_t outputReportLength() const override;
    bool writeControlReport(std::span<const std::uint8_t> report) override;
    bool writeReport(std::span<const std::uint8_t> report, int timeoutMs) override;
    int readReport(std::span<std::uint8_t> buffer, int timeoutMs) override;
    const std::string& path() const override { return m_path; }

private:
    bool alive() const { return !m_plug.expired(); }

    std::shared_ptr<SimulatedAdaptor> m_adaptor;
    std::weak_ptr<const int> m_plug;
    std::string m_path;
};

} // namespace tunerhub

#include "core/sim/SimulatedConnection.h"

namespace tunerhub {

SimulatedConnection::SimulatedConnection(std::shared_ptr<SimulatedAdaptor> adaptor,
                                         std::shared_ptr<const int> plug, std::string path)
    : m_adaptor(std::move(adaptor)), m_plug(plug), m_path(std::move(path)) {
    m_adaptor->connected();
}

std::size_t SimulatedConnection::outputReportLength() const {
    return m_adaptor->reportLength();
}

bool SimulatedConnection::writeControlReport(std::span<const std::uint8_t> report) {
    return alive() && m_adaptor->writeControl(report);
}

// The adaptor takes a report at once, so the write time-out never comes into play.
bool SimulatedConnection::writeReport(std::span<const std::uint8_t> report, int /*timeoutMs*/) {
    return alive() && m_adaptor->writeData(report);
}

// Nothing here blocks: only reports whose time has come are returned, whatever the time-out.
int SimulatedConnection::readReport(std::span<std::uint8_t> buffer, int /*timeoutMs*/) {
    return alive() ? m_adaptor->read(buffer) : -1;
}

} // namespace tunerhub

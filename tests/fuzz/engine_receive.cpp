// The engine's receive path: an adaptor that answers with whatever the input says, tick by tick,
// under the manual clock, while the user may press APPLY, Read Settings or UpData in between.
#include "fuzz/EngineFuzzWorld.h"
#include "support/FakeHidTransport.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace tunerhub;

constexpr const char* kAdaptorPath = "fuzz:adaptor";
constexpr std::size_t kReportLength = 64;
constexpr std::uint64_t kTickLimitMs = 5000;

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::span<const std::uint8_t> bytes(std::size_t n) {
        n = std::min(n, m_size - m_at);
        const std::span<const std::uint8_t> out(m_data + m_at, n);
        m_at += n;
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakeHidTransport transport;
    FakeHidTransport::Device& adaptor = transport.addDevice(kAdaptorPath, kReportLength);
    EngineFuzzWorld world(transport);

    Script script(data, size);
    while (!script.done()) {
        const auto op = static_cast<EngineOp>(script.byte() % kEngineOpCount);
        switch (op) {
        case EngineOp::Report: {
            const std::size_t length = script.byte() % (kReportLength - 1);
            const auto payload = script.bytes(length);
            adaptor.queueData(payload);
            break;
        }
        case EngineOp::ReportWithCount: {
            const int count = script.byte();
            const std::size_t length = script.byte() % (kReportLength - 1);
            adaptor.queueData(script.bytes(length), count);
            break;
        }
        case EngineOp::Tick:
            world.scheduler.fireNext();
            break;
        case EngineOp::Wait:
            world.scheduler.advance(std::uint64_t{script.byte()} * 10);
            break;
        case EngineOp::SendSettings:
        case EngineOp::V1Read:
        case EngineOp::FirmwareUpdate:
        case EngineOp::LcdBoxMode:
            world.userCommand(op);
            break;
        case EngineOp::RawReport: {
            const auto raw = script.bytes(script.byte() % (kReportLength + 1));
            adaptor.input.emplace_back(raw.begin(), raw.end());
            break;
        }
        }
    }
    // Whatever is still queued is read, and the engine runs on for a while after the adaptor falls silent.
    world.scheduler.advance(kTickLimitMs);

    // Nothing goes out longer than a report.
    for (const auto& report : adaptor.interruptReports)
        if (report.size() > kReportLength)
            std::abort();
    return 0;
}

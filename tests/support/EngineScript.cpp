/*
 * Plays a fuzz byte script against the engine. A bounded reader takes op bytes and their
 * arguments, and each op either queues an adaptor report, moves the manual clock or passes a user
 * command to the world.
 */
#include "support/EngineScript.h"

#include <algorithm>

namespace tunerhub {
namespace {

// Reads past the end give zero bytes and short spans, so any byte string is a complete script.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : m_data(data) {}
    bool done() const { return m_at >= m_data.size(); }
    std::uint8_t byte() { return m_at < m_data.size() ? m_data[m_at++] : 0; }
    std::span<const std::uint8_t> bytes(std::size_t n) {
        // m_at never passes the size, so this difference cannot wrap.
        n = std::min(n, m_data.size() - m_at);
        const auto out = m_data.subspan(m_at, n);
        m_at += n;
        return out;
    }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_at = 0;
};

} // namespace

EngineScript::EngineScript()
    : m_adaptor(m_transport.addDevice("script:adaptor", kReportLength)), m_world(m_transport) {}

void EngineScript::run(std::span<const std::uint8_t> script) {
    Reader reader(script);
    while (!reader.done()) {
        // Any byte names an op; for example, 13 % 9 = 4 is SendSettings.
        const auto op = static_cast<EngineOp>(reader.byte() % kEngineOpCount);
        switch (op) {
        case EngineOp::Report: {
            // The payload length is 0 to 62, which fits after the id and count bytes; for example,
            // byte 70 gives 70 % 63 = 7.
            const std::size_t length = reader.byte() % (kReportLength - 1);
            m_adaptor.queueData(reader.bytes(length));
            break;
        }
        case EngineOp::ReportWithCount: {
            const int count = reader.byte();
            const std::size_t length = reader.byte() % (kReportLength - 1);
            // The count byte is free of the payload's real length.
            m_adaptor.queueData(reader.bytes(length), count);
            break;
        }
        case EngineOp::Tick:
            m_world.scheduler.fireNext();
            break;
        case EngineOp::Wait:
            // One wait moves the clock by at most 255 × 10 = 2,550 ms.
            m_world.scheduler.advance(std::uint64_t{reader.byte()} * 10);
            break;
        case EngineOp::SendSettings:
        case EngineOp::V1Read:
        case EngineOp::FirmwareUpdate:
        case EngineOp::LcdBoxMode:
            m_world.userCommand(op);
            break;
        case EngineOp::RawReport: {
            // A raw report is 0 to 64 bytes, including the report id; a short tail gives a shorter
            // report.
            const auto raw = reader.bytes(reader.byte() % (kReportLength + 1));
            m_adaptor.input.emplace_back(raw.begin(), raw.end());
            break;
        }
        }
    }
    // Whatever is still queued is read, and the engine runs on after the adaptor falls silent.
    m_world.scheduler.advance(kQuietAfterMs);
}

} // namespace tunerhub

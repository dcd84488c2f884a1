/*
 * Turns the program's HID reports into device payloads, and the device's answers back into timed
 * input reports. A connect control report resets the device and queues the version message. Data
 * reports are unpacked to their counted payload and handed to the device, which answers through
 * reply(). That path applies the fault settings, and schedule() cuts the bytes into input reports
 * on one queue, which read() drains in order.
 */
#include "core/sim/SimulatedAdaptor.h"

#include <algorithm>

namespace tunerhub {
namespace {
constexpr std::uint8_t kDataReportId = 0x02;
constexpr std::uint8_t kConnectReportId = 0xFD;
constexpr std::array<std::uint8_t, 4> kConnect{'C', 'O', 'N', 'N'};
} // namespace

SimulatedAdaptor::SimulatedAdaptor(Clock clock) : m_clock(std::move(clock)) {}

void SimulatedAdaptor::setDevice(std::unique_ptr<SimDevice> device) {
    m_device = std::move(device);
}

void SimulatedAdaptor::connected() {
    m_input.clear();
}

void SimulatedAdaptor::powerLost() {
    m_input.clear();
    if (m_device)
        m_device->reset();
}

bool SimulatedAdaptor::writeControl(std::span<const std::uint8_t> report) {
    // Connect is a control report with id 0xFD followed by "CONN"; any other control report is
    // accepted and ignored.
    const bool isConnect = report.size() >= 5 && report[0] == kConnectReportId &&
                           std::equal(kConnect.begin(), kConnect.end(), report.begin() + 1);
    if (!isConnect)
        return true;
    const std::uint64_t now = nowMs();
    m_log.connects.push_back(now);
    // A new session: whatever the device was in the middle of is over.
    if (m_device)
        m_device->reset();
    // The version message uses only the plain latency; the fault settings do not touch it.
    m_log.replies.push_back({now, {m_versionMessage.begin(), m_versionMessage.end()}});
    schedule(m_versionMessage, now + m_latencyMs);
    return true;
}

bool SimulatedAdaptor::writeData(std::span<const std::uint8_t> report) {
    // Refused if there is no room for id and count, or if the report exceeds the report length.
    if (report.size() < 2 || report.size() > m_reportLength)
        return false;
    if (report[0] != kDataReportId)
        return true; // not a data report: the adaptor passes nothing on
    // A count beyond what a report can carry is cut to the report.
    const std::size_t count = std::min<std::size_t>({report[1], kMaxPayloadPerReport, report.size() - 2});
    const auto payload = report.subspan(2, count);
    m_log.reports.push_back({nowMs(), {payload.begin(), payload.end()}});
    // A zero count is logged but never reaches the device.
    if (m_device && !payload.empty())
        m_device->receive(payload, *this);
    return true;
}

// Reports leave in the order they were made: a late one holds back the ones behind it.
int SimulatedAdaptor::read(std::span<std::uint8_t> buffer) {
    if (m_input.empty() || m_input.front().dueMs > nowMs())
        return 0;
    // A report longer than the buffer is cut and its rest is lost.
    const std::vector<std::uint8_t> report = std::move(m_input.front().bytes);
    m_input.pop_front();
    const std::size_t n = std::min(buffer.size(), report.size());
    std::copy_n(report.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void SimulatedAdaptor::reply(std::vector<std::uint8_t> bytes) {
    if (m_faults.silent || bytes.empty())
        return;
    const std::uint64_t now = nowMs();
    m_log.replies.push_back({now, bytes});
    const std::uint64_t due = now + m_latencyMs + m_faults.lateMs;
    const std::span<const std::uint8_t> all(bytes);
    // A splitAfter of 0 turns splitting off. Example: 100 bytes with splitAfter 30 leave as 30
    // bytes at due and 70 at due + splitDelayMs.
    if (m_faults.splitAfter > 0 && bytes.size() > m_faults.splitAfter) {
        schedule(all.first(m_faults.splitAfter), due);
        schedule(all.subspan(m_faults.splitAfter), due + m_faults.splitDelayMs);
    } else {
        schedule(all, due);
    }
}

void SimulatedAdaptor::noteMessage(std::span<const std::uint8_t> bytes) {
    m_log.messages.push_back({nowMs(), {bytes.begin(), bytes.end()}});
}

void SimulatedAdaptor::schedule(std::span<const std::uint8_t> bytes, std::uint64_t dueMs) {
    if (m_reportLength < 3)
        return; // no room for a single payload byte
    // Example: a length of 64 gives 59 bytes per report, so 100 bytes become two reports of 59 and
    // 41, zero-padded to 64.
    const std::size_t perReport = std::min(kMaxPayloadPerReport, m_reportLength - 2);
    for (std::size_t pos = 0; pos < bytes.size(); pos += perReport) {
        const std::size_t n = std::min(perReport, bytes.size() - pos);
        std::vector<std::uint8_t> report(m_reportLength, 0x00);
        report[0] = kInputReportId;
        report[1] = static_cast<std::uint8_t>(n);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(pos), n, report.begin() + 2);
        m_input.push_back({dueMs, std::move(report)});
    }
}

} // namespace tunerhub

#pragma once

#include "core/sim/SimDevice.h"
#include "core/sim/SimFaults.h"
#include "core/sim/SimLine.h"
#include "core/sim/SimTrafficLog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tunerhub {

// The programming adaptor: answers the connect report with its version message, unpacks the data
// reports the program writes into payload bytes for the device behind it, and packs the device's
// answers into input reports that become readable once their delivery time has come.
class SimulatedAdaptor : private SimLine {
public:
    using Clock = std::function<std::uint64_t()>; // milliseconds, never going back

    static constexpr std::size_t kDefaultReportLength = 64;
    static constexpr std::uint64_t kDefaultLatencyMs = 5;
    static constexpr std::size_t kMaxPayloadPerReport = 59;
    static constexpr std::uint8_t kInputReportId = 0x01; // the program does not look at it

    explicit SimulatedAdaptor(Clock clock);

    // The device behind the adaptor; none means nothing answers. Replacing it drops the old one.
    template <typename Device> Device& attach(std::unique_ptr<Device> device) {
        Device& attached = *device;
        setDevice(std::move(device));
        return attached;
    }
    void detach() { setDevice(nullptr); }
    SimDevice* device() { return m_device.get(); }

    SimFaults& faults() override { return m_faults; }
    SimTrafficLog& log() { return m_log; }
    const SimTrafficLog& log() const { return m_log; }

    // Report length, report id included, for reports in both directions.
    std::size_t reportLength() const { return m_reportLength; }
    void setReportLength(std::size_t length) { m_reportLength = length; }
    // Time from a message to its answer (before the lateness fault).
    void setLatencyMs(std::uint64_t ms) { m_latencyMs = ms; }
    // The version message: 0xD7, then bytes 1, 3, 5, 6, 7 make "V%d.%02d_%2d%02d%d".
    std::array<std::uint8_t, 8>& versionMessage() { return m_versionMessage; }

    std::uint64_t nowMs() const override { return m_clock(); }

    // Input reports written but not yet read, due or not.
    std::size_t pendingReports() const { return m_input.size(); }

    // Called by the connections.
    void connected(); // a handle was opened: it sees no older input
    void powerLost(); // unplugged: pending answers are lost, the device's transfers end
    bool writeControl(std::span<const std::uint8_t> report);
    bool writeData(std::span<const std::uint8_t> report);
    int read(std::span<std::uint8_t> buffer);

private:
    struct InputReport {
        std::uint64_t dueMs;
        std::vector<std::uint8_t> bytes;
    };

    void setDevice(std::unique_ptr<SimDevice> device);
    void reply(std::vector<std::uint8_t> bytes) override;
    void noteMessage(std::span<const std::uint8_t> bytes) override;
    void schedule(std::span<const std::uint8_t> bytes, std::uint64_t dueMs);

    Clock m_clock;
    std::unique_ptr<SimDevice> m_device;
    SimFaults m_faults;
    SimTrafficLog m_log;
    std::size_t m_reportLength = kDefaultReportLength;
    std::uint64_t m_latencyMs = kDefaultLatencyMs;
    std::array<std::uint8_t, 8> m_versionMessage{0xD7, 2, 0, 5, 0, 18, 3, 1};
    std::deque<InputReport> m_input;
};

} // namespace tunerhub

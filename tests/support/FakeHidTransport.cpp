/*
 * Implements the scriptable HID transport. Each connection shares ownership of its Device record,
 * so the logs, counters and failure switches the test sets apply at once to open connections.
 * Unplugging takes a device off the list, while connections still holding it fail. enumerate and
 * open search the list by ids and path, and readReport hands out the reports queueData built,
 * oldest first.
 */
#include "support/FakeHidTransport.h"

#include <algorithm>
#include <stdexcept>

namespace tunerhub {

namespace {

class FakeHidConnection : public HidConnection {
public:
    explicit FakeHidConnection(std::shared_ptr<FakeHidTransport::Device> device)
        : m_device(std::move(device)) {
        // Opens and closes follow connection lifetimes, which is what openConnections subtracts.
        ++m_device->opens;
    }
    ~FakeHidConnection() override { ++m_device->closes; }

    std::size_t outputReportLength() const override { return m_device->reportLength; }

    bool writeControlReport(std::span<const std::uint8_t> report) override {
        // A refused control write is not logged, unlike interrupt writes.
        if (m_device->unplugged || m_device->failControl)
            return false;
        m_device->controlReports.emplace_back(report.begin(), report.end());
        return true;
    }

    bool writeReport(std::span<const std::uint8_t> report, int timeoutMs) override {
        // The attempt is logged before the failure checks, so failed writes appear too.
        m_device->interruptReports.emplace_back(report.begin(), report.end());
        m_device->writeTimeouts.push_back(timeoutMs);
        // With writesBeforeFailure set to 2, two writes succeed and every later one fails, since
        // the count stays at zero; -1 never reaches zero.
        if (m_device->unplugged || m_device->writesBeforeFailure == 0)
            return false;
        if (m_device->writesBeforeFailure > 0)
            --m_device->writesBeforeFailure;
        return true;
    }

    // Returns -1 on failure, 0 when nothing is queued, and otherwise the bytes copied. A report
    // longer than the buffer is cut, and its rest is dropped.
    int readReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
        ++m_device->reads;
        m_device->readTimeouts.push_back(timeoutMs);
        if (m_device->unplugged || m_device->failRead)
            return -1;
        if (m_device->input.empty())
            return 0;
        const std::vector<std::uint8_t> report = std::move(m_device->input.front());
        m_device->input.pop_front();
        const std::size_t n = std::min(report.size(), buffer.size());
        std::copy_n(report.begin(), n, buffer.begin());
        return static_cast<int>(n);
    }

    const std::string& path() const override { return m_device->path; }

private:
    std::shared_ptr<FakeHidTransport::Device> m_device;
};

} // namespace

void FakeHidTransport::Device::queueData(std::span<const std::uint8_t> payload, int countByte) {
    std::vector<std::uint8_t> report(reportLength, 0);
    report[0] = 0x02;
    // The count byte defaults to the payload size, and the cast to a byte keeps only the low eight
    // bits; for example, 300 gives 44.
    report[1] = static_cast<std::uint8_t>(countByte < 0 ? static_cast<int>(payload.size()) : countByte);
    // With a report length of 64, at most 62 payload bytes fit after the id and count.
    std::copy_n(payload.begin(), std::min(payload.size(), reportLength - 2), report.begin() + 2);
    input.push_back(std::move(report));
}

FakeHidTransport::Device& FakeHidTransport::addDevice(std::string path, std::size_t reportLength) {
    auto device = std::make_shared<Device>();
    device->path = std::move(path);
    device->reportLength = reportLength;
    m_devices.push_back(device);
    // The reference stays valid while the list or an open connection holds the device.
    return *device;
}

FakeHidTransport::Device& FakeHidTransport::device(const std::string& path) {
    for (const auto& device : m_devices)
        if (device->path == path)
            return *device;
    // When paths repeat, the first match is returned; when none matches, this throws.
    throw std::out_of_range("no fake HID device " + path);
}

void FakeHidTransport::unplug(const std::string& path) {
    // Every device with this path is flagged before removal, so connections already open to it
    // fail from then on.
    for (const auto& device : m_devices)
        if (device->path == path)
            device->unplugged = true;
    std::erase_if(m_devices, [&](const auto& device) { return device->path == path; });
}

std::vector<HidDeviceInfo> FakeHidTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    // Every call is counted, including those that find nothing.
    ++m_enumerations;
    std::vector<HidDeviceInfo> devices;
    for (const auto& device : m_devices)
        if (device->vendorId == vendorId && device->productId == productId)
            devices.push_back({device->path, device->vendorId, device->productId});
    return devices;
}

std::unique_ptr<HidConnection> FakeHidTransport::open(const std::string& path) {
    // The error is cleared each call and set only when a matching device refuses. Any later device
    // with the same path is still tried.
    m_lastOpenError = {};
    for (const auto& device : m_devices) {
        if (device->path != path)
            continue;
        ++device->openAttempts;
        if (!device->failOpen)
            return std::make_unique<FakeHidConnection>(device);
        m_lastOpenError = device->openError;
    }
    // For an unknown path, this returns null with an empty error.
    return nullptr;
}

} // namespace tunerhub

/*
 * Offers a handle-based HID API over the transports registered with it. Each listing call
 * concatenates every transport's enumeration in registration order, and a device index points into
 * that list as it stands at the moment of the call. Open devices live in m_open, keyed by an
 * increasing id. Each entry holds its transport, its connection, the input buffer count given at
 * open, and its read and write timeouts. Removing a transport also drops its open devices. Every
 * call takes or returns a HidDeviceHandle and reports HidStatus codes, and a handle that is not in
 * m_open gets InvalidHandle or zero.
 */
#include "core/device/HidDeviceLibrary.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

namespace tunerhub {

namespace {

// Until SetTimeouts says otherwise: reads take only what has arrived, a write may take a second.
constexpr std::uint32_t kDefaultReadTimeoutMs = 0;
// Applies to each newly opened device until HidDevice_SetTimeouts replaces it.
constexpr std::uint32_t kDefaultWriteTimeoutMs = 1000;

// Transports take int milliseconds, so larger values are capped: 0xFFFFFFFF becomes INT_MAX.
int toTransportTimeout(std::uint32_t ms) {
    return static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX));
}

} // namespace

HidDeviceLibrary::~HidDeviceLibrary() = default;

// A transport is kept only once, and the order of adding decides the order of listing and so the
// device indices.
void HidDeviceLibrary::addTransport(HidTransport& transport) {
    if (!hasTransport(transport))
        m_transports.push_back(&transport);
}

void HidDeviceLibrary::removeTransport(HidTransport& transport) {
    // Dropping the transport's open entries destroys their connections, and those handles then
    // fail as unknown.
    std::erase(m_transports, &transport);
    std::erase_if(m_open, [&](const auto& entry) { return entry.second.transport == &transport; });
}

bool HidDeviceLibrary::hasTransport(const HidTransport& transport) const {
    return std::find(m_transports.begin(), m_transports.end(), &transport) != m_transports.end();
}

std::vector<HidDeviceLibrary::ListedDevice> HidDeviceLibrary::listDevices(std::uint16_t vendorId,
                                                                          std::uint16_t productId) {
    std::vector<ListedDevice> devices;
    // If transport A lists two devices and B lists one, index 2 is B's device.
    for (HidTransport* transport : m_transports)
        for (HidDeviceInfo& info : transport->enumerate(vendorId, productId))
            devices.push_back({transport, std::move(info)});
    return devices;
}

// Gives null for any id not in m_open, whether it was never issued or has been closed; the const
// overload below does the same.
HidDeviceLibrary::OpenDevice* HidDeviceLibrary::find(HidDeviceHandle device) {
    const auto it = m_open.find(device.id);
    return it == m_open.end() ? nullptr : &it->second;
}

const HidDeviceLibrary::OpenDevice* HidDeviceLibrary::find(HidDeviceHandle device) const {
    const auto it = m_open.find(device.id);
    return it == m_open.end() ? nullptr : &it->second;
}

std::uint8_t HidDeviceLibrary::copyString(const std::string& text, std::span<char> out) {
    // A cut path would name another device or none: refuse instead.
    if (text.size() + 1 > out.size())
        return HidStatus::BufferTooSmall;
    std::copy(text.begin(), text.end(), out.begin());
    out[text.size()] = '\0';
    return HidStatus::Success;
}

std::uint32_t HidDeviceLibrary::HidDevice_GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
    return static_cast<std::uint32_t>(listDevices(vendorId, productId).size());
}

std::uint8_t HidDeviceLibrary::HidDevice_GetHidString(std::uint32_t deviceIndex, std::uint16_t vendorId,
                                                      std::uint16_t productId, std::uint8_t hidStringType,
                                                      std::span<char> deviceString) {
    if (hidStringType != PathString)
        return HidStatus::UnsupportedString;
    // The devices are enumerated again on every call, so an index can shift between calls as
    // devices come and go.
    const std::vector<ListedDevice> devices = listDevices(vendorId, productId);
    if (deviceIndex >= devices.size())
        return HidStatus::DeviceNotFound;
    return copyString(devices[deviceIndex].info.path, deviceString);
}

std::uint8_t HidDeviceLibrary::HidDevice_Open(HidDeviceHandle& device, std::uint32_t deviceIndex,
                                              std::uint16_t vendorId, std::uint16_t productId,
                                              std::uint32_t numInputBuffers) {
    // The handle and the last error are reset first, so a failed open never leaves a stale handle
    // or reason behind.
    device = HidDeviceHandle{};
    m_lastOpenError = {};
    const std::vector<ListedDevice> devices = listDevices(vendorId, productId);
    if (deviceIndex >= devices.size()) {
        // An index past the listing records ENODEV, which AccessDiagnosis::classify treats as
        // Gone.
        m_lastOpenError = {ENODEV, "the device is no longer listed"};
        return HidStatus::DeviceNotFound;
    }
    const ListedDevice& listed = devices[deviceIndex];
    std::unique_ptr<HidConnection> connection = listed.transport->open(listed.info.path);
    if (!connection) {
        // The transport's own reason is kept, so the caller can classify the refusal.
        m_lastOpenError = listed.transport->lastOpenError();
        return HidStatus::TransferFailed;
    }
    // Ids only grow, so a closed handle's id is not given to a later device.
    const std::uint32_t id = ++m_lastId;
    m_open.emplace(id, OpenDevice{listed.transport, std::move(connection), numInputBuffers,
                                  kDefaultReadTimeoutMs, kDefaultWriteTimeoutMs});
    device = HidDeviceHandle{id};
    return HidStatus::Success;
}

bool HidDeviceLibrary::sharedBetweenPrograms(std::uint32_t deviceIndex, std::uint16_t vendorId,
                                             std::uint16_t productId) {
    const std::vector<ListedDevice> devices = listDevices(vendorId, productId);
    // Gives false for an index outside the current listing.
    return deviceIndex < devices.size() && devices[deviceIndex].transport->sharedBetweenPrograms();
}

bool HidDeviceLibrary::HidDevice_IsOpened(HidDeviceHandle device) const {
    return find(device) != nullptr;
}

std::uint16_t HidDeviceLibrary::HidDevice_GetOutputReportBufferLength(HidDeviceHandle device) const {
    const OpenDevice* open = find(device);
    if (!open)
        return 0;
    // The length is capped at 0xFFFF to fit the return type; an unknown handle gives 0.
    return static_cast<std::uint16_t>(std::min<std::size_t>(open->connection->outputReportLength(), 0xFFFF));
}

std::uint8_t HidDeviceLibrary::HidDevice_SetOutputReport_Control(HidDeviceHandle device,
                                                                 std::span<const std::uint8_t> buffer) {
    OpenDevice* open = find(device);
    if (!open)
        return HidStatus::InvalidHandle;
    // An empty report is rejected before the transport sees it.
    if (buffer.empty())
        return HidStatus::InvalidParameter;
    return open->connection->writeControlReport(buffer) ? HidStatus::Success : HidStatus::TransferFailed;
}

std::uint8_t HidDeviceLibrary::HidDevice_SetOutputReport_Interrupt(HidDeviceHandle device,
                                                                   std::span<const std::uint8_t> buffer) {
    OpenDevice* open = find(device);
    if (!open)
        return HidStatus::InvalidHandle;
    if (buffer.empty())
        return HidStatus::InvalidParameter;
    // Only interrupt writes use the stored write timeout; control writes pass none.
    return open->connection->writeReport(buffer, toTransportTimeout(open->writeTimeoutMs))
               ? HidStatus::Success
               : HidStatus::TransferFailed;
}

std::uint8_t HidDeviceLibrary::HidDevice_GetInputReport_Interrupt(HidDeviceHandle device,
                                                                  std::span<std::uint8_t> buffer,
                                                                  std::uint32_t numReports,
                                                                  std::uint32_t& bytesReturned) {
    // Cleared first, so every early return reports zero bytes.
    bytesReturned = 0;
    OpenDevice* open = find(device);
    if (!open)
        return HidStatus::InvalidHandle;
    // Each input report takes one stride of the output report length in the buffer.
    const std::size_t length = open->connection->outputReportLength();
    if (length == 0 || numReports == 0)
        return HidStatus::InvalidParameter;
    // With a length of 64 and a 150-byte buffer, two reports fit, so asking for 3 gives
    // BufferTooSmall.
    if (buffer.size() / length < numReports)
        return HidStatus::BufferTooSmall;

    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole call, not each report. With the default read timeout of 0,
    // every read waits 0 ms and only takes reports that have already arrived.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(open->readTimeoutMs);
    std::uint32_t reports = 0;
    while (reports < numReports) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Once the deadline has passed, the remaining reads still run, but with a zero wait.
        const int waitMs = static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
        const std::span<std::uint8_t> slot = buffer.subspan(reports * length, length);
        const int read = open->connection->readReport(slot, waitMs);
        // On a failure, bytesReturned still counts the reports already completed.
        if (read < 0) {
            bytesReturned = static_cast<std::uint32_t>(reports * length);
            return HidStatus::TransferFailed;
        }
        // A read of 0 means nothing arrived within the wait, so the loop ends.
        if (read == 0)
            break;
        // A shorter report still takes a whole stride; its tail reads as zero.
        std::fill(slot.begin() + std::min<std::size_t>(static_cast<std::size_t>(read), length), slot.end(),
                  std::uint8_t{0});
        ++reports;
    }
    bytesReturned = static_cast<std::uint32_t>(reports * length);
    // A partial read is a timeout: two of three 64-byte reports give 128 bytes and
    // TransferTimeout.
    return reports < numReports ? HidStatus::TransferTimeout : HidStatus::Success;
}

std::uint8_t HidDeviceLibrary::HidDevice_SetTimeouts(HidDeviceHandle device, std::uint32_t getReportTimeoutMs,
                                                     std::uint32_t setReportTimeoutMs) {
    OpenDevice* open = find(device);
    if (!open)
        return HidStatus::InvalidHandle;
    // The new timeouts affect only this handle and only later calls.
    open->readTimeoutMs = getReportTimeoutMs;
    open->writeTimeoutMs = setReportTimeoutMs;
    return HidStatus::Success;
}

std::uint32_t HidDeviceLibrary::HidDevice_GetMaxReportRequest(HidDeviceHandle device) const {
    const OpenDevice* open = find(device);
    // This is the count given at open, not a value read from the device.
    return open ? open->inputBufferCount : 0;
}

std::uint8_t HidDeviceLibrary::HidDevice_GetString(HidDeviceHandle device, std::uint8_t hidStringType,
                                                   std::span<char> deviceString) const {
    const OpenDevice* open = find(device);
    if (!open)
        return HidStatus::InvalidHandle;
    if (hidStringType != PathString)
        return HidStatus::UnsupportedString;
    // The path comes from the open connection, not from the current listing.
    return copyString(open->connection->path(), deviceString);
}

std::string_view HidDeviceLibrary::HidDevice_GetHidGuid() const {
    // Always this string, whatever transports are registered.
    return "hidraw";
}

std::uint8_t HidDeviceLibrary::HidDevice_Close(HidDeviceHandle device) {
    // Erasing the entry destroys its connection; closing a handle twice gives InvalidHandle the
    // second time.
    return m_open.erase(device.id) == 1 ? HidStatus::Success : HidStatus::InvalidHandle;
}

} // namespace tunerhub

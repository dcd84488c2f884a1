/*
 * Drives the programming adaptor through HidDeviceLibrary. listAdaptorPaths and findAdaptorIndex
 * walk the device list by path. openAdaptor claims the adaptor lock, opens the device and sends
 * the connect report. sendPayload and receivePayload split payloads into, and gather them from,
 * data reports of at most 59 bytes each. Every call works on the one handle m_hidDevice: send and
 * receive failures set m_ioFailed, which adaptorGone reads and clears, and closeDevice clears the
 * handle so the next try starts fresh.
 */
#include "core/device/HidLink.h"

#include "core/state/Translatable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace tunerhub {

namespace {

// Used as the holder's name when the lock cannot say which program holds the adaptor.
constexpr const char* kUnknownHolder = TUNERHUB_TEXT("Messages", "another program");

// A device path may come back in another letter case from a removal notification than from the
// device list; both name the same adaptor.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Only ASCII letters are folded; every other byte must match exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

HidLink::HidLink(HidDeviceLibrary& library) : m_library(library) {}

std::string HidLink::listAdaptorPath() {
    const std::vector<std::string> paths = listAdaptorPaths();
    // The list follows the library's transport order, so the last path comes from the last
    // transport that lists an adaptor.
    return paths.empty() ? std::string() : paths.back();
}

std::vector<std::string> HidLink::listAdaptorPaths() {
    std::vector<std::string> paths;
    std::array<char, kPathBufferSize> buffer{};
    // The count is asked again for every index: the list may change while it is walked.
    for (std::uint32_t i = 0; i < m_library.HidDevice_GetNumHidDevices(kVendorId, kProductId); ++i) {
        // A path that cannot be read, such as one too long for the 260-character buffer, is
        // skipped, so paths may hold fewer entries than the device count.
        if (m_library.HidDevice_GetHidString(i, kVendorId, kProductId, HidDeviceLibrary::PathString,
                                             buffer) == HidStatus::Success)
            paths.emplace_back(buffer.data());
    }
    return paths;
}

std::optional<std::uint32_t> HidLink::findAdaptorIndex(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    std::array<char, kPathBufferSize> buffer{};
    // The index is only good until the list changes; openAdaptor uses it right away.
    for (std::uint32_t i = 0; i < m_library.HidDevice_GetNumHidDevices(kVendorId, kProductId); ++i) {
        if (m_library.HidDevice_GetHidString(i, kVendorId, kProductId, HidDeviceLibrary::PathString,
                                             buffer) == HidStatus::Success &&
            equalIgnoringCase(buffer.data(), path))
            return i;
    }
    return std::nullopt;
}

bool HidLink::openAdaptor() {
    // Cleared first so that takeOpenProblem reports only what this try found.
    m_openProblem.reset();
    const std::optional<std::uint32_t> index = findAdaptorIndex(m_adaptorPath);
    if (!index) {
        // Unplugged: plugging it in again is a new chance, and a refusal then is news again.
        m_accessDiagnosis.clear();
        m_toldHolder.reset();
        return false;
    }
    // The claim comes first: a refusal returns before any device is opened or closed.
    if (!claimAdaptor(*index))
        return false;
    // A device left open by an earlier try (the connect report failed) or a previous adaptor is
    // closed before opening again, so that retries every tick do not pile up open devices.
    if (m_hidDevice)
        closeDevice();
    // Success is judged by HidDevice_IsOpened rather than the returned status, since the library
    // clears the handle on failure.
    m_library.HidDevice_Open(m_hidDevice, *index, kVendorId, kProductId, kInputBufferCount);
    if (!m_library.HidDevice_IsOpened(m_hidDevice)) {
        m_openProblem = m_accessDiagnosis.openRefused(m_adaptorPath, m_library.lastOpenError());
        return false;
    }
    m_accessDiagnosis.clear();
    const std::size_t length = m_library.HidDevice_GetOutputReportBufferLength(m_hidDevice);
    if (length < kMinConnectReportLength)
        return false;
    std::vector<std::uint8_t> report(length, 0);
    // With 64-byte reports the connect report is 0xFD, "CONN" and 59 zero bytes.
    report[0] = kConnectReportId;
    report[1] = 'C';
    report[2] = 'O';
    report[3] = 'N';
    report[4] = 'N';
    if (m_library.HidDevice_SetOutputReport_Control(m_hidDevice, report) != HidStatus::Success)
        return false;
    // Set only once the connect report went out. A read time-out of 0 makes every later receive
    // return at once, and sends wait at most 1000 ms.
    m_library.HidDevice_SetTimeouts(m_hidDevice, kReadTimeoutMs, kWriteTimeoutMs);
    return true;
}

bool HidLink::claimAdaptor(std::uint32_t index) {
    if (m_lock == nullptr)
        return true;
    // A device that other programs cannot reach needs no lock.
    if (!m_library.sharedBetweenPrograms(index, kVendorId, kProductId)) {
        // The program's own simulated adaptor: a system adaptor held before is free for others.
        m_lock->release();
        m_heldElsewhere.reset();
        return true;
    }
    const AdaptorLock::Claim claim = m_lock->claim(m_adaptorPath);
    if (claim.taken) {
        m_heldElsewhere.reset();
        m_toldHolder.reset();
        return true;
    }
    // Nothing of the adaptor is touched: the other program's exchange goes on undisturbed.
    const std::string holder = claim.holder.empty() ? std::string(kUnknownHolder) : claim.holder;
    m_heldElsewhere = holder;
    // Comparing with m_toldHolder tells each holder once per plug-in, and a new holder is told
    // again; openAdaptor resets m_toldHolder when the adaptor leaves the list.
    if (m_lockRefusalTold && m_toldHolder != holder) {
        m_toldHolder = holder;
        m_openProblem = heldElsewhereText(m_adaptorPath, holder);
    }
    return false;
}

Message HidLink::heldElsewhereText(const std::string& adaptorPath, const std::string& holder) {
    return TUNERHUB_MESSAGE("Messages", "The adaptor %1 is in use by %2. One program at a time can "
                                        "talk to an adaptor: close the other one, and this one "
                                        "connects as soon as the adaptor is free.")
        .arg(adaptorPath)
        .arg(holder);
}

bool HidLink::sendPayload(std::span<const std::uint8_t> bytes) {
    if (!m_library.HidDevice_IsOpened(m_hidDevice))
        return false;
    const std::size_t length = m_library.HidDevice_GetOutputReportBufferLength(m_hidDevice);
    if (length < kMinDataReportLength)
        return false;
    std::vector<std::uint8_t> report(length);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // 130 bytes go out as three reports carrying 59, 59 and 12 bytes, with the count in byte 1
        // and the payload from byte 2.
        const std::size_t chunk = std::min(bytes.size() - pos, kMaxPayloadPerReport);
        // Zeroed on each pass, so the tail after a short last chunk holds no bytes from the chunk
        // before.
        std::fill(report.begin(), report.end(), std::uint8_t{0});
        report[0] = kDataReportId;
        report[1] = static_cast<std::uint8_t>(chunk);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(pos), chunk, report.begin() + 2);
        if (m_library.HidDevice_SetOutputReport_Interrupt(m_hidDevice, report) != HidStatus::Success) {
            // The send stops at the first failed report, and adaptorGone later decides whether the
            // adaptor was pulled out.
            m_ioFailed = true;
            break;
        }
        pos += chunk;
    }
    return pos == bytes.size();
}

HidLink::Received HidLink::receivePayload(std::span<std::uint8_t> dest, std::size_t capacity) {
    const std::size_t length = m_library.HidDevice_GetOutputReportBufferLength(m_hidDevice);
    if (length < kMinDataReportLength)
        return {};
    // A capacity below 59 would ask for zero reports.
    if (capacity < kMaxPayloadPerReport)
        return {};
    // For example, a capacity of 590 asks for 10 reports; with 64-byte reports the buffer then
    // holds 640 bytes.
    const auto reports =
        static_cast<std::uint32_t>(std::min<std::size_t>(capacity / kMaxPayloadPerReport, UINT_MAX));
    std::vector<std::uint8_t> buffer(reports * length);
    std::uint32_t returned = 0;
    const std::uint8_t status =
        m_library.HidDevice_GetInputReport_Interrupt(m_hidDevice, buffer, reports, returned);
    // TransferTimeout only means fewer reports were waiting than were asked for; what did arrive
    // is still joined.
    if (status != HidStatus::Success && status != HidStatus::TransferTimeout) {
        m_ioFailed = true;
        return {};
    }

    // The protocol never sends more than 59 bytes in a report nor more than the caller expects;
    // should a report say otherwise, it is cut rather than read or written past a buffer.
    Received received{true, 0};
    const std::size_t end = std::min<std::size_t>(returned, buffer.size());
    // Reports sit at a stride of length. For example, 128 bytes returned are two 64-byte reports,
    // at offsets 0 and 64, each with its count in byte 1.
    for (std::size_t offset = 0; offset < end; offset += length) {
        const std::size_t n = std::min<std::size_t>(buffer[offset + 1], kMaxPayloadPerReport);
        // received.count never exceeds dest.size(), so this never wraps. With an empty dest, as
        // drainInput passes, take is always 0 and the reports are only read.
        const std::size_t take = std::min(n, dest.size() - received.count);
        std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(offset + 2), take,
                    dest.begin() + static_cast<std::ptrdiff_t>(received.count));
        received.count += take;
    }
    return received;
}

void HidLink::drainInput() {
    if (!m_library.HidDevice_IsOpened(m_hidDevice))
        return;
    // With 512 input buffers this is 512 * 59 bytes, so one receive asks for as many reports as
    // the device was opened to hold.
    const std::size_t capacity =
        std::size_t{m_library.HidDevice_GetMaxReportRequest(m_hidDevice)} * kMaxPayloadPerReport;
    receivePayload({}, capacity);
}

bool HidLink::adaptorGone() {
    if (!m_ioFailed || !isOpen())
        return false;
    // Cleared before the lookup so each failure is checked once; a failure while the adaptor is
    // still listed is forgotten.
    m_ioFailed = false;
    // A failed call alone may be a passing fault; only a node that left the list was unplugged.
    const std::string path = openAdaptorPath();
    // An open device whose path cannot be read is not counted as gone.
    return !path.empty() && !findAdaptorIndex(path);
}

std::string HidLink::openAdaptorPath() const {
    std::array<char, kPathBufferSize> buffer{};
    if (m_library.HidDevice_GetString(m_hidDevice, HidDeviceLibrary::PathString, buffer) !=
        HidStatus::Success)
        return {};
    return buffer.data();
}

bool HidLink::registerAdaptorNotification(DeviceNotificationSource& source) {
    // Any earlier registration is ended first, so after a failed registration none is held.
    if (m_deviceNotification)
        m_deviceNotification->unregisterInterfaceClass();
    m_deviceNotification = nullptr;
    if (!source.registerInterfaceClass(std::string(m_library.HidDevice_GetHidGuid())))
        return false;
    m_deviceNotification = &source;
    return true;
}

bool HidLink::isOpenAdaptorRemoved(const std::string& interfaceName) {
    std::array<char, kPathBufferSize> buffer{};
    // True only when the open device's path could be read and matches.
    return m_library.HidDevice_GetString(m_hidDevice, HidDeviceLibrary::PathString, buffer) ==
               HidStatus::Success &&
           equalIgnoringCase(buffer.data(), interfaceName);
}

void HidLink::closeAdaptor() {
    if (m_library.HidDevice_IsOpened(m_hidDevice))
        closeDevice();
    if (m_deviceNotification) {
        m_deviceNotification->unregisterInterfaceClass();
        m_deviceNotification = nullptr;
    }
}

void HidLink::closeDevice() {
    m_library.HidDevice_Close(m_hidDevice);
    // Clearing m_ioFailed keeps a failure of the closed device from making adaptorGone look at the
    // next one.
    m_hidDevice = HidDeviceHandle{};
    m_ioFailed = false;
}

bool HidLink::isOpen() const {
    return m_library.HidDevice_IsOpened(m_hidDevice);
}

std::uint32_t HidLink::maxReportRequest() const {
    return m_library.HidDevice_GetMaxReportRequest(m_hidDevice);
}

} // namespace tunerhub

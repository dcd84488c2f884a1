#include "core/device/hidapi/HidapiConnection.h"

#include "core/device/ReportDescriptor.h"

#include <array>

namespace tunerhub {

namespace {

// Full-speed HID reports are 64 bytes; the adaptor's are, report id included.
constexpr std::size_t kFallbackReportLength = 64;

} // namespace

HidapiConnection::HidapiConnection(hid_device* device, std::string path)
    : m_device(device), m_path(std::move(path)), m_outputReportLength(readOutputReportLength(device)) {}

HidapiConnection::~HidapiConnection() {
    hid_close(m_device);
}

std::size_t HidapiConnection::readOutputReportLength([[maybe_unused]] hid_device* device) {
#if defined(HID_API_VERSION) && HID_API_VERSION >= HID_API_MAKE_VERSION(0, 14, 0)
    std::array<unsigned char, HID_API_MAX_REPORT_DESCRIPTOR_SIZE> descriptor{};
    const int size = hid_get_report_descriptor(device, descriptor.data(), descriptor.size());
    if (size > 0) {
        const std::optional<std::size_t> length = outputReportLength(
            std::span<const std::uint8_t>(descriptor.data(), static_cast<std::size_t>(size)));
        if (length)
            return *length;
    }
#endif
    return kFallbackReportLength;
}

bool HidapiConnection::writeOutputReport(std::span<const std::uint8_t> report) {
    // hid_write sends an output report; the system picks the pipe the device offers for it, so
    // the control and the interrupt writes of the link are the same call here.
    return hid_write(m_device, report.data(), report.size()) == static_cast<int>(report.size());
}

bool HidapiConnection::writeControlReport(std::span<const std::uint8_t> report) {
    return writeOutputReport(report);
}

bool HidapiConnection::writeReport(std::span<const std::uint8_t> report, int /*timeoutMs*/) {
    // hidraw gives no write time-out of its own; the kernel bounds an output report's transfer.
    return writeOutputReport(report);
}

int HidapiConnection::readReport(std::span<std::uint8_t> buffer, int timeoutMs) {
    return hid_read_timeout(m_device, buffer.data(), buffer.size(), timeoutMs);
}

} // namespace tunerhub

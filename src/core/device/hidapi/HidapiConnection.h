/*
 * Declares the hidapi-backed HidConnection: it holds one open hid_device handle together with the
 * path it was opened under, and does every report write and read through that handle. The output
 * report length is kept in a field, so outputReportLength() only returns it and never asks the
 * device.
 */
#pragma once

#include "core/device/HidTransport.h"

#include <hidapi/hidapi.h>

namespace tunerhub {

// One device opened through hidapi; closed when destroyed.
class HidapiConnection : public HidConnection {
public:
    // Takes ownership of device.
    HidapiConnection(hid_device* device, std::string path);
    ~HidapiConnection() override;
    // Copying is deleted so that two objects never hold, and on destruction close, the same
    // handle.
    HidapiConnection(const HidapiConnection&) = delete;
    HidapiConnection& operator=(const HidapiConnection&) = delete;

    std::size_t outputReportLength() const override { return m_outputReportLength; }
    bool writeControlReport(std::span<const std::uint8_t> report) override;
    bool writeReport(std::span<const std::uint8_t> report, int timeoutMs) override;
    int readReport(std::span<std::uint8_t> buffer, int timeoutMs) override;
    const std::string& path() const override { return m_path; }

private:
    static std::size_t readOutputReportLength(hid_device* device);
    bool writeOutputReport(std::span<const std::uint8_t> report);

    hid_device* m_device;
    std::string m_path;
    std::size_t m_outputReportLength;
};

} // namespace tunerhub

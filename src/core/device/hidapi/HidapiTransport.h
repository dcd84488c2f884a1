#pragma once

#include "core/device/HidTransport.h"

namespace tunerhub {

// The system's HID devices, through hidapi (hidraw backend). One instance per program: it
// initialises hidapi when made and finalises it when destroyed, so it must outlive every
// connection it opened.
class HidapiTransport : public HidTransport {
public:
    HidapiTransport();
    ~HidapiTransport() override;
    HidapiTransport(const HidapiTransport&) = delete;
    HidapiTransport& operator=(const HidapiTransport&) = delete;

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    HidOpenError lastOpenError() const override { return m_lastOpenError; }

private:
    bool m_initialised = false;
    HidOpenError m_lastOpenError;
};

} // namespace tunerhub

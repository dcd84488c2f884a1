#pragma once

#include "core/device/HidDeviceHandle.h"
#include "core/device/HidStatus.h"
#include "core/device/HidTransport.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

// The HID device layer beneath the link: lists devices by vendor and product id, opens one by
// its index in that list and moves whole reports. It draws its devices from an ordered list of
// transports (the system's first, then the built-in simulated adaptor while DemoMode is on);
// the device list is their lists joined in that order.
//
// Status results are HidStatus values: 0 success, 4 transfer time-out, anything else a failure.
// Transports must outlive the library or be removed from it first.
class HidDeviceLibrary {
public:
    // String type that asks for the device path, the one string the link reads.
    static constexpr std::uint8_t PathString = 3;

    HidDeviceLibrary() = default;
    ~HidDeviceLibrary();
    HidDeviceLibrary(const HidDeviceLibrary&) = delete;
    HidDeviceLibrary& operator=(const HidDeviceLibrary&) = delete;

    // Appends a transport to the list (nothing happens when it is already there).
    void addTransport(HidTransport& transport);
    // Takes a transport out; devices opened through it are closed, as if unplugged.
    void removeTransport(HidTransport& transport);
    bool hasTransport(const HidTransport& transport) const;

    std::uint32_t HidDevice_GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId);
    // Writes the string, zero-terminated, into deviceString; BufferTooSmall when it does not fit.
    std::uint8_t HidDevice_GetHidString(std::uint32_t deviceIndex, std::uint16_t vendorId,
                                        std::uint16_t productId, std::uint8_t hidStringType,
                                        std::span<char> deviceString);
    // On success device names the newly opened device; on failure it is cleared.
    std::uint8_t HidDevice_Open(HidDeviceHandle& device, std::uint32_t deviceIndex, std::uint16_t vendorId,
                                std::uint16_t productId, std::uint32_t numInputBuffers);
    bool HidDevice_IsOpened(HidDeviceHandle device) const;
    // Report id included; 0 when the device is not open.
    std::uint16_t HidDevice_GetOutputReportBufferLength(HidDeviceHandle device) const;
    std::uint8_t HidDevice_SetOutputReport_Control(HidDeviceHandle device,
                                                   std::span<const std::uint8_t> buffer);
    // Waits at most the write time-out.
    std::uint8_t HidDevice_SetOutputReport_Interrupt(HidDeviceHandle device,
                                                     std::span<const std::uint8_t> buffer);
    // Reads up to numReports input reports, each placed at a stride of the report length, waiting
    // at most the read time-out in all (0: only what has arrived). Stops at the first moment
    // nothing is waiting; TransferTimeout when fewer than numReports arrived. bytesReturned is
    // the number of bytes placed: reports read times the report length.
    std::uint8_t HidDevice_GetInputReport_Interrupt(HidDeviceHandle device, std::span<std::uint8_t> buffer,
                                                    std::uint32_t numReports, std::uint32_t& bytesReturned);
    std::uint8_t HidDevice_SetTimeouts(HidDeviceHandle device, std::uint32_t getReportTimeoutMs,
                                       std::uint32_t setReportTimeoutMs);
    // The number of input report buffers the device was opened with; 0 when not open.
    std::uint32_t HidDevice_GetMaxReportRequest(HidDeviceHandle device) const;
    std::uint8_t HidDevice_GetString(HidDeviceHandle device, std::uint8_t hidStringType,
                                     std::span<char> deviceString) const;
    // The device-interface class that device notifications are registered for: on Linux the
    // hidraw subsystem, whose device nodes are the paths this library lists.
    std::string_view HidDevice_GetHidGuid() const;
    std::uint8_t HidDevice_Close(HidDeviceHandle device);

    // Whether the device at the index is one other programs reach too (HidTransport); false when
    // there is no such device.
    bool sharedBetweenPrograms(std::uint32_t deviceIndex, std::uint16_t vendorId, std::uint16_t productId);

    // Why the last HidDevice_Open failed; empty after one that succeeded.
    const HidOpenError& lastOpenError() const { return m_lastOpenError; }

private:
    struct ListedDevice {
        HidTransport* transport;
        HidDeviceInfo info;
    };
    struct OpenDevice {
        HidTransport* transport;
        std::unique_ptr<HidConnection> connection;
        std::uint32_t inputBufferCount;
        std::uint32_t readTimeoutMs;
        std::uint32_t writeTimeoutMs;
    };

    std::vector<ListedDevice> listDevices(std::uint16_t vendorId, std::uint16_t productId);
    OpenDevice* find(HidDeviceHandle device);
    const OpenDevice* find(HidDeviceHandle device) const;
    static std::uint8_t copyString(const std::string& text, std::span<char> out);

    std::vector<HidTransport*> m_transports;
    std::map<std::uint32_t, OpenDevice> m_open;
    std::uint32_t m_lastId = 0;
    HidOpenError m_lastOpenError;
};

} // namespace tunerhub

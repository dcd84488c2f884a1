#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// One HID device as a transport lists it.
struct HidDeviceInfo {
    std::string path; // the system's device path; the adaptor is found and opened by it
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// Why an open was refused, as the system said it: the error number (errno) and its text.
struct HidOpenError {
    int errorNumber = 0; // 0: not known
    std::string text;
};

// An open HID device: whole reports in and out, report id in byte 0.
class HidConnection {
public:
    virtual ~HidConnection() = default;

    // Output report length, report id included (the adaptor's input reports have the same length).
    virtual std::size_t outputReportLength() const = 0;
    // Sends one output report over the control pipe (the connect report). False on failure.
    virtual bool writeControlReport(std::span<const std::uint8_t> report) = 0;
    // Sends one output report over the interrupt pipe, waiting at most timeoutMs. False on failure.
    virtual bool writeReport(std::span<const std::uint8_t> report, int timeoutMs) = 0;
    // Reads one input report into buffer, waiting at most timeoutMs (0: only what has arrived).
    // Returns the bytes read, 0 when none was waiting, -1 on failure.
    virtual int readReport(std::span<std::uint8_t> buffer, int timeoutMs) = 0;
    virtual const std::string& path() const = 0;
};

// A source of HID devices: the system's (through hidapi) or the built-in simulated adaptor.
class HidTransport {
public:
    virtual ~HidTransport() = default;

    // Devices with the given vendor and product id, in the system's order.
    virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // Opens a listed device by path; nullptr when that fails.
    virtual std::unique_ptr<HidConnection> open(const std::string& path) = 0;
    // Why the last open() returned nullptr; nothing known unless the transport says.
    virtual HidOpenError lastOpenError() const { return {}; }
    // Whether other programs reach these devices too: the system's adaptors are, so programs take
    // turns through the adaptor lock; a simulated adaptor belongs to the program that made it.
    virtual bool sharedBetweenPrograms() const { return true; }
};

} // namespace tunerhub

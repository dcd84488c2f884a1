#pragma once

#include "core/device/HidTransport.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// A scriptable HID transport: devices with a path and a report length, input reports queued by
// the test, every output report written down, switches to make each operation fail.
class FakeHidTransport : public HidTransport {
public:
    struct Device {
        std::string path;
        std::size_t reportLength = 64;
        std::uint16_t vendorId = 0x10C4;
        std::uint16_t productId = 0x8468;

        std::deque<std::vector<std::uint8_t>> input; // reports waiting to be read, oldest first
        std::vector<std::vector<std::uint8_t>> controlReports;
        std::vector<std::vector<std::uint8_t>> interruptReports; // every attempt, failed ones too
        std::vector<int> writeTimeouts;
        std::vector<int> readTimeouts;

        bool failOpen = false;
        HidOpenError openError; // what a refused open reports
        bool failControl = false;
        bool failRead = false;
        int writesBeforeFailure = -1; // interrupt writes that succeed before the rest fail; -1: none fail
        bool unplugged = false;       // open connections fail every call

        int openAttempts = 0;
        int opens = 0;
        int closes = 0;
        int reads = 0; // readReport calls

        // Queues a data report: id 0x02, the count byte (the payload's length unless given), the
        // payload, zeros to the report length.
        void queueData(std::span<const std::uint8_t> payload, int countByte = -1);
        int openConnections() const { return opens - closes; }
    };

    Device& addDevice(std::string path, std::size_t reportLength = 64);
    Device& device(const std::string& path);
    // Takes the device off the list; connections already open to it fail from now on.
    void unplug(const std::string& path);
    int enumerations() const { return m_enumerations; }

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    HidOpenError lastOpenError() const override { return m_lastOpenError; }

private:
    std::vector<std::shared_ptr<Device>> m_devices;
    HidOpenError m_lastOpenError;
    int m_enumerations = 0;
};

} // namespace tunerhub

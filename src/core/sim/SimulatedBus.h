#pragma once

#include "core/device/HidTransport.h"
#include "core/sim/SimulatedAdaptor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tunerhub {

// A HID transport with one simulated programming adaptor that can be plugged in and pulled out.
// It stands in for the system's HID devices in tests and in demo mode; everything above it runs
// unchanged.
class SimulatedBus : public HidTransport {
public:
    static constexpr std::uint16_t kVendorId = 0x10C4;
    static constexpr std::uint16_t kProductId = 0x8468;
    static constexpr const char* kDefaultPath = "sim:adaptor-0";

    enum class Change { Arrived, Removed };
    // Told of every plug and unplug, after the bus has changed, like a device notification.
    using ChangeCallback = std::function<void(Change change, const std::string& path)>;

    explicit SimulatedBus(SimulatedAdaptor::Clock clock, std::string path = kDefaultPath);

    void plug();
    void unplug();
    bool plugged() const { return m_plug != nullptr; }
    void setChangeCallback(ChangeCallback callback) { m_onChange = std::move(callback); }

    SimulatedAdaptor& adaptor() { return *m_adaptor; }
    const SimulatedAdaptor& adaptor() const { return *m_adaptor; }
    const std::string& path() const { return m_path; }
    // How often the adaptor has been opened successfully.
    int openCount() const { return m_openCount; }

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    // The simulated adaptor is the program's own, unless a test has it stand for a system one that
    // other programs reach too.
    bool sharedBetweenPrograms() const override { return m_shared; }
    void setSharedBetweenPrograms(bool shared) { m_shared = shared; }

private:
    std::shared_ptr<SimulatedAdaptor> m_adaptor;
    std::shared_ptr<const int> m_plug; // one per plug; connections hold it weakly
    std::string m_path;
    ChangeCallback m_onChange;
    int m_openCount = 0;
    bool m_shared = false;
};

} // namespace tunerhub

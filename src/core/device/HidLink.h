#pragma once

#include "core/device/AccessDiagnosis.h"
#include "core/device/AdaptorLock.h"
#include "core/device/DeviceNotificationSource.h"
#include "core/device/HidDeviceHandle.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/state/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tunerhub {

// The link to the USB programming adaptor: finds it by its device path, opens it with the
// connect report, cuts payloads into data reports and joins received ones again. It knows only
// the HID device layer; what follows an opening is the engine's business. The application owns
// one; it runs on the user-interface thread only.
class HidLink {
public:
    static constexpr std::uint16_t kVendorId = 0x10C4;
    static constexpr std::uint16_t kProductId = 0x8468;
    static constexpr std::size_t kPathBufferSize = 260; // characters, terminator included
    static constexpr std::uint32_t kInputBufferCount = 512;
    static constexpr std::uint32_t kReadTimeoutMs = 0; // a receive never waits
    static constexpr std::uint32_t kWriteTimeoutMs = 1000;
    static constexpr std::size_t kMaxPayloadPerReport = 59;
    static constexpr std::size_t kMinDataReportLength = 61;   // id, count and 59 payload bytes
    static constexpr std::size_t kMinConnectReportLength = 5; // id and "CONN"
    static constexpr std::uint8_t kConnectReportId = 0xFD;
    static constexpr std::uint8_t kDataReportId = 0x02;

    struct Received {
        bool ok = false;
        std::size_t count = 0; // payload bytes placed at the start of dest
    };

    explicit HidLink(HidDeviceLibrary& library);
    HidLink(const HidLink&) = delete;
    HidLink& operator=(const HidLink&) = delete;

    // Path of the last adaptor in the device list whose path could be read; empty when none.
    std::string listAdaptorPath();
    // The paths of every adaptor in the device list, in its order.
    std::vector<std::string> listAdaptorPaths();
    // Index of the first adaptor whose path equals path, ignoring letter case.
    std::optional<std::uint32_t> findAdaptorIndex(const std::string& path);
    // One reconnect try: open the adaptor at adaptorPath and send the connect report. True when
    // the adaptor took it; a device that refused it is left open and closed by the next try.
    bool openAdaptor();
    // After a failed try: what to tell the user about a refused open, once per plug-in; then empty.
    std::optional<Message> takeOpenProblem() { return std::exchange(m_openProblem, std::nullopt); }

    // True when every byte went out; no bytes send no report and succeed.
    bool sendPayload(std::span<const std::uint8_t> bytes);
    // Joins the payloads of the reports that have arrived, up to capacity div 59 reports, into
    // dest; never waits and never writes past dest's end.
    Received receivePayload(std::span<std::uint8_t> dest, std::size_t capacity);
    // Throws away whatever has arrived, so stale replies are not taken for answers.
    void drainInput();
    // True when a send or receive failed since the last look and the open adaptor is no longer
    // in the device list: it was pulled out, whether or not a removal notification comes.
    bool adaptorGone();
    // The open adaptor's device path as the device layer reports it; empty when none is open.
    std::string openAdaptorPath() const;

    // Registers for arrivals and removals of the adaptor's interface class.
    bool registerAdaptorNotification(DeviceNotificationSource& source);
    // True when interfaceName is the open adaptor's path, ignoring letter case.
    bool isOpenAdaptorRemoved(const std::string& interfaceName);
    // At exit: close the adaptor if open, then end the registration.
    void closeAdaptor();
    // Closes the adaptor (on removal and at the end of a controller update); the handle is cleared.
    void closeDevice();

    bool isOpen() const;
    // Input reports one receive may ask for; the engine's receive capacity is this times 59.
    std::uint32_t maxReportRequest() const;
    HidDeviceHandle hidDevice() const { return m_hidDevice; }
    const std::string& adaptorPath() const { return m_adaptorPath; }
    void setAdaptorPath(std::string path) { m_adaptorPath = std::move(path); }
    bool notificationRegistered() const { return m_deviceNotification != nullptr; }
    // How the user gets access to the adaptor, for the diagnosis of a refused open.
    void setAccessFix(AccessDiagnosis::Fix fix) { m_accessDiagnosis.setFix(std::move(fix)); }

    // One program at a time talks to an adaptor: with a lock given, an adaptor other programs reach
    // too is opened only once this program holds it. The lock outlives the link, or is taken away
    // first; its owner lets the adaptor go (the command line at its end, not between connections).
    // `told`: a refusal becomes an open problem (once per holder and plug-in); a front end
    // that says so itself (the command line ends at once) passes false.
    void setAdaptorLock(AdaptorLock* lock, bool told = true) {
        m_lock = lock;
        m_lockRefusalTold = told;
    }
    // Who holds the adaptor, when the last open try found another program holding it.
    const std::optional<std::string>& heldElsewhere() const { return m_heldElsewhere; }
    // The message for a refusal by the lock: which adaptor, who holds it, what to do.
    static Message heldElsewhereText(const std::string& adaptorPath, const std::string& holder);

private:
    // The lock for the adaptor at `index` in the device list, when one is given; false when another
    // program holds it.
    bool claimAdaptor(std::uint32_t index);

    HidDeviceLibrary& m_library;

    HidDeviceHandle m_hidDevice;
    std::string m_adaptorPath;
    DeviceNotificationSource* m_deviceNotification = nullptr;
    AccessDiagnosis m_accessDiagnosis;
    std::optional<Message> m_openProblem;
    AdaptorLock* m_lock = nullptr;
    bool m_lockRefusalTold = true;
    std::optional<std::string> m_heldElsewhere;
    std::optional<std::string> m_toldHolder; // the holder last told of, in this plug-in
    bool m_ioFailed = false; // a send or receive failed; adaptorGone() looks at the device list
};

} // namespace tunerhub

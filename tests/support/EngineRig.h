#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/engine/Session.h"
#include "core/engine/TransferEngine.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"
#include "core/sim/SimulatedBus.h"
#include "support/ManualScheduler.h"
#include "support/ScheduledHost.h"
#include "support/SessionRigAccess.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tunerhub {

using Bytes = std::vector<std::uint8_t>;

// The whole transfer side without windows: a session with the HID link and device layer, the
// simulated adaptor with a device behind it, on a manual clock. Start-up is the session's, as in
// the window and the command line.
class EngineRig {
public:
    EngineRig();
    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;

    // The program's start-up state, the adaptor plugged in and the reconnect timer running.
    void startUp();

    SimCurrentController& attachCurrentController();
    SimV1Controller& attachV1Controller(std::uint32_t subtype, std::size_t replyLength);
    SimLcdBox& attachLcdBox();
    template <typename Device> Device& attach(std::unique_ptr<Device> device) {
        return bus.adaptor().attach(std::move(device));
    }

    // Runs the timers until `done` holds; false when limitMs passed first.
    bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs = 60000);
    // Runs until the connection is up and the attached controller's first read has ended.
    bool connectAndRead(std::uint64_t limitMs = 10000);
    // Fires timers until the next transfer tick has run.
    void nextTransferTick();
    // Transfer ticks the engine has run.
    std::uint64_t transferTicks() const { return scheduler.ticks(TimerId::Transfer); }

    // Payloads of the data reports written to the adaptor, in order (a payload above 59 bytes
    // shows as several reports).
    std::vector<Bytes> reports() const;
    std::size_t reportCount() const { return bus.adaptor().log().reports.size(); }
    std::vector<Bytes> reportsSince(std::size_t index) const;
    // Time each report was written.
    std::vector<std::uint64_t> reportTimes() const;
    Bytes lastReport() const;

    // The highest progress position seen after any tick.
    std::uint32_t highestProgress() const { return m_highestProgress; }
    // Called after every timer tick.
    void setAfterTick(std::function<void(TimerId)> hook) { m_afterTick = std::move(hook); }

    ConnectionState& connection() { return state.connection; }

    // Where the session keeps the set-up history and update backups.
    TempFolder backups;
    ManualScheduler scheduler;
    ScheduledHost host{scheduler};
    SimulatedBus bus{[this] { return scheduler.nowMs(); }};
    HidDeviceLibrary library;
    Session session{library, host};
    AppState& state = SessionRigAccess::state(session);
    HidLink& link = SessionRigAccess::link(session);
    TransferEngine& engine = SessionRigAccess::engine(session);

private:
    std::uint32_t m_highestProgress = 0;
    std::function<void(TimerId)> m_afterTick;
};

} // namespace tunerhub

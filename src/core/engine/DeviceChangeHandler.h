#pragma once

#include "core/appstate/AppState.h"
#include "core/device/DeviceEvent.h"
#include "core/device/HidLink.h"
#include "core/engine/EngineHost.h"
#include "core/state/AppConstants.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tunerhub {

// What the program does when the adaptor or a serial port comes or goes: the connection state and
// the timers follow, and the front end hears of it.
class DeviceChangeHandler {
public:
    DeviceChangeHandler(HidLink& link, AppState& state, EngineHost& host);

    void handle(const DeviceEvent& event);
    // Runs once the open adaptor's removal has been handled: whatever was running with it is over.
    void setOnAdaptorGone(std::function<void()> onGone) { m_onAdaptorGone = std::move(onGone); }
    // Runs when the adaptor dropped off the bus during an LCD box update: the update waits for it.
    void setOnAdaptorDroppedOff(std::function<void()> onDroppedOff) {
        m_onAdaptorDroppedOff = std::move(onDroppedOff);
    }

    // A device of the adaptor's class went; only the open adaptor's removal counts. During an LCD
    // box update the box may take the adaptor off the bus: the update keeps its state, and only the
    // dead handle is closed, so that the adaptor is found and opened again when it returns.
    void adaptorRemoved(const std::string& interfaceName);
    // The removal itself: the adaptor is closed and forgotten, with the controller and the mode,
    // and whatever ran with it is over. Also the end of an LCD box update whose adaptor did not
    // come back in time.
    void forgetAdaptor();
    // A device of the adaptor's class appeared: the last listed adaptor is opened anew.
    void adaptorArrived();
    // A send or receive failed and the open adaptor left the device list: the same removal as a
    // notification for it, which then finds nothing open and does not repeat it.
    void adaptorLost();
    // A reconnect tick with no adaptor chosen: the device list is read again, so an adaptor
    // plugged in without a notification is found too. The caller then opens it.
    void lookForAdaptor();
    // Any USB serial port: while one is there transfers are refused.
    void serialPortArrived();
    // The port went: everything starts again from looking for the adaptor.
    void serialPortRemoved();

private:
    // What the program forgets when the controller goes with its adaptor or serial port: the read
    // settings, both lamps, the V1 screen and the chosen page.
    void forgetController();

    // An LCD box update waits for its adaptor to come back; its state must stay as it is.
    bool updateWaitsForAdaptor() const;

    HidLink& m_link;
    AppState& m_state;
    EngineHost& m_host;
    std::function<void()> m_onAdaptorGone;
    std::function<void()> m_onAdaptorDroppedOff;
};

} // namespace tunerhub

/*
 * Keeps the connection state and the timers in step with the adaptor and serial ports coming and
 * going. handle passes each device event to one of four reactions. Adaptor removal takes one of
 * two paths: while an LCD box update waits, it only drops the dead handle, and otherwise it goes
 * to forgetAdaptor, which clears the adaptor and then the controller through forgetController.
 * Arrivals and reconnect ticks only choose the adaptor's path and mark a transfer busy; opening
 * the adaptor is left to the caller. Most reactions end by telling the host which kinds of change
 * they made.
 */
#include "core/engine/DeviceChangeHandler.h"

#include "core/engine/ViewChanges.h"

namespace tunerhub {

DeviceChangeHandler::DeviceChangeHandler(HidLink& link, AppState& state, EngineHost& host)
    : m_link(link), m_state(state), m_host(host) {}

// Ignored events do nothing. Only a removal passes the event's name on, so that it can be matched
// against the open adaptor.
void DeviceChangeHandler::handle(const DeviceEvent& event) {
    switch (event.kind) {
    case DeviceEventKind::AdaptorArrival:
        adaptorArrived();
        break;
    case DeviceEventKind::AdaptorRemoval:
        adaptorRemoved(event.name);
        break;
    case DeviceEventKind::SerialPortArrival:
        serialPortArrived();
        break;
    case DeviceEventKind::SerialPortRemoval:
        serialPortRemoved();
        break;
    case DeviceEventKind::Ignored:
        break;
    }
}

// Clears the read settings and both lamps, hides the V1 screen, resets both page choices and shows
// the indicators again; the link and the timers are left alone.
void DeviceChangeHandler::forgetController() {
    ConnectionState& connection = m_state.connection;
    connection.settingsRead = false;
    connection.escState = false;
    connection.adaptorState = false;
    showV1Screen(m_state, false);
    m_state.pages.currentPage = Page::NoneChosen;
    m_state.pages.previousPage = Page::NoPrevious;
    showIndicators(m_state, true);
    m_host.changed(Change::Connection);
}

// True only in LCD box mode, with an LCD update started and a dropped-off callback set; without
// the callback, a removal falls through to forgetAdaptor.
bool DeviceChangeHandler::updateWaitsForAdaptor() const {
    return m_state.connection.lcdBoxMode && m_state.connection.lcdUpdateStarted && m_onAdaptorDroppedOff;
}

void DeviceChangeHandler::adaptorRemoved(const std::string& interfaceName) {
    if (!m_link.isOpenAdaptorRemoved(interfaceName))
        return;
    // The dead handle must not count as open, or the adaptor is never found again. Its node may come
    // back under another name, so it is looked for anew.
    m_link.closeDevice();
    // While the update waits, the path is cleared so that lookForAdaptor will list the device
    // again. The transfer timer stops and the reconnect timer keeps polling, and the connection
    // state stays as the update left it.
    if (updateWaitsForAdaptor()) {
        m_link.setAdaptorPath({});
        m_host.clock().stopTimer(TimerId::Transfer);
        m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
        m_onAdaptorDroppedOff();
        return;
    }
    forgetAdaptor();
}

void DeviceChangeHandler::forgetAdaptor() {
    ConnectionState& connection = m_state.connection;
    // The handle is closed again here because forgetAdaptor is also called on its own, for example
    // when an LCD update's adaptor did not come back.
    m_link.closeDevice();
    connection.lcdBoxMode = false;
    connection.escLabelText = "ESC";
    connection.usbLabelText = "USB";
    forgetController();
    m_link.setAdaptorPath({});
    connection.linkType = LinkType::None;
    m_host.clock().stopTimer(TimerId::Transfer);
    connection.transferBusy = false;
    // A transfer that was running is over; its progress window must not stay behind.
    connection.progressPosition = 0;
    showProgress(m_state, m_host, false);
    m_host.changed(Change::Connection | Change::Operation);
    // Notifications may not come at all (no udev in a container): the reconnect timer keeps
    // looking for the adaptor until it is back.
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
    if (m_onAdaptorGone)
        m_onAdaptorGone();
}

// The open adaptor's path goes to the removal; an empty path means nothing is open, so a second
// report of the same loss does nothing.
void DeviceChangeHandler::adaptorLost() {
    const std::string path = m_link.openAdaptorPath();
    if (!path.empty())
        adaptorRemoved(path);
}

void DeviceChangeHandler::lookForAdaptor() {
    // Returns at once while a handle is open or a path is already chosen, so ticks never list the
    // devices again while a found adaptor waits to be opened.
    if (m_link.isOpen() || !m_link.adaptorPath().empty())
        return;
    m_link.setAdaptorPath(m_link.listAdaptorPath());
    // During a waiting LCD update, a found adaptor keeps its path, but the update's state is not
    // touched.
    if (m_link.adaptorPath().empty() || updateWaitsForAdaptor())
        return;
    // What an arrival does, short of restarting the timer that is ticking already.
    m_host.clock().stopTimer(TimerId::Port);
    m_state.connection.progressMaximum = kProgressMaximumTransfer;
    m_state.connection.transferBusy = true;
    m_host.changed(Change::Connection | Change::Operation);
}

void DeviceChangeHandler::adaptorArrived() {
    m_link.setAdaptorPath(m_link.listAdaptorPath());
    if (m_link.adaptorPath().empty())
        return;
    // Unlike lookForAdaptor, an arrival starts or restarts the reconnect timer, even when an LCD
    // update waits.
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
    if (updateWaitsForAdaptor())
        return;
    m_host.clock().stopTimer(TimerId::Port);
    m_state.connection.progressMaximum = kProgressMaximumTransfer;
    m_state.connection.transferBusy = true;
    m_host.changed(Change::Connection | Change::Operation);
}

// The port timer is started here, and it keeps running until an adaptor is found and stops it.
void DeviceChangeHandler::serialPortArrived() {
    ConnectionState& connection = m_state.connection;
    connection.progressMaximum = kProgressMaximumIdle;
    connection.linkType = LinkType::SerialPort;
    connection.transferBusy = true;
    m_host.clock().startTimer(TimerId::Port, kPortPeriodMs);
    m_host.changed(Change::Connection | Change::Operation);
}

void DeviceChangeHandler::serialPortRemoved() {
    ConnectionState& connection = m_state.connection;
    // Link type, device kind and transfer step go back to their empty values and the reconnect
    // timer restarts, so the search begins again from looking for the adaptor.
    connection.linkType = LinkType::None;
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
    connection.progressMaximum = kProgressMaximumTransfer;
    connection.deviceKind = DeviceKind::None;
    connection.transferStep = 0;
    connection.transferBusy = false;
    showIndicators(m_state, true);
    forgetController();
    m_host.changed(Change::Connection | Change::Operation);
}

} // namespace tunerhub

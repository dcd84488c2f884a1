#include "CliSession.h"

#include "CliAccessFix.h"
#include "core/model/SettingsModel.h"
#include "core/state/AppConstants.h"
#include "core/state/StartUpState.h"

namespace tunerhub {

CliSession::CliSession(HidDeviceLibrary& library, CliHost& host, const std::string& adaptorPath)
    : m_host(host), m_link(library), m_engine(m_state, m_link, host) {
    m_host.setTick([this](TimerId id) { m_engine.onTimer(id); });

    m_state.settings = factoryDefaults();
    m_state.settingDefaults = factoryDefaults();
    m_state.boostCurve.initialise();
    m_state.brakeCurve.initialise();
    m_state.throttleCurve.initialise();
    enterStartUpState(m_state.connection, m_state.pages);

    m_link.setAccessFix(cliAccessFix());
    m_link.setAdaptorPath(adaptorPath.empty() ? m_link.listAdaptorPath() : adaptorPath);
    m_host.startTimer(TimerId::Reconnect, kReconnectPeriodMs);
}

CliSession::~CliSession() {
    m_host.stopTimer(TimerId::Reconnect);
    m_host.stopTimer(TimerId::Transfer);
    m_host.setTick({});
    m_link.closeAdaptor();
}

bool CliSession::idle() const {
    const ConnectionState& c = m_state.connection;
    return c.escState && !c.transferBusy && m_engine.step() == TransferStep::Poll;
}

ConnectResult CliSession::connect(int timeoutMs) {
    const ConnectionState& c = m_state.connection;
    const bool done = m_host.runUntil(
        [&] {
            if (!c.escState || c.transferBusy || m_engine.step() != TransferStep::Poll)
                return false;
            return c.lcdBoxMode || c.settingsRead;
        },
        timeoutMs);
    if (done)
        return c.lcdBoxMode ? ConnectResult::LcdBox : ConnectResult::Ready;
    if (c.linkType != LinkType::HidAdaptor || !c.adaptorState)
        return ConnectResult::NoAdaptor;
    return ConnectResult::NoController;
}

bool CliSession::waitForAdaptor(int timeoutMs) {
    const ConnectionState& c = m_state.connection;
    return m_host.runUntil([&] { return c.linkType == LinkType::HidAdaptor && c.adaptorState; }, timeoutMs);
}

bool CliSession::enterLcdBoxMode() {
    ConnectionState& c = m_state.connection;
    if (m_host.runUntil([&] { return c.escState; }, kControllerAnswerMs))
        return false;
    c.lcdBoxMode = true;
    c.deviceKind = DeviceKind::Current;
    c.escLabelText = "LCD";
    return true;
}

bool CliSession::sendAndWait(int timeoutMs) {
    m_engine.sendSettings();
    // Let the send begin, then wait for the engine to come back to polling.
    m_host.runUntil([&] { return m_state.connection.transferBusy; }, 500);
    return m_host.runUntil([&] { return idle(); }, timeoutMs);
}

bool CliSession::readV1AndWait(int timeoutMs) {
    m_state.connection.replyLength = 0;
    m_engine.startV1Read();
    m_host.runUntil([&] { return m_state.connection.transferBusy; }, 500);
    return m_host.runUntil([&] { return idle(); }, timeoutMs);
}

} // namespace tunerhub

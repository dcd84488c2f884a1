#include "core/engine/Session.h"

#include "core/appstate/DefaultSetUp.h"
#include "core/model/SettingsModel.h"
#include "core/state/AppConstants.h"
#include "core/state/StartUpState.h"

namespace tunerhub {

Session::Session(HidDeviceLibrary& library, EngineHost& host) : m_host(host), m_link(library) {}

void Session::start(const std::string& adaptorPath) {
    m_state.settings = factoryDefaults();
    m_state.settingDefaults = factoryDefaults();
    m_state.boostCurve.initialise();
    m_state.brakeCurve.initialise();
    m_state.throttleCurve.initialise();
    enterStartUpState(m_state.connection, m_state.pages);
    m_state.view.progressCaption = kCaptionRead;

    m_link.setAdaptorPath(adaptorPath.empty() ? m_link.listAdaptorPath() : adaptorPath);
    m_host.clock().setTick([this](TimerId id) { onTimer(id); });
    m_host.clock().startTimer(TimerId::Reconnect, kReconnectPeriodMs);
    m_started = true;
}

void Session::stop() {
    if (!m_started)
        return;
    m_started = false;
    m_engine.closeAdaptor();
    Clock& clock = m_host.clock();
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect})
        clock.stopTimer(id);
    clock.setTick({});
}

bool Session::enterLcdBoxMode() {
    ConnectionState& connection = m_state.connection;
    if (!connection.adaptorState || connection.escState)
        return false;
    connection.lcdBoxMode = true;
    connection.deviceKind = DeviceKind::Current;
    connection.escLabelText = "LCD";
    return true;
}

void Session::operationEnded(const OperationResult& result) {
    if (result.operation == Operation::Read && result.done && m_runLog.readCompleted(m_state))
        m_host.changed(Change::RunHistory);
    m_host.finished(result);
}

void Session::resetToDefaults() {
    loadDefaultSetUp(m_state);
    m_engine.sendSettings(m_state.settings, m_state.curves(), Operation::ResetDefaults);
}

} // namespace tunerhub

#include "support/EngineFuzzWorld.h"
#include "core/state/AppConstants.h"

#include "core/model/SettingsModel.h"
#include "core/present/ViewRules.h"

namespace tunerhub {

EngineFuzzWorld::EngineFuzzWorld(HidTransport& transport) {
    scheduler.setTick([this](TimerId id) { engine.onTimer(id); });
    library.addTransport(transport);

    state.settings = factoryDefaults();
    state.settingDefaults = factoryDefaults();
    state.boostCurve.initialise();
    state.brakeCurve.initialise();
    state.throttleCurve.initialise();
    ConnectionState& connection = state.connection;
    connection.transferBusy = true;
    connection.firstReadPending = true;
    connection.progressPosition = 0;
    connection.progressMaximum = kProgressMaximumIdle;
    state.pages.currentPage = Page::NoneChosen;
    state.pages.previousPage = Page::NoPrevious;

    link.setAdaptorPath(link.listAdaptorPath());
    host.watch(state);
    state.view.progressCaption = kCaptionRead;
    host.startTimer(TimerId::Reconnect, kReconnectPeriodMs);
}

void EngineFuzzWorld::userCommand(EngineOp op) {
    ConnectionState& connection = state.connection;
    switch (op) {
    case EngineOp::SendSettings:
        // The main window marks the send started before the engine sends.
        if (!isBusy(connection, state.pages)) {
            connection.progressPosition = 0;
            connection.transferBusy = true;
            connection.sendStarted = true;
            connection.progressMaximum = kProgressMaximumIdle;
            if (connection.deviceKind == DeviceKind::V1)
                engine.sendV1Settings(state.v1);
            else
                engine.sendSettings(state.settings, state.curves());
        }
        break;
    case EngineOp::V1Read:
        if (!v1IsBusy(connection, state.pages) && connection.linkType == LinkType::HidAdaptor)
            engine.read();
        break;
    case EngineOp::FirmwareUpdate:
        if (connection.linkType == LinkType::HidAdaptor) {
            const Operation update =
                connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
            engine.updateFirmware(update, EngineFuzzHost::image(firmwareKindFor(connection)));
        }
        break;
    case EngineOp::LcdBoxMode:
        if (connection.adaptorState && !connection.escState) {
            connection.lcdBoxMode = true;
            connection.deviceKind = DeviceKind::Current;
        }
        break;
    default:
        break;
    }
}

} // namespace tunerhub

/*
 * Wires the fuzzed session to the manual clock and the given transport, then starts it. User
 * commands from the script become engine calls only when the connection state would let the window
 * make them.
 */
#include "support/EngineFuzzWorld.h"
#include "core/state/AppConstants.h"

#include "core/present/ViewRules.h"

namespace tunerhub {

EngineFuzzWorld::EngineFuzzWorld(HidTransport& transport) {
    // Every tick the scheduler fires goes through the host.
    scheduler.setTick([this](TimerId id) { host.tick(id); });
    library.addTransport(transport);
    host.watch(state);
    session.start();
}

void EngineFuzzWorld::userCommand(EngineOp op) {
    ConnectionState& connection = state.connection;
    switch (op) {
    // If the engine is busy, nothing happens. Otherwise progress and busy flags are set first,
    // then a V1 device is sent the V1 set-up and any other device the settings and curves.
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
        // Read Settings needs an idle V1 screen and a link through the HID adaptor.
        if (!v1IsBusy(connection, state.pages) && connection.linkType == LinkType::HidAdaptor)
            engine.read();
        break;
    case EngineOp::FirmwareUpdate:
        // The update type follows the LCD box mode, and the image matches the kind firmwareKindFor
        // picks for this connection.
        if (connection.linkType == LinkType::HidAdaptor) {
            const Operation update =
                connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
            engine.updateFirmware(update, EngineFuzzHost::image(firmwareKindFor(connection)));
        }
        break;
    case EngineOp::LcdBoxMode:
        session.enterLcdBoxMode();
        break;
    // Report, tick and wait ops are handled by the script and do nothing here.
    default:
        break;
    }
}

} // namespace tunerhub

/*
 * Sets the page and connection state to their start-up values: no page, no link and no device
 * known, busy with a first read pending, and the progress bar idle. Every field set here is
 * overwritten, except startUps, which counts up once per entry.
 */
#include "core/engine/StartUpState.h"

#include "core/state/AppConstants.h"

namespace tunerhub {

void enterStartUpState(ConnectionState& connection, PageState& pages) {
    pages.currentPage = Page::NoneChosen;
    pages.previousPage = Page::NoPrevious;
    pages.curveEditorOpen = 0;
    connection.adaptorState = false;
    connection.escState = false;
    connection.linkType = LinkType::None;
    connection.deviceKind = DeviceKind::None;
    connection.retryCounter = 0;
    connection.transferBusy = true;
    connection.firstReadPending = true;
    connection.progressPosition = 0;
    connection.progressMaximum = kProgressMaximumIdle;
    connection.escLabelText = "ESC";
    connection.usbLabelText = "USB";
    connection.settingsRead = false;
    ++connection.startUps;
}

} // namespace tunerhub

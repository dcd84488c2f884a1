/*
 * Puts the page choice and the connection back to their start-up values: no page, no link, no
 * device, the idle progress range and the default lamp captions.
 */
#include "core/state/StartUpState.h"

#include "core/state/AppConstants.h"

namespace tunerhub {

void enterStartUpState(ConnectionState& connection, PageState& pages) {
    pages.currentPage = Page::NoneChosen;
    pages.previousPage = Page::NoPrevious;
    pages.pageButtonPressed = false;
    pages.curveEditorOpen = 0;
    connection.adaptorState = 0;
    connection.escState = 0;
    connection.linkType = LinkType::None;
    connection.deviceKind = DeviceKind::None;
    connection.retryCounter = 0;
    // From the start, the transfer counts as busy and a first read as pending.
    connection.transferBusy = 1;
    connection.firstReadPending = 1;
    connection.progressPosition = 0;
    connection.progressMaximum = kProgressMaximumIdle;
    connection.skinReloadPending = 0;
    connection.escLabelText = "ESC";
    connection.usbLabelText = "USB";
    connection.settingsRead = 0;
}

} // namespace tunerhub

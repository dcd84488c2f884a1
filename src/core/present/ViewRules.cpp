/*
 * Computes from the connection and page state passed in what the main window shows: whether it is
 * busy, which device kind is edited, the lamps, the background files and the start screen's hint.
 * None of these functions keeps state of its own.
 */
#include "core/present/ViewRules.h"

namespace tunerhub {

bool isBusy(const ConnectionState& connection, const PageState& pages, bool documentOpen) {
    // The link is free only over the HID adaptor, with adaptor and controller both answering and
    // no transfer marked.
    const bool linkFree = !connection.transferBusy && connection.linkType == LinkType::HidAdaptor &&
                          connection.adaptorState && connection.escState;
    // An open document frees the pages as long as transferRunning is false, so the start-up busy
    // mark with neither escState nor lcdBoxMode does not block it.
    const bool documentFree = documentOpen && !transferRunning(connection);
    // An open curve editor makes the window busy whatever the link or document.
    return pages.curveEditorOpen != 0 || !(linkFree || documentFree);
}

bool transferRunning(const ConnectionState& connection) {
    // transferBusy with escState and lcdBoxMode both false gives false here.
    return connection.transferBusy && (connection.escState || connection.lcdBoxMode);
}

DeviceKind editedKind(const ConnectionState& connection, DeviceKind documentKind) {
    return connection.connected() || connection.lcdBoxMode ? connection.deviceKind : documentKind;
}

bool v1IsBusy(const ConnectionState& connection, const PageState& pages) {
    // Checked before the link type, so a transfer or an open curve editor blocks even with no
    // link.
    if (connection.transferBusy || pages.curveEditorOpen != 0)
        return true;
    switch (connection.linkType) {
    case LinkType::SerialPort:
        // A serial port never frees the V1 commands: nothing marks it ready.
        return true;
    case LinkType::HidAdaptor:
        return !(connection.adaptorState && connection.escState);
    case LinkType::None:
        break;
    }
    return false;
}

bool lampOn(const ConnectionState& connection, Lamp lamp) {
    const bool serialPort = connection.linkType == LinkType::SerialPort;
    if (lamp == Lamp::Esc)
        return !serialPort && (connection.escState || connection.lcdBoxMode);
    // The other lamp follows lcdBoxMode over a serial port and adaptorState otherwise.
    return serialPort ? connection.lcdBoxMode : connection.adaptorState;
}

SkinChoice chooseSkinFiles(const ConnectionState& connection, const std::string& lastHomeBackgroundFile,
                           DeviceKind documentKind) {
    static const std::string back = "Back.bmp";
    static const std::string v3Menu = "V3Menu.bmp";
    std::string deviceFile = back;
    const DeviceKind kind = editedKind(connection, documentKind);
    if (kind == DeviceKind::V1)
        deviceFile = "V1Menu.bmp";
    else if (kind == DeviceKind::Current)
        deviceFile = v3Menu;
    // With the LCD box the current controller's menu picture is used, otherwise the plain
    // background.
    const std::string& lcdOrBack = connection.lcdBoxMode ? v3Menu : back;

    SkinChoice choice;
    switch (connection.linkType) {
    case LinkType::HidAdaptor:
        choice.pageBackgroundFile = connection.connected() ? deviceFile : lcdOrBack;
        // The home background shows the device only while adaptor and controller both answer;
        // otherwise it falls back to the plain background.
        choice.homeBackgroundFile = (connection.escState && connection.adaptorState) ? deviceFile : back;
        break;
    case LinkType::SerialPort:
        choice.pageBackgroundFile = lcdOrBack;
        choice.homeBackgroundFile = back;
        break;
    case LinkType::None:
        choice.pageBackgroundFile = back;
        choice.homeBackgroundFile = lastHomeBackgroundFile;
        break;
    }
    // Overrides what the link chose: with a document open and neither a connected controller nor
    // the LCD box, editedKind takes the kind from the document, so the pages use its background.
    if (documentKind != DeviceKind::None && !connection.connected() && !connection.lcdBoxMode)
        choice.pageBackgroundFile = deviceFile;
    return choice;
}

const char* homeHint(const ConnectionState& connection, const std::string& background) {
    // Only the plain background gets a hint.
    if (background != "Back.bmp")
        return nullptr;
    const bool adaptorAnswers = connection.linkType == LinkType::HidAdaptor && connection.adaptorState;
    if (!adaptorAnswers)
        return TUNERHUB_TEXT("Window", "Connect the USB adaptor and switch the speed controller on");
    if (connection.escState)
        return TUNERHUB_TEXT("Window", "USB adaptor and speed controller found");
    return TUNERHUB_TEXT("Window", "USB adaptor found: switch the speed controller on");
}

} // namespace tunerhub

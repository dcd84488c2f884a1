#pragma once

#include "core/state/AppConstants.h"

#include <cstdint>
#include <string>

namespace tunerhub {

enum class LinkType : std::uint8_t {
    None = 0,
    SerialPort = 1, // a serial port appeared; transfers are refused until it goes again
    HidAdaptor = 2, // the HID programming adaptor is open
};

enum class DeviceKind : std::uint8_t {
    None = 0,
    V1 = 1,      // a first-generation controller
    Current = 3, // a current controller, or the LCD programme box
};

// The connection and transfer state: the transfer engine and the session write it, the window,
// the pages, the V1 screen and the command line read it. One instance, in the session's state.
struct ConnectionState {
    LinkType linkType = LinkType::None;
    bool adaptorState = false; // set once the adaptor's version message arrived (USB lamp)
    bool escState = false;     // set while a controller answers the poll (ESC lamp)
    DeviceKind deviceKind = DeviceKind::None;
    bool lcdBoxMode = false;
    bool lcdBoxAnswers = false;    // the LCD programme box answered the last poll: no controller is there
    bool lcdUpdateStarted = false; // an LCD programme box update is running
    bool settingsRead = false;
    bool transferBusy = false;
    bool firstReadPending = false;
    bool sendStarted = false;      // set by every send request, never cleared
    std::uint8_t transferStep = 0; // the engine's step, 0..17
    std::uint8_t retryCounter = 0; // 255 marks a controller declared gone
    std::uint32_t progressPosition = 0;
    std::uint32_t progressMaximum = kProgressMaximumIdle;
    std::uint32_t replyLength = 0; // length of the V1 controller's settings reply; 0 until one arrived
    // How often the connection returned to the start-up state: at the start, and after a
    // controller's update. The window's page buttons count as unused again each time.
    std::uint32_t startUps = 0;

    std::string adaptorVersionText; // from the adaptor's version message

    // The captions above the two lamps: "ESC" ("LCD" in LCD programme box mode) and "USB".
    std::string escLabelText = "ESC";
    std::string usbLabelText = "USB";

    // Connected: the adaptor is open, it and a controller both answer.
    bool connected() const { return linkType == LinkType::HidAdaptor && adaptorState && escState; }
};

// Page numbers used by `currentPage` and `previousPage`; any other value means no page.
namespace Page {
inline constexpr std::uint32_t Firmware = 1;
inline constexpr std::uint32_t General = 2;
inline constexpr std::uint32_t Throttle = 3;
inline constexpr std::uint32_t Brake = 4;
inline constexpr std::uint32_t Boost = 5;
inline constexpr std::uint32_t Turbo = 6;
inline constexpr std::uint32_t Data = 7;
inline constexpr std::uint32_t NoneChosen = 255; // start-up: nothing chosen yet
inline constexpr std::uint32_t NoPrevious = 240; // `previousPage`: no page was shown before
// The page `updatePageView` is given to redraw what the state asks for without choosing a page. It
// equals NoPrevious, so the view never takes it for the page already shown.
inline constexpr std::uint32_t RefreshOnly = 240;
} // namespace Page

// Commands recorded in `activeCommand`.
namespace Command {
inline constexpr std::uint32_t Apply = 8;
inline constexpr std::uint32_t Default = 9;
inline constexpr std::uint32_t None = 255;
} // namespace Command

} // namespace tunerhub

/*
 * Checks the pure view rules that read a ConnectionState. isBusy and v1IsBusy decide whether
 * commands are held back, lampOn decides the Esc and Usb lamps, chooseSkinFiles picks the page and
 * home backgrounds, and homeHint gives the start-screen text. Each table starts from a state,
 * changes a few fields and compares the results. readyController is the baseline where a current
 * controller answers over the HID adaptor with no transfer running.
 */
#include "core/present/ViewRules.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

// In this baseline both rules report free. Each busy row changes one field, so a failing row
// points at the field that matters.
ConnectionState readyController() {
    ConnectionState connection;
    connection.linkType = LinkType::HidAdaptor;
    connection.adaptorState = true;
    connection.escState = true;
    connection.deviceKind = DeviceKind::Current;
    connection.transferBusy = false;
    return connection;
}

TEST(BusyRule, FreeOnlyWhileConnectedIdleAndNoEditorOpen) {
    struct Case {
        const char* name;
        // change is a captureless lambda stored as a function pointer. It edits the fresh copies
        // before the rules run.
        void (*change)(ConnectionState&, PageState&);
        bool busy;
        bool v1Busy;
    };
    const Case cases[] = {
        {"connected and idle", [](ConnectionState&, PageState&) {}, false, false},
        {"transfer running", [](ConnectionState& c, PageState&) { c.transferBusy = true; }, true, true},
        {"curve editor open", [](ConnectionState&, PageState& p) { p.curveEditorOpen = 1; }, true, true},
        {"serial port present", [](ConnectionState& c, PageState&) { c.linkType = LinkType::SerialPort; },
         true, true},
        {"adaptor silent", [](ConnectionState& c, PageState&) { c.adaptorState = false; }, true, true},
        {"controller silent", [](ConnectionState& c, PageState&) { c.escState = false; }, true, true},
        // Right after a firmware update no link is open; only the V1 screen lets commands through.
        {"no link at all", [](ConnectionState& c, PageState&) { c.linkType = LinkType::None; }, true, false},
    };
    // Only the no-link row separates v1IsBusy from isBusy.
    for (const Case& c : cases) {
        ConnectionState connection = readyController();
        PageState pages;
        c.change(connection, pages);
        EXPECT_EQ(isBusy(connection, pages), c.busy) << c.name;
        EXPECT_EQ(v1IsBusy(connection, pages), c.v1Busy) << c.name;
    }
}

TEST(Lamps, FollowTheLinkAdaptorControllerAndLcdMode) {
    struct Case {
        LinkType link;
        std::uint8_t adaptor;
        std::uint8_t esc;
        std::uint8_t lcdMode;
        bool escLamp;
        bool usbLamp;
    };
    // On the HID adaptor, Usb follows the adaptor, and Esc lights for an answering controller or
    // for LCD mode. On the serial port, Esc stays off and Usb lights only in LCD mode.
    const Case cases[] = {
        {LinkType::None, 0, 0, 0, false, false},
        {LinkType::HidAdaptor, 1, 0, 0, false, true},
        {LinkType::HidAdaptor, 1, 1, 0, true, true},
        {LinkType::HidAdaptor, 1, 0, 1, true, true}, // LCD box: lit although no controller answers
        {LinkType::SerialPort, 1, 1, 0, false, false},
        {LinkType::SerialPort, 1, 1, 1, false, true},
        {LinkType::SerialPort, 0, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        ConnectionState connection;
        connection.linkType = c.link;
        connection.adaptorState = c.adaptor;
        connection.escState = c.esc;
        connection.lcdBoxMode = c.lcdMode;
        // The row has no name field, so the four streamed values identify it on failure.
        EXPECT_EQ(lampOn(connection, Lamp::Esc), c.escLamp)
            << int(c.link) << int(c.adaptor) << int(c.esc) << int(c.lcdMode);
        EXPECT_EQ(lampOn(connection, Lamp::Usb), c.usbLamp)
            << int(c.link) << int(c.adaptor) << int(c.esc) << int(c.lcdMode);
    }
}

TEST(Skins, BackgroundsFollowTheDeviceState) {
    struct Case {
        const char* name;
        LinkType link;
        std::uint8_t adaptor;
        std::uint8_t esc;
        DeviceKind kind;
        std::uint8_t lcdMode;
        const char* lastHome;
        const char* page;
        const char* home;
    };
    // lastHome is the home background that was shown before. Only the disconnected row gets it
    // back; every row with a link returns a home that does not depend on it.
    const Case cases[] = {
        {"current controller", LinkType::HidAdaptor, 1, 1, DeviceKind::Current, 0, "Back.bmp", "V3Menu.bmp",
         "V3Menu.bmp"},
        {"V1 controller", LinkType::HidAdaptor, 1, 1, DeviceKind::V1, 0, "Back.bmp", "V1Menu.bmp",
         "V1Menu.bmp"},
        {"adaptor only", LinkType::HidAdaptor, 1, 0, DeviceKind::None, 0, "V3Menu.bmp", "Back.bmp",
         "Back.bmp"},
        {"LCD box mode", LinkType::HidAdaptor, 1, 0, DeviceKind::Current, 1, "Back.bmp", "V3Menu.bmp",
         "Back.bmp"},
        {"serial port", LinkType::SerialPort, 1, 1, DeviceKind::Current, 0, "V3Menu.bmp", "Back.bmp",
         "Back.bmp"},
        {"serial port, LCD box", LinkType::SerialPort, 0, 0, DeviceKind::Current, 1, "V3Menu.bmp",
         "V3Menu.bmp", "Back.bmp"},
        // After a disconnection the home background keeps the last device picture.
        {"disconnected", LinkType::None, 0, 0, DeviceKind::Current, 0, "V3Menu.bmp", "Back.bmp",
         "V3Menu.bmp"},
    };
    for (const Case& c : cases) {
        ConnectionState connection;
        connection.linkType = c.link;
        connection.adaptorState = c.adaptor;
        connection.escState = c.esc;
        connection.deviceKind = c.kind;
        connection.lcdBoxMode = c.lcdMode;
        // The page and home files are chosen separately. In LCD box mode, for example, the page
        // shows the controller picture while the home stays on the plain background.
        const SkinChoice choice = chooseSkinFiles(connection, c.lastHome);
        EXPECT_EQ(choice.pageBackgroundFile, c.page) << c.name;
        EXPECT_EQ(choice.homeBackgroundFile, c.home) << c.name;
    }
}

// The start screen says what is there and what is missing; it never asks for an adaptor that
// answers. The device pictures carry words of their own.
TEST(HomeHint, SaysWhetherTheAdaptorIsThereAndWhatIsMissing) {
    // These two hints are shared by several rows below.
    const std::string connect = "Connect the USB adaptor and switch the speed controller on";
    const std::string switchOn = "USB adaptor found: switch the speed controller on";
    struct Case {
        const char* name;
        void (*change)(ConnectionState&);
        const char* background;
        std::string hint; // empty: none
    };
    // The connect hint stays until the adaptor itself answers, even over the serial port. With a
    // device picture as background, the hint is null whatever the controller state.
    const Case cases[] = {
        {"nothing plugged in", [](ConnectionState& c) { c = ConnectionState(); }, "Back.bmp", connect},
        {"adaptor opened, not answered yet", [](ConnectionState& c) { c.adaptorState = c.escState = false; },
         "Back.bmp", connect},
        {"adaptor answers, no controller", [](ConnectionState& c) { c.escState = false; }, "Back.bmp",
         switchOn},
        {"adaptor answers, an LCD programme box behind it",
         [](ConnectionState& c) {
             c.escState = false;
             c.lcdBoxAnswers = true;
         },
         "Back.bmp", switchOn},
        {"serial port only", [](ConnectionState& c) { c.linkType = LinkType::SerialPort; }, "Back.bmp",
         connect},
        {"controller answers", [](ConnectionState&) {}, "Back.bmp", "USB adaptor and speed controller found"},
        {"the controller's picture", [](ConnectionState&) {}, "V3Menu.bmp", ""},
        {"the first generation's picture", [](ConnectionState& c) { c.escState = false; }, "V1Menu.bmp", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the ready state, so the controller-answers row needs no change.
        ConnectionState connection = readyController();
        c.change(connection);
        const char* hint = homeHint(connection, c.background);
        EXPECT_EQ(hint ? std::string(hint) : std::string(), c.hint);
    }
}

} // namespace
} // namespace tunerhub

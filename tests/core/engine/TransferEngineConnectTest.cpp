#include "core/engine/TransferEngine.h"
#include "support/FakeHidTransport.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Events = std::vector<std::string>;

// Reconnect (107) and port (102) timers stop, the transfer timer (106) runs at 100 ms.
const Events kHandOver{"stopTimer(107)", "stopTimer(102)", "startTimer(106,100)"};

class RecordingNotifications : public DeviceNotificationSource {
public:
    bool registerInterfaceClass(const std::string&) override { return true; }
    void unregisterInterfaceClass() override { ++unregistrations; }
    int unregistrations = 0;
};

// The engine over the HID layer with a fake adaptor, without the simulator: only the opening and
// closing of the adaptor matter here.
struct ConnectRig {
    explicit ConnectRig(std::size_t reportLength = 64)
        : device(transport.addDevice("/dev/hidraw3", reportLength)) {
        library.addTransport(transport);
    }

    FakeHidTransport transport;
    FakeHidTransport::Device& device;
    HidDeviceLibrary library;
    AppState state;
    RecordingHost host;
    HidLink link{library};
    TransferEngine engine{state, link, host};
};

// Each row: the adaptor on the bus and the path looked for; a reconnect tick that connects hands
// over to the transfer timer and waits for the adaptor's version, any other leaves all as it was.
TEST(TransferEngineConnect, AReconnectTickThatConnectsHandsOverToTheTransferTimer) {
    struct Case {
        const char* name;
        std::size_t reportLength;
        bool failOpen;
        bool failControl;
        std::string lookFor;
        bool handedOver;
    };
    const Case cases[] = {
        {"connects", 64, false, false, "/DEV/HIDRAW3", true},
        {"shortest report for the connect report", 5, false, false, "/dev/hidraw3", true},
        {"no adaptor with that path", 64, false, false, "/dev/hidraw9", false},
        {"open fails", 64, true, false, "/dev/hidraw3", false},
        {"report too short for the connect report", 4, false, false, "/dev/hidraw3", false},
        {"connect report refused", 64, false, true, "/dev/hidraw3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig(c.reportLength);
        rig.device.failOpen = c.failOpen;
        rig.device.failControl = c.failControl;
        rig.link.setAdaptorPath(c.lookFor);
        rig.state.connection.transferStep = 0;

        rig.engine.onTimer(TimerId::Reconnect);

        EXPECT_EQ(rig.host.events(), c.handedOver ? kHandOver : Events{});
        EXPECT_EQ(rig.state.connection.linkType, c.handedOver ? LinkType::HidAdaptor : LinkType::None);
        EXPECT_EQ(rig.engine.step(), c.handedOver ? TransferStep::AwaitAdaptor : TransferStep::Idle);
        EXPECT_EQ(rig.state.connection.transferStep, c.handedOver ? 1 : 0);
    }
}

TEST(TransferEngineConnect, ARefusedConnectReportIsRetriedOnTheNextTick) {
    ConnectRig rig;
    rig.device.failControl = true;
    rig.link.setAdaptorPath("/dev/hidraw3");
    rig.engine.onTimer(TimerId::Reconnect);
    rig.engine.onTimer(TimerId::Reconnect);
    EXPECT_TRUE(rig.host.events().empty());

    rig.device.failControl = false;
    rig.engine.onTimer(TimerId::Reconnect);
    EXPECT_EQ(rig.host.events(), kHandOver);
    EXPECT_EQ(rig.device.openConnections(), 1);
}

TEST(TransferEngineConnect, ClosingAtExitStopsTransfersOnlyWhileTheAdaptorIsOpen) {
    ConnectRig rig;
    RecordingNotifications notifications;
    ASSERT_TRUE(rig.link.registerAdaptorNotification(notifications));
    rig.link.setAdaptorPath("/dev/hidraw3");
    rig.engine.onTimer(TimerId::Reconnect);
    rig.host.clearEvents();

    rig.engine.closeAdaptor();
    EXPECT_EQ(rig.host.events(), Events{"stopTimer(106)"});
    EXPECT_EQ(rig.device.openConnections(), 0);
    EXPECT_EQ(notifications.unregistrations, 1);

    rig.host.clearEvents();
    rig.engine.closeAdaptor();
    EXPECT_TRUE(rig.host.events().empty());
    EXPECT_EQ(notifications.unregistrations, 1);
}

} // namespace
} // namespace tunerhub

#include "TransferEngineFixture.h"

#include "core/engine/DeviceChangeHandler.h"

#include <functional>

namespace tunerhub {
namespace {

// Where the adaptor is pulled out.
struct Moment {
    const char* name;
    std::function<bool(EngineRig&)> prepare; // brings the rig to the moment; false on failure
};

bool readingCurves(EngineRig& rig) {
    return rig.runUntil([&] { return rig.engine.step() == TransferStep::ReadCurves; }, 10000);
}

bool writingCurves(EngineRig& rig) {
    if (!rig.connectAndRead())
        return false;
    rig.state.connection.transferBusy = true;
    rig.engine.sendSettings(rig.state.settings, rig.state.curves());
    return rig.runUntil([&] { return rig.engine.step() == TransferStep::WriteCurves; }, 5000);
}

bool polling(EngineRig& rig) {
    return rig.connectAndRead();
}

// How the system tells of the removal, if it does.
enum class Notice { None, BeforeTheNextTick, AfterTheFailingCalls };

TEST(AdaptorRemoval, FailingCallsRemoveTheAdaptorOnceWithOrWithoutANotification) {
    const Moment moments[] = {
        {"during a read", readingCurves}, {"during a send", writingCurves}, {"while polling", polling}};
    for (const Moment& moment : moments) {
        for (const Notice notice : {Notice::None, Notice::BeforeTheNextTick, Notice::AfterTheFailingCalls}) {
            SCOPED_TRACE(std::string(moment.name) + ", notice " + std::to_string(static_cast<int>(notice)));
            EngineRig rig;
            rig.startUp();
            rig.attachCurrentController();
            // Notifications take the engine's own handler, as in the window.
            DeviceChangeHandler& notifications = rig.engine.deviceChanges();
            ASSERT_TRUE(moment.prepare(rig));
            rig.host.clearEvents();

            rig.bus.unplug();
            if (notice == Notice::BeforeTheNextTick)
                notifications.handle({DeviceEventKind::AdaptorRemoval, rig.bus.path()});
            rig.scheduler.advance(1000);
            if (notice == Notice::AfterTheFailingCalls)
                notifications.handle({DeviceEventKind::AdaptorRemoval, rig.bus.path()});

            // One removal: the reconnect timer started once, the front end told.
            EXPECT_EQ(rig.host.count("startTimer(107,200)"), 1);
            EXPECT_FALSE(rig.state.view.v1ScreenShown);
            const ConnectionState& connection = rig.state.connection;
            EXPECT_FALSE(rig.link.isOpen());
            EXPECT_EQ(connection.linkType, LinkType::None);
            EXPECT_EQ(connection.adaptorState, 0);
            EXPECT_EQ(connection.escState, 0);
            EXPECT_EQ(connection.transferBusy, 0);
            EXPECT_TRUE(contains(rig.host.events(), "told(Connection)"));
            EXPECT_FALSE(rig.host.progress().shown);
            EXPECT_FALSE(rig.scheduler.running(TimerId::Transfer));
            // A send cut off is told of once; a read or polling loses nothing and says nothing.
            const bool sending = std::string(moment.name) == "during a send";
            ASSERT_EQ(rig.host.boxes().size(), sending ? 1u : 0u);
            if (sending) {
                EXPECT_NE(rig.host.boxes().front().text.find("only part of the new settings"),
                          std::string::npos);
            }

            // Plugged in again without a word from the system: the reconnect timer finds it.
            rig.bus.plug();
            ASSERT_TRUE(rig.connectAndRead());
            EXPECT_EQ(rig.bus.openCount(), 2);
            EXPECT_EQ(connection.adaptorState, 1);
            EXPECT_FALSE(rig.scheduler.running(TimerId::Reconnect));
        }
    }
}

TEST(AdaptorRemoval, AnAdaptorPluggedInAfterStartIsFoundWithoutANotification) {
    EngineRig rig;
    rig.startUp();
    rig.attachCurrentController();
    rig.bus.unplug();
    rig.link.setAdaptorPath(rig.link.listAdaptorPath());
    rig.scheduler.advance(2000);
    EXPECT_EQ(rig.bus.openCount(), 0);
    rig.bus.plug();
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(rig.link.adaptorPath(), rig.bus.path());
}

} // namespace
} // namespace tunerhub

#include "core/engine/Session.h"

#include "core/model/SettingsModel.h"
#include "core/sim/SimCurrentController.h"
#include "core/state/AppConstants.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

TEST(Session, StartsWithTheFactorySettingsAndLooksForTheAdaptor) {
    EngineRig rig;
    rig.state.settings.dragBrake = 77; // anything from before the start is replaced
    rig.startUp();

    EXPECT_EQ(rig.state.settings, factoryDefaults());
    EXPECT_EQ(rig.state.settingDefaults, factoryDefaults());
    EXPECT_EQ(rig.state.connection.linkType, LinkType::None);
    EXPECT_TRUE(rig.state.connection.transferBusy);
    EXPECT_EQ(rig.state.pages.currentPage, Page::NoneChosen);
    EXPECT_EQ(rig.state.view.progressCaption, kCaptionRead);
    EXPECT_EQ(rig.link.adaptorPath(), rig.bus.path());
    EXPECT_EQ(rig.scheduler.period(TimerId::Reconnect), kReconnectPeriodMs);
    // Its own tick drives the engine: the controller is read.
    rig.attachCurrentController();
    EXPECT_TRUE(rig.connectAndRead());
}

TEST(Session, StopLeavesNoTimerAndClosesTheAdaptor) {
    EngineRig rig;
    rig.startUp();
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    ASSERT_TRUE(rig.link.isOpen());

    rig.session.stop();
    EXPECT_FALSE(rig.link.isOpen());
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect})
        EXPECT_FALSE(rig.scheduler.running(id));
    const std::size_t reports = rig.reportCount();
    rig.host.tick(TimerId::Transfer); // a tick that was already on its way does nothing
    rig.scheduler.advance(5000);
    EXPECT_EQ(rig.reportCount(), reports);
}

TEST(Session, ResetToDefaultsSendsTheFactorySetUpAndKeepsTheRunLog) {
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    esc.settings().dragBrake = 9;
    ASSERT_TRUE(rig.connectAndRead());
    const std::uint32_t runLog = rig.state.settings.maxEscTemperature;
    rig.betweenTicks();

    rig.session.resetToDefaults();
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::ResetDefaults) == 1; }, 10000));
    EXPECT_TRUE(rig.host.lastResult(Operation::ResetDefaults)->done);
    EXPECT_EQ(esc.settings().dragBrake, factoryDefaults().dragBrake);
    EXPECT_EQ(rig.state.settings.maxEscTemperature, runLog);
}

} // namespace
} // namespace tunerhub

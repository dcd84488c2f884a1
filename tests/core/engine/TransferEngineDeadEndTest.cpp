#include "TransferEngineFixture.h"

#include "core/engine/TransferFailureText.h"
#include "core/wire/Commands.h"
#include "support/MessageText.h"

#include <functional>
#include <optional>

namespace tunerhub {
namespace {

enum class Phase { Read, Send };

// A way the controller can leave a read or a send without anything usable to go on with.
struct DeadEnd {
    const char* name;
    Phase phase;
    std::function<void(SimFaults&, bool)> fault;
    std::optional<TransferStep> armAt; // the fault comes on here; before the transfer when none
    FailedTransfer failed;
    bool waitsForTheLimit; // false: the very next tick ends it
};

const DeadEnd kDeadEnds[] = {
    {"settings pair never acknowledged", Phase::Send, [](SimFaults& f, bool on) { f.dropSettingsAcks = on; },
     std::nullopt, FailedTransfer::Send, false},
    {"controller silent while the curves are written", Phase::Send,
     [](SimFaults& f, bool on) { f.silent = on; }, TransferStep::WriteCurves, FailedTransfer::Send, true},
    {"curve replies without their marker", Phase::Read,
     [](SimFaults& f, bool on) { f.missingCurveMarker = on; }, TransferStep::ReadSettings,
     FailedTransfer::Read, true},
    {"controller silent while the curves are read", Phase::Read, [](SimFaults& f, bool on) { f.silent = on; },
     TransferStep::ReadCurves, FailedTransfer::Read, true},
};

bool idlePolling(EngineRig& rig) {
    return !rig.state.connection.transferBusy && rig.engine.step() == TransferStep::Poll;
}

TEST(TransferEngineDeadEnds, EveryDeadEndEndsWithItsMessageAndTheNextApplyWorks) {
    for (const DeadEnd& c : kDeadEnds) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        SimCurrentController& esc = rig.attachCurrentController();
        SimFaults& faults = rig.bus.adaptor().faults();
        rig.host.setBoxOpenMs(2000);

        if (c.phase == Phase::Send) {
            ASSERT_TRUE(rig.connectAndRead());
            rig.state.settings.dragBrake = 5;
            rig.state.connection.transferBusy = true;
            if (!c.armAt)
                c.fault(faults, true);
            rig.engine.sendSettings(rig.state.settings, rig.state.curves());
        } else if (!c.armAt) {
            c.fault(faults, true);
        }
        if (c.armAt) {
            ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == *c.armAt; }, 10000));
            c.fault(faults, true);
        }
        const std::uint64_t armedMs = rig.scheduler.nowMs();
        ASSERT_TRUE(rig.runUntil([&] { return !rig.host.boxes().empty(); }, 20000));

        ASSERT_EQ(rig.host.boxes().size(), 1u);
        const ScheduledHost::Box& box = rig.host.boxes().front();
        EXPECT_EQ(box.text, transferFailedText(c.failed));
        EXPECT_EQ(box.caption, "Tuner Hub V8.0");
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        const std::uint64_t waited = box.openedMs - armedMs;
        if (c.waitsForTheLimit) {
            EXPECT_GE(waited, 3000u);
            EXPECT_LE(waited, 3500u);
        } else {
            EXPECT_LE(waited, 200u);
        }
        // Behind the box the transfer is over as if the controller had gone.
        const ConnectionState& connection = rig.state.connection;
        EXPECT_FALSE(rig.host.progress().shown);
        EXPECT_EQ(connection.transferBusy, 0);
        EXPECT_EQ(connection.escState, 0);
        EXPECT_EQ(connection.settingsRead, 0);
        EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
        EXPECT_TRUE(contains(rig.host.events(), "told(Connection)"));

        // Polling goes on through the fault, reads that fail the same way too; nothing more is said.
        rig.scheduler.advance(10000);
        EXPECT_EQ(rig.host.boxes().size(), 1u);
        EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), 100);

        // Once the fault is gone the controller is read afresh and Apply goes through.
        c.fault(faults, false);
        // The fresh read is a transfer of its own: the commands wait for it. (A controller that
        // only refused the settings has been read again already.)
        if (!connection.escState) {
            ASSERT_TRUE(rig.runUntil([&] { return connection.escState; }, 5000));
            EXPECT_EQ(connection.transferBusy, 1);
        }
        ASSERT_TRUE(rig.connectAndRead());
        EXPECT_FALSE(rig.host.progress().shown);
        rig.state.settings.dragBrake = 7;
        rig.state.connection.transferBusy = true;
        rig.engine.sendSettings(rig.state.settings, rig.state.curves());
        ASSERT_TRUE(rig.runUntil([&] { return idlePolling(rig); }, 10000));
        EXPECT_EQ(esc.settings().dragBrake, 7u);
        EXPECT_TRUE(sameCurveBlock(esc.curve(CurveId::Throttle), rig.state.throttleCurve.data()));
        EXPECT_EQ(rig.host.boxes().size(), 1u);
    }
}

TEST(TransferEngineDeadEnds, AMarkerATickLateIsStillTaken) {
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    esc.curve(CurveId::Boost) = bentCurve(4);
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::ReadCurves; }, 10000));
    rig.bus.adaptor().faults().lateMs = 150;
    ASSERT_TRUE(rig.runUntil([&] { return rig.lastReport() == Bytes{Cmd::ReadBrakeCurve}; }, 5000));
    rig.bus.adaptor().faults().lateMs = 0;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_TRUE(sameCurveBlock(rig.state.boostCurve.data(), esc.curve(CurveId::Boost)));
    EXPECT_TRUE(rig.host.boxes().empty());
}

} // namespace
} // namespace tunerhub

// The session keeps the run every completed read reports, against the simulated controller.

#include "core/engine/Session.h"

#include "core/files/RunLogHistory.h"
#include "core/sim/DemoKind.h"
#include "support/EngineRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

// Each test gets its own temporary folder, a run-log path inside a "tunerhub" subfolder that does
// not exist yet, and a fresh EngineRig. The members are built in declaration order, so temp and
// file are ready when rig is built and when the constructor body uses them.
class RunLogKeepingTest : public ::testing::Test {
protected:
    RunLogKeepingTest() {
        // The clock adds 60 to m_now before returning it. The first kept run is dated 60 past the
        // start value and each later one 60 more, so dates rise strictly, which the date
        // comparison in the first test relies on.
        rig.session.keepRunLogIn(file, [this] { return m_now += 60; });
        rig.startUp();
        rig.host.watch(rig.state);
    }

    // The controller's settings and curves read again, as a reconnect or a front end's read does.
    bool readAgain() {
        // Counts Read endings first so the wait stops at exactly one more. Returns false when
        // runUntil gives up within its 10000 limit, and returns false when the last read did not
        // end done. lastResult is dereferenced only after a new ending has been counted.
        const int before = rig.host.endings(Operation::Read);
        rig.session.read();
        return rig.runUntil([&] { return rig.host.endings(Operation::Read) == before + 1; }, 10000) &&
               rig.host.lastResult(Operation::Read)->done;
    }

    // The racer changes the boost timing on the controller and drives a pack.
    void driveWithBoost(SimCurrentController& esc, std::uint32_t degrees) {
        // Only driveRun gives the next read a new run to report; setting boostTiming alone changes
        // the set-up, as the repeated-read test shows.
        esc.settings().boostTiming = degrees;
        esc.driveRun();
    }

    TempFolder temp;
    std::filesystem::path file = temp.path() / "tunerhub" / "run-log.csv";
    EngineRig rig;

private:
    // Fixed start value for the clock; it is private so that only the lambda moves it.
    std::time_t m_now = 1'714'571'000;
};

TEST_F(RunLogKeepingTest, ReadsOfDifferentRunsAreKeptInOrderWithTheirSetUps) {
    SimCurrentController& esc = rig.attachCurrentController();
    esc.versionReply() = {0x00, 0x00, 3, 18, 23, 10, 21};
    ASSERT_TRUE(rig.connectAndRead());
    // The connecting read reports the run the simulator already holds, so reported starts with it
    // and the kept boosts begin at 0.
    std::vector<RunFigures> reported{RunFigures::of(esc.settings())};
    for (const std::uint32_t boost : {10u, 20u}) {
        driveWithBoost(esc, boost);
        reported.push_back(RunFigures::of(esc.settings()));
        ASSERT_TRUE(readAgain());
    }

    const std::vector<RunLogEntry>& kept = rig.session.runLog().entries();
    // One run from the connecting read plus one for each driven pack: 1 + 2 = 3.
    ASSERT_EQ(kept.size(), 3u);
    const std::uint32_t boosts[] = {0, 10, 20};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].figures, reported[i]);
        EXPECT_EQ(kept[i].setUp.settings.boostTiming, boosts[i]);
        EXPECT_EQ(kept[i].controller, "current");
        EXPECT_EQ(kept[i].version, "V3.18_231021");
        EXPECT_TRUE(kept[i].car.empty());
    }
    EXPECT_LT(kept[0].date, kept[1].date);
    // Runs with equal figures could be taken for a repeat and kept once, so the test first makes
    // sure the second and third differ.
    EXPECT_NE(reported[1], reported[2]) << "the simulator's runs differ";
    // What the session shows is what the file holds, and each run was told once.
    EXPECT_EQ(readRunLog(file).entries, kept);
    EXPECT_EQ(rig.host.count("told(RunHistory)"), 3);
}

TEST_F(RunLogKeepingTest, ARepeatedReadAddsNothing) {
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    ASSERT_TRUE(readAgain());
    // A send without a run in between changes the set-up, not the run.
    esc.settings().boostTiming = 15;
    ASSERT_TRUE(readAgain());
    // One entry and one told event in all: neither the second read nor the changed boost added a
    // run.
    EXPECT_EQ(readRunLog(file).entries.size(), 1u);
    EXPECT_EQ(rig.host.count("told(RunHistory)"), 1);
}

TEST_F(RunLogKeepingTest, ReadsThatReportNoRunKeepNothing) {
    SimCurrentController& esc = rig.attachCurrentController();
    // A default-constructed RunFigures holds the values that mean no run; copying its four fields
    // into the controller makes every read report none.
    RunFigures cleared;
    esc.settings().minBatteryVoltage = cleared.minBatteryVoltage;
    esc.settings().maxEscTemperature = cleared.maxEscTemperature;
    esc.settings().maxMotorTemperature = cleared.maxMotorTemperature;
    esc.settings().maxMotorRpm = cleared.maxMotorRpm;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_TRUE(rig.session.runLog().entries().empty());
    // With nothing to keep, the file is never created.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RunLogKeepingTest, AFirstGenerationControllerHasNoRunLog) {
    // A first-generation controller of subtype 11 that replies with kV1Subtype11ReplyLength bytes.
    rig.attachV1Controller(11, kV1Subtype11ReplyLength);
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(rig.state.connection.deviceKind, DeviceKind::V1);
    EXPECT_TRUE(rig.session.runLog().entries().empty());
}

TEST(RunLogKeeping, AHistoryThatCannotBeWrittenLeavesTheReadAlone) {
    TempFolder temp;
    // A plain file named "tunerhub" sits where the run-log folder would go, so neither that folder
    // nor the csv inside it can be created.
    const std::filesystem::path blocker = temp.write("tunerhub", "a file where the folder belongs");
    EngineRig rig;
    // Unlike the fixture, no clock is passed here.
    rig.session.keepRunLogIn(blocker / "run-log.csv");
    rig.startUp();
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_TRUE(rig.host.lastResult(Operation::Read)->done);
    EXPECT_TRUE(rig.session.runLog().entries().empty());
    ASSERT_FALSE(rig.session.runLog().warnings().empty());
    // The failure shows only as a warning containing "not kept"; the read itself still ends done.
    EXPECT_NE(rig.session.runLog().warnings().back().find("not kept"), std::string::npos);
}

TEST(RunLogKeeping, TheHistoryIsThereBeforeAnyController) {
    TempFolder temp;
    const std::filesystem::path file = temp.path() / "run-log.csv";
    {
        // This rig connects, reads, keeps one run, and is destroyed at the end of the scope before
        // the second rig opens the same file.
        EngineRig first;
        first.session.keepRunLogIn(file);
        first.startUp();
        first.attachCurrentController();
        ASSERT_TRUE(first.connectAndRead());
    }
    EngineRig offline;
    offline.session.keepRunLogIn(file);
    // keepRunLogIn alone loads the kept runs, with no startUp and no controller.
    EXPECT_EQ(offline.session.runLog().entries().size(), 1u);
}

} // namespace
} // namespace tunerhub

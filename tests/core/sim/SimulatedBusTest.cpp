/*
 * Checks the simulated bus and adaptor at report level. It covers enumeration and opening only
 * while the adaptor is plugged in, and the connect handshake with its latency. It also covers plug
 * and unplug events and the dead handles they leave, how answers are cut into input reports, and
 * how data reports are unpacked by their count byte. The manual clock in the harness decides which
 * input reports are due. Most cases attach a current controller, so that 0xD4 has a known one-byte
 * answer of 0x2A.
 */
#include "SimHarness.h"

#include "core/sim/SimCurrentController.h"
#include "core/wire/VersionText.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

namespace tunerhub::simtest {
namespace {

TEST(SimulatedBus, ListsAndOpensTheAdaptorOnlyWhilePluggedIn) {
    SimHarness h;
    // Before plug() the bus lists nothing and open refuses even the adaptor's own path.
    EXPECT_TRUE(h.bus.enumerate(0x10C4, 0x8468).empty());
    EXPECT_EQ(h.bus.open(h.bus.path()), nullptr);

    h.bus.plug();
    const auto devices = h.bus.enumerate(0x10C4, 0x8468);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].path, "sim:adaptor-0");
    EXPECT_EQ(devices[0].vendorId, 0x10C4);
    EXPECT_EQ(devices[0].productId, 0x8468);
    // Another vendor's or product's devices are not the adaptor.
    EXPECT_TRUE(h.bus.enumerate(0x10C4, 0x8469).empty());
    EXPECT_TRUE(h.bus.enumerate(0x10C5, 0x8468).empty());

    // Only the exact listed path opens; a different index is refused.
    EXPECT_EQ(h.bus.open("sim:adaptor-1"), nullptr);
    const auto connection = h.bus.open(devices[0].path);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->path(), "sim:adaptor-0");
    // 64 is the default report length; setReportLength changes it further down.
    EXPECT_EQ(connection->outputReportLength(), 64u);
}

TEST(SimulatedBus, ConnectReportBringsTheVersionMessageAfterTheLatency) {
    SimHarness h;
    h.bus.plug();
    h.connection = h.bus.open(h.bus.path());
    std::vector<std::uint8_t> connect(64, 0x00);
    connect[0] = 0xFD;
    std::copy_n("CONN", 4, connect.begin() + 1);
    // The connect report is sent by hand here, so the latency can be stepped through instead of
    // using openAdaptor's single 100 ms tick.
    ASSERT_TRUE(h.connection->writeControlReport(connect));

    // The default latency is 5 ms: nothing is due at 0 ms or at 4 ms, and the version arrives at 5
    // ms.
    EXPECT_TRUE(h.receive().empty()) << "nothing is instant";
    h.tick(4);
    EXPECT_TRUE(h.receive().empty());
    h.tick(1);
    const Bytes version = h.receive();
    // The version message is 8 bytes starting with 0xD7, the smallest size adaptorVersionText
    // accepts.
    ASSERT_EQ(version.size(), 8u);
    EXPECT_EQ(version[0], 0xD7);
    EXPECT_EQ(adaptorVersionText(version), "V2.05_18031");
}

TEST(SimulatedBus, OtherControlReportsGetNoAnswer) {
    SimHarness h;
    h.bus.plug();
    h.connection = h.bus.open(h.bus.path());
    std::vector<std::uint8_t> report(64, 0x00);
    report[0] = 0xFD;
    std::copy_n("CONX", 4, report.begin() + 1);
    EXPECT_TRUE(h.connection->writeControlReport(report));
    h.tick();
    EXPECT_TRUE(h.receive().empty());
    // A control report whose text is not CONN is not logged as a connect, and no version message
    // follows.
    EXPECT_TRUE(h.adaptor().log().connects.empty());
}

TEST(SimulatedBus, UnplugFailsTheOpenHandleForGoodAndTellsTheListener) {
    SimHarness h;
    std::vector<std::pair<SimulatedBus::Change, std::string>> changes;
    // Starts at 99 so that the check further down shows whether the Removed callback ran at all.
    std::size_t listedDuringRemoval = 99;
    h.bus.setChangeCallback([&](SimulatedBus::Change change, const std::string& path) {
        changes.emplace_back(change, path);
        if (change == SimulatedBus::Change::Removed)
            listedDuringRemoval = h.bus.enumerate(0x10C4, 0x8468).size();
    });
    // Without an attached controller, the connect would still bring the version, but 0xD4 would
    // get no answer.
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    ASSERT_FALSE(h.openAdaptor().empty());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, SimulatedBus::Change::Arrived);
    EXPECT_EQ(changes[0].second, "sim:adaptor-0");

    // An answer on its way is lost with the plug.
    h.send({0xD4});
    // unplug() calls the listener before it returns, so the change count can be checked right
    // away.
    h.bus.unplug();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].first, SimulatedBus::Change::Removed);
    EXPECT_EQ(changes[1].second, "sim:adaptor-0");
    EXPECT_EQ(listedDuringRemoval, 0u) << "the listener sees the bus without the adaptor";
    EXPECT_TRUE(h.bus.enumerate(0x10C4, 0x8468).empty());

    h.tick();
    std::vector<std::uint8_t> buffer(64);
    // A read on a handle from before the unplug returns -1, not 0, even once the queued answer
    // would have been due.
    EXPECT_EQ(h.connection->readReport(buffer, 0), -1);
    EXPECT_FALSE(h.send({0xD4}));
    std::vector<std::uint8_t> connect(64, 0x00);
    connect[0] = 0xFD;
    std::copy_n("CONN", 4, connect.begin() + 1);
    EXPECT_FALSE(h.connection->writeControlReport(connect));

    // Plugged in again it is a new device: the old handle stays dead, a new one works.
    h.bus.plug();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].first, SimulatedBus::Change::Arrived);
    // The re-plugged adaptor is a new device, so the handle from before the unplug stays failed.
    EXPECT_EQ(h.connection->readReport(buffer, 0), -1);
    EXPECT_FALSE(h.send({0xD4}));
    auto fresh = h.bus.open(h.bus.path());
    ASSERT_NE(fresh, nullptr);
    h.connection = std::move(fresh);
    // A fresh handle on the re-plugged adaptor works without a new connect report.
    EXPECT_EQ(h.ask({0xD4}), Bytes{0x2A});
}

// A second plug or unplug in a row does not change the state, so it does not call the listener.
TEST(SimulatedBus, PlugAndUnplugTwiceReportOnce) {
    SimHarness h;
    int calls = 0;
    h.bus.setChangeCallback([&](SimulatedBus::Change, const std::string&) { ++calls; });
    h.bus.plug();
    h.bus.plug();
    EXPECT_EQ(calls, 1);
    h.bus.unplug();
    h.bus.unplug();
    EXPECT_EQ(calls, 2);
}

TEST(SimulatedBus, AnswersAreCutIntoFullLengthReportsOfAtMost59Bytes) {
    struct Case {
        std::size_t reportLength;
        std::vector<std::size_t> counts; // payload bytes per input report of the 123-byte curve reply
    };
    // A report carries its length minus 2 payload bytes, at most 59. For 64 and 61 bytes that
    // gives 59+59+5 = 123; for 32 bytes, 30·4+3 = 123.
    const Case cases[] = {
        {64, {59, 59, 5}}, {61, {59, 59, 5}}, {32, {30, 30, 30, 30, 3}}, // a short report carries what fits
    };
    for (const Case& c : cases) {
        SimHarness h;
        // Set before openAdaptor so that the connection's report length already follows it.
        h.adaptor().setReportLength(c.reportLength);
        h.adaptor().attach(std::make_unique<SimCurrentController>());
        h.openAdaptor();
        h.send({0xD9});
        h.tick();
        const auto reports = h.receiveReports();
        ASSERT_EQ(reports.size(), c.counts.size()) << c.reportLength;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].size(), c.reportLength);
            EXPECT_EQ(reports[i][1], c.counts[i]) << "report " << i << " of length " << c.reportLength;
            // Bytes behind the payload are padding.
            for (std::size_t k = 2 + c.counts[i]; k < reports[i].size(); ++k)
                EXPECT_EQ(reports[i][k], 0x00);
        }
    }
}

TEST(SimulatedBus, ReadsReturnOnlyReportsWhoseTimeHasCome) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    // Raised after openAdaptor, so the connect handshake still ran with the default latency.
    h.adaptor().setLatencyMs(30);
    h.send({0xD4});
    h.tick(29);
    EXPECT_TRUE(h.receive().empty());
    h.tick(1);
    EXPECT_EQ(h.receive(), Bytes{0x2A});
    // Reads take reports out of the queue, so the same answer never comes back twice.
    EXPECT_TRUE(h.receive().empty()) << "a report is read once";
}

TEST(SimulatedBus, OpeningAgainDropsInputThatWasNotRead) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    h.send({0xD4});
    h.tick();
    // The answer was due but unread; opening again drops it. openCount counts both opens,
    // including the one in openAdaptor.
    h.connection = h.bus.open(h.bus.path());
    EXPECT_TRUE(h.receive().empty());
    EXPECT_EQ(h.bus.openCount(), 2);
}

TEST(SimulatedBus, DataReportsAreUnpackedByTheirCountByte) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    struct Case {
        std::uint8_t id;
        std::uint8_t count;
        Bytes expectedPayload; // nothing logged when empty
    };
    // The report carries 0xD4 then 62 bytes of 0x55 (0x55 means nothing to the controller).
    const Case cases[] = {
        {0x02, 1, {0xD4}}, {0x02, 0, {}}, {0x03, 1, {}}, // not a data report: nothing reaches the device
    };
    for (const Case& c : cases) {
        h.adaptor().log().clear();
        // The filler 0x55 bytes would reach the controller if the count byte were ignored.
        std::vector<std::uint8_t> report(64, 0x55);
        report[0] = c.id;
        report[1] = c.count;
        report[2] = 0xD4;
        EXPECT_TRUE(h.connection->writeReport(report, 1000));
        h.tick();
        const Bytes answer = h.receive();
        // A count of 0 or a report id other than 0x02 passes nothing on, so no 0x2A comes back.
        EXPECT_EQ(answer, c.expectedPayload.empty() ? Bytes{} : Bytes{0x2A})
            << int(c.id) << "/" << int(c.count);
        // A data report is logged even when its count is 0, with empty bytes, while a report of
        // another id is not logged at all.
        if (c.id == 0x02) {
            ASSERT_EQ(h.adaptor().log().reports.size(), 1u);
            EXPECT_EQ(h.adaptor().log().reports[0].bytes, c.expectedPayload);
        } else {
            EXPECT_TRUE(h.adaptor().log().reports.empty());
        }
    }
    // A count beyond 59 contributes 59 bytes; a report longer than the adaptor's is refused.
    h.adaptor().log().clear();
    std::vector<std::uint8_t> report(64, 0x55);
    report[0] = 0x02;
    // 200 is more than the 62 bytes behind the header, and the logged payload shows that 59 bytes
    // are taken.
    report[1] = 200;
    EXPECT_TRUE(h.connection->writeReport(report, 1000));
    ASSERT_EQ(h.adaptor().log().reports.size(), 1u);
    EXPECT_EQ(h.adaptor().log().reports[0].bytes.size(), 59u);
    // 65 bytes is one more than the adaptor's 64-byte report, so the write fails.
    EXPECT_FALSE(h.connection->writeReport(std::vector<std::uint8_t>(65, 0x02), 1000));
}

TEST(SimulatedBus, NoDeviceMeansSilenceButTheAdaptorStillAnswers) {
    SimHarness h;
    // The adaptor sends its own version message even with no controller attached.
    EXPECT_EQ(h.openAdaptor().size(), 8u);
    for (std::uint8_t command : {0xD4, 0xD5, 0xD7, 0xD8})
        EXPECT_TRUE(h.ask({command}).empty()) << int(command);
    // All four commands are logged as data reports, even though none gets an answer.
    EXPECT_EQ(h.adaptor().log().reports.size(), 4u);
}

} // namespace
} // namespace tunerhub::simtest

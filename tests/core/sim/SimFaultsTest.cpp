/*
 * Exercises the SimFaults switches on the simulated adaptor. In the table, each case asks once
 * normally, turns a fault on, asks again and compares the two answers, then waits to confirm
 * nothing turns up late, clears the faults and expects the normal answer back. The other checks
 * cover a frame still being applied while its answer is withheld, late replies keeping their
 * order, split replies, the adaptor's own open answer, and swapping devices while connected.
 */
#include "SimHarness.h"

#include "core/model/SettingsModel.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimV1Controller.h"
#include "core/wire/CurveBlock.h"
#include "core/wire/SettingsFrame.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tunerhub::simtest {
namespace {

struct FaultCase {
    std::string name;
    bool v1;
    // apply turns a fault on between the normal ask and the faulted ask.
    std::function<void(SimFaults&)> apply;
    Bytes request;
    // Compares the answer without the fault with the answer with it.
    std::function<void(const Bytes& normal, const Bytes& faulted)> check;
};

void expectNothing(const Bytes& normal, const Bytes& faulted) {
    EXPECT_FALSE(normal.empty());
    EXPECT_TRUE(faulted.empty());
}

TEST(SimFaults, EachSwitchChangesTheAnswer) {
    const auto frame = buildSettingsFrame(factoryDefaults());
    // The settings rows cover both the two-byte pair that starts a send and a full frame, on the
    // current controller and on V1.
    const FaultCase cases[] = {
        {"silent poll", false, [](SimFaults& f) { f.silent = true; }, {0xD4}, expectNothing},
        {"silent V1 settings read", true, [](SimFaults& f) { f.silent = true; }, {0xD8}, expectNothing},
        {"dropped pair ack",
         false,
         [](SimFaults& f) { f.dropSettingsAcks = true; },
         {0xA4, 0x02},
         expectNothing},
        {"dropped frame ack", false, [](SimFaults& f) { f.dropSettingsAcks = true; },
         Bytes(frame.begin(), frame.end()), expectNothing},
        {"dropped V1 pair ack",
         true,
         [](SimFaults& f) { f.dropSettingsAcks = true; },
         {0xE2, 0x02},
         expectNothing},
        {"wrong curve checksum",
         false,
         [](SimFaults& f) { f.wrongCurveChecksum = true; },
         {0xDB},
         [](const Bytes& normal, const Bytes& faulted) {
             ASSERT_EQ(faulted.size(), 123u);
             EXPECT_TRUE(decodeCurveBlock(normal).has_value());
             EXPECT_FALSE(decodeCurveBlock(faulted).has_value());
             EXPECT_EQ(faulted[0], 0x80);
             // The marker, the 120 data bytes and the checksum byte q match, so only r can differ.
             EXPECT_TRUE(std::equal(normal.begin(), normal.begin() + 121, faulted.begin()))
                 << "only the checksum differs";
         }},
        {"missing curve marker",
         false,
         [](SimFaults& f) { f.missingCurveMarker = true; },
         {0xDE},
         [](const Bytes& normal, const Bytes& faulted) {
             ASSERT_EQ(faulted.size(), 123u);
             EXPECT_EQ(normal[0], 0x80);
             // Counting over the whole block shows the marker is gone, not merely moved.
             EXPECT_EQ(std::count(faulted.begin(), faulted.end(), 0x80), 0) << "no 0x80 anywhere";
             EXPECT_TRUE(std::equal(normal.begin() + 1, normal.end(), faulted.begin() + 1));
         }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimHarness h;
        // Each case gets a fresh harness, so faults from one row never reach the next.
        if (c.v1)
            h.adaptor().attach(std::make_unique<SimV1Controller>(11, 15));
        else
            h.adaptor().attach(std::make_unique<SimCurrentController>());
        h.openAdaptor();
        const Bytes normal = h.ask(c.request);
        c.apply(h.adaptor().faults());
        const Bytes faulted = h.ask(c.request);
        // Five seconds pass, so an answer that was only delayed would show up in later.
        h.tick(5000);
        const Bytes later = h.receive();
        c.check(normal, Bytes(faulted.begin(), faulted.end()));
        EXPECT_TRUE(later.empty()) << "nothing comes later either";
        // Switched off again, the answer is the normal one.
        h.adaptor().faults() = SimFaults{};
        // A default SimFaults turns every switch off.
        EXPECT_EQ(h.ask(c.request), normal);
    }
}

TEST(SimFaults, SilentOrUnacknowledgingControllerStillTakesTheSettings) {
    EscSettings sent = factoryDefaults();
    sent.punchRate1 = 29;
    sent.turboSlopeOff = 1;
    const auto frame = buildSettingsFrame(sent);
    // Unary plus turns both captureless lambdas into function pointers of one type, so they can
    // share an initializer list.
    for (const auto apply :
         {+[](SimFaults& f) { f.silent = true; }, +[](SimFaults& f) { f.dropSettingsAcks = true; }}) {
        SimHarness h;
        auto& esc = h.adaptor().attach(std::make_unique<SimCurrentController>());
        h.openAdaptor();
        apply(h.adaptor().faults());
        // No answer comes back, but the controller still applies the frame and the log still
        // records it.
        EXPECT_TRUE(h.ask(frame).empty());
        EXPECT_EQ(esc.settings().punchRate1, 29u);
        EXPECT_EQ(esc.settings().turboSlopeOff, 1u);
        ASSERT_FALSE(h.adaptor().log().messages.empty());
        EXPECT_EQ(h.adaptor().log().messages.back().bytes, Bytes(frame.begin(), frame.end()));
    }
}

TEST(SimFaults, LateRepliesComeAfterTheirDelayAndInOrder) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    // At 100 ms the delayed poll answer is not due, since it waits 250 ms.
    h.adaptor().faults().lateMs = 250;
    h.send({0xD4});
    h.tick(100);
    EXPECT_TRUE(h.receive().empty());
    h.adaptor().faults().lateMs = 0;
    // Answers stay in order, so the undelayed version answer queues behind the poll answer.
    h.send({0xD7}); // not late itself, but it cannot overtake the poll answer
    h.tick(100);
    EXPECT_TRUE(h.receive().empty());
    // At 255 ms both arrive together: 1 poll byte plus the 7-byte version makes 8, with the poll
    // answer first.
    h.tick(55);
    const Bytes both = h.receive();
    ASSERT_EQ(both.size(), 8u);
    EXPECT_EQ(both[0], 0x2A);
}

TEST(SimFaults, SplitRepliesComeInTwoParts) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    const Bytes whole = h.ask({0xD8});
    // Answers longer than 20 bytes come as the first 20 bytes now and the rest after 100 ms.
    h.adaptor().faults().splitAfter = 20;
    h.adaptor().faults().splitDelayMs = 100;
    const Bytes first = h.ask({0xD8});
    // One default tick here is enough for the second part to arrive.
    h.tick();
    const Bytes rest = h.receive();
    EXPECT_EQ(first, Bytes(whole.begin(), whole.begin() + 20));
    EXPECT_EQ(rest, Bytes(whole.begin() + 20, whole.end()));
    // An answer no longer than the split point comes whole.
    EXPECT_EQ(h.ask({0xD4}), Bytes{0x2A});
    // The log keeps the answer as the device gave it.
    EXPECT_EQ(h.adaptor().log().replies.back().bytes, Bytes{0x2A});
}

TEST(SimFaults, AdaptorVersionIsNotTheDevicesToWithhold) {
    SimHarness h;
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.adaptor().faults().silent = true;
    h.adaptor().faults().lateMs = 1000;
    // The adaptor answers the open itself with 8 bytes, even with silent and late set. Only the
    // device poll that follows goes unanswered.
    EXPECT_EQ(h.openAdaptor().size(), 8u);
    EXPECT_TRUE(h.ask({0xD4}).empty());
}

TEST(SimFaults, DeviceCanBeSwitchedWhileConnected) {
    SimHarness h;
    h.openAdaptor();
    // With no device attached, a poll gets no answer.
    EXPECT_TRUE(h.ask({0xD4}).empty());
    h.adaptor().attach(std::make_unique<SimCurrentController>());
    EXPECT_EQ(h.ask({0xD5}), Bytes{0x2A});
    h.adaptor().attach(std::make_unique<SimV1Controller>(11, 15));
    EXPECT_EQ(h.ask({0xD4}), Bytes{0x2B});
    h.adaptor().detach();
    EXPECT_TRUE(h.ask({0xD4}).empty());
}

} // namespace
} // namespace tunerhub::simtest

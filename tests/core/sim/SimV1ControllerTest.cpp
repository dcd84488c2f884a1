/*
 * Checks the simulated V1 controller from the program's side of the harness. It covers the poll
 * answer and version text for each subtype, the length and content of the settings reply, the
 * per-pair acknowledgment of a written frame, and a cut-off code the controller does not know.
 * Each case builds a fresh harness and attaches the controller before opening the adaptor. It then
 * asks with command bytes and compares the replies, or the settings the controller stores.
 */
#include "SimHarness.h"

#include "core/sim/SimV1Controller.h"
#include "core/wire/V1Frame.h"
#include "core/wire/VersionText.h"
#include "support/MessageText.h"
#include "support/V1Fixtures.h"

#include <gtest/gtest.h>

namespace tunerhub::simtest {
namespace {

TEST(SimV1Controller, PollAnswerAndVersionFollowTheSubtype) {
    // Subtype 10 answers the poll with 0x26 and subtype 11 with 0x2B, the two bytes the poll
    // classifier reads as V1 subtypes.
    for (const auto& [subtype, answer] : {std::pair{10u, 0x26}, std::pair{11u, 0x2B}}) {
        SimHarness h;
        // The second constructor argument is the length of the settings reply, as the next test
        // shows.
        h.adaptor().attach(std::make_unique<SimV1Controller>(subtype, 14));
        h.openAdaptor();
        EXPECT_EQ(h.ask({0xD4}), Bytes{static_cast<std::uint8_t>(answer)}) << subtype;
        EXPECT_EQ(h.ask({0xD5}), Bytes{static_cast<std::uint8_t>(answer)}) << subtype;
        EXPECT_EQ(controllerVersionText(h.ask({0xD7})), "V1.06_150309") << subtype;
    }
}

TEST(SimV1Controller, SettingsReplyHasItsLengthAndDecodesToTheStoredSettings) {
    struct Case {
        std::uint32_t subtype;
        std::size_t length;
    };
    // Subtype 11 is also tried at length 15, the shortest reply that reaches byte 14 and so holds
    // the BEC value.
    const Case cases[] = {{10, 12}, {10, 14}, {10, 18}, {11, 12}, {11, 14}, {11, 15}, {11, 18}};
    for (const Case& c : cases) {
        SimHarness h;
        auto& esc = h.adaptor().attach(std::make_unique<SimV1Controller>(c.subtype, c.length));
        esc.settings() = distinctV1Settings(c.subtype);
        // Set after the distinct settings so that byte 0 of the reply can be checked against a
        // known code.
        esc.settings().v1CutoffVoltage = 4;
        h.openAdaptor();
        const Bytes reply = h.ask({0xD8});
        ASSERT_EQ(reply.size(), c.length) << c.subtype << "/" << c.length;
        EXPECT_EQ(reply[0], 0x2E) << "cut-off 4 travels as its code";

        V1Settings read;
        read.v1Subtype = c.subtype;
        // Cleared first so that a reply without the BEC byte leaves 0, matching the expected value
        // below.
        read.v1BecVoltage = 0;
        parseV1Settings(reply, read);
        V1Settings expected = esc.settings();
        // Only a BEC controller's reply long enough to hold byte 14 carries the BEC value.
        if (c.subtype != 11 || c.length < 15)
            expected.v1BecVoltage = 0;
        EXPECT_EQ(read, expected) << c.subtype << "/" << c.length;
    }
}

TEST(SimV1Controller, FramePairsAreAcknowledgedOneByOneAndStored) {
    for (std::uint32_t subtype : {10u, 11u}) {
        SimHarness h;
        auto& esc = h.adaptor().attach(std::make_unique<SimV1Controller>(subtype, 14));
        h.openAdaptor();
        V1Settings sent = distinctV1Settings(subtype);
        const auto frame = buildV1Frame(sent);
        // The frame goes out two bytes at a time, and each pair must draw a single 0x01 before the
        // next is sent.
        for (std::size_t pos = 0; pos < frame.size(); pos += 2)
            EXPECT_EQ(h.ask(std::span<const std::uint8_t>(frame).subspan(pos, 2)), Bytes{0x01})
                << subtype << " pair " << pos / 2;
        // A controller without BEC never hears the BEC pair and keeps its value.
        if (subtype == 10)
            sent.v1BecVoltage = 0;
        EXPECT_EQ(esc.settings(), sent) << subtype;

        // 0xE0 draws no reply, and closedSends counts it once.
        EXPECT_TRUE(h.ask({0xE0}).empty());
        EXPECT_EQ(esc.closedSends(), 1);
    }
}

TEST(SimV1Controller, UnknownCutoffCodeLeavesTheCutoffAlone) {
    SimHarness h;
    auto& esc = h.adaptor().attach(std::make_unique<SimV1Controller>(10, 14));
    h.openAdaptor();
    // 0x27 is still acknowledged, but the cut-off keeps its starting value of 2; the known code
    // 0x2F then sets it to 5.
    EXPECT_EQ(h.ask({0xEC, 0x27}), Bytes{0x01});
    EXPECT_EQ(esc.settings().v1CutoffVoltage, 2u);
    EXPECT_EQ(h.ask({0xEC, 0x2F}), Bytes{0x01});
    EXPECT_EQ(esc.settings().v1CutoffVoltage, 5u);
}

} // namespace
} // namespace tunerhub::simtest

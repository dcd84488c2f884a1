/*
 * Drives a SimCurrentController through a SimHarness the way the program does: ask sends bytes and
 * returns what came back, and tick lets time pass. SetUp attaches one controller and opens the
 * adaptor, keeping esc so the checks can read and set the controller's settings and curves
 * directly. The checks cover poll and version answers, the settings block, settings frames, and
 * curve blocks written in three pieces and read back. They also cover checksum handling and a
 * half-received curve write ending after a pause or a reconnect.
 */
#include "SimHarness.h"

#include "core/model/ParameterTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/wire/CurveBlock.h"
#include "core/wire/SettingsFrame.h"
#include "core/wire/VersionText.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

namespace tunerhub::simtest {
namespace {

// Every parameter at a value of its own, so a value landing in the wrong field shows.
EscSettings distinctSettings() {
    // Values start at 3 and rise by one per field in parameterOrder, so a value written to the
    // wrong field breaks equality.
    EscSettings settings;
    std::uint32_t value = 3;
    for (const FieldDescriptor& field : parameterOrder())
        settings.*field.field = value++;
    return settings;
}

// Data byte i of a curve as a block carries it: table, pointX, pointY, 40 entries each.
std::uint8_t simwireByte(const CurveData& curve, std::size_t i) {
    // Indices 0..39 read the table, 40..79 pointX and 80..119 pointY; for example, i = 85 gives
    // pointY[5].
    if (i < 40)
        return curve.table[i];
    return i < 80 ? curve.pointX[i - 40] : curve.pointY[i - 80];
}

class SimCurrentControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // attach takes the unique_ptr and returns a reference to the device, which is kept as esc.
        esc = &h.adaptor().attach(std::make_unique<SimCurrentController>());
        h.openAdaptor();
    }

    // Write command, then the block in the program's three pieces on consecutive ticks.
    // Returns what came back after each of the four sends.
    std::vector<Bytes> writeCurve(std::uint8_t command, const std::array<std::uint8_t, 134>& block) {
        std::vector<Bytes> answers;
        // The pieces of 42, 42 and 50 bytes add up to the 134-byte block. answers[0] belongs to
        // the command byte alone.
        answers.push_back(h.ask({command}));
        const std::span<const std::uint8_t> all(block);
        answers.push_back(h.ask(all.subspan(0, 42)));
        answers.push_back(h.ask(all.subspan(42, 42)));
        answers.push_back(h.ask(all.subspan(84, 50)));
        return answers;
    }

    SimHarness h;
    SimCurrentController* esc = nullptr;
};

TEST_F(SimCurrentControllerTest, AnswersPollsAndVersion) {
    EXPECT_EQ(h.ask({0xD4}), Bytes{0x2A});
    EXPECT_EQ(h.ask({0xD5}), Bytes{0x2A});
    const Bytes version = h.ask({0xD7});
    // The version answer is 7 bytes, which controllerVersionText turns into text.
    EXPECT_EQ(version.size(), 7u);
    EXPECT_EQ(controllerVersionText(version), "V3.18_231021");
}

TEST_F(SimCurrentControllerTest, SettingsBlockDecodesToWhatTheControllerHolds) {
    esc->settings() = distinctSettings();
    esc->settings().minBatteryVoltage = 74;
    esc->settings().maxMotorRpm = 38;
    const Bytes block = h.ask({0xD8});
    // The 31-byte block parses back to exactly the settings the controller holds.
    ASSERT_EQ(block.size(), 31u);
    EscSettings read;
    ASSERT_TRUE(parseSettingsBlock(block, read));
    EXPECT_EQ(read, esc->settings());
}

TEST_F(SimCurrentControllerTest, StartsWithARealisticRunLog) {
    const Bytes block = h.ask({0xD8});
    ASSERT_EQ(block.size(), 31u);
    // Bytes 27..30, the end of the block, carry the starting run log.
    EXPECT_EQ(Bytes(block.begin() + 27, block.end()), (Bytes{74, 62, 71, 38}));
}

TEST_F(SimCurrentControllerTest, SettingsFrameIsStoredByTagAndAcknowledged) {
    const EscSettings before = esc->settings();
    const EscSettings sent = distinctSettings();
    const auto frame = buildSettingsFrame(sent);

    // The first pair alone, as a send starts, then the whole frame.
    EXPECT_EQ(h.ask(std::span<const std::uint8_t>(frame).first(2)), Bytes{0x01});
    // The two-byte start of a frame is already acknowledged and stored, so the controller applies
    // a tag pair as it arrives rather than waiting for the whole frame.
    EXPECT_EQ(esc->settings().runningMode, sent.runningMode);
    EXPECT_EQ(h.ask(frame), Bytes{0x01});

    const auto fields = parameterOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDescriptor& field = fields[i];
        // Fields from kParameterCount on are run-log figures. A settings frame leaves them at
        // their earlier values.
        const bool runLog = i >= kParameterCount;
        EXPECT_EQ(esc->settings().*field.field, runLog ? before.*field.field : sent.*field.field)
            << field.name;
    }
    ASSERT_FALSE(h.adaptor().log().messages.empty());
    // The adaptor logs the whole frame as one message.
    EXPECT_EQ(h.adaptor().log().messages.back().bytes, Bytes(frame.begin(), frame.end()));
}

TEST_F(SimCurrentControllerTest, CurveBlockArrivingInPiecesReachesItsCurve) {
    struct Case {
        std::uint8_t command;
        CurveId curve;
    };
    const Case cases[] = {{0xDF, CurveId::Boost}, {0xDC, CurveId::Brake}, {0xDA, CurveId::Throttle}};
    for (const Case& c : cases) {
        const CurveData sent = bentCurve(10);
        // All three curves are saved first, so a write to one curve can be shown to leave the
        // other two alone.
        std::array<CurveData, 3> before{esc->curve(CurveId::Boost), esc->curve(CurveId::Brake),
                                        esc->curve(CurveId::Throttle)};
        const auto answers = writeCurve(c.command, buildCurveBlock(sent));
        // The command is answered 0x80. The first two pieces get nothing, and only the full 134
        // bytes get 0x01.
        EXPECT_EQ(answers[0], Bytes{0x80});
        EXPECT_TRUE(answers[1].empty()) << "no answer before the whole block is in";
        EXPECT_TRUE(answers[2].empty());
        EXPECT_EQ(answers[3], Bytes{0x01});

        EXPECT_EQ(esc->curve(c.curve), sent) << int(c.command);
        for (CurveId other : {CurveId::Boost, CurveId::Brake, CurveId::Throttle}) {
            if (other != c.curve) {
                // before is filled in the order Boost, Brake, Throttle, and this indexing relies
                // on the CurveId values minus one following that order.
                EXPECT_EQ(esc->curve(other), before[static_cast<std::size_t>(other) - 1]) << int(c.command);
            }
        }
        EXPECT_EQ(h.adaptor().log().messages.back().bytes.size(), 134u) << "the pieces are one message";
        // Restoring the curve gives every case the same starting controller.
        esc->curve(c.curve) = before[static_cast<std::size_t>(c.curve) - 1];
    }
    EXPECT_EQ(esc->rejectedCurveBlocks(), 0);
}

TEST_F(SimCurrentControllerTest, CurveBlockWithAWrongChecksumIsRefused) {
    const CurveData before = esc->curve(CurveId::Brake);
    auto block = buildCurveBlock(bentCurve(10));
    // Byte 121 is r, the low checksum byte. Adding one modulo 100 keeps it a valid remainder but a
    // wrong one, so the block is refused (answer 0x00), the curve is unchanged and the rejected
    // count reaches 1.
    block[121] = static_cast<std::uint8_t>((block[121] + 1) % 100);
    const auto answers = writeCurve(0xDC, block);
    EXPECT_EQ(answers[3], Bytes{0x00});
    EXPECT_EQ(esc->curve(CurveId::Brake), before);
    EXPECT_EQ(esc->rejectedCurveBlocks(), 1);
}

TEST_F(SimCurrentControllerTest, CurveBlockChecksumReadsDataBytesAsSigned) {
    // Blocks built by hand: data bytes, q, r, twelve 0x01.
    struct Case {
        std::size_t index; // one data byte set, the others 0
        std::uint8_t value;
        std::uint8_t q;
        std::uint8_t r;
        bool taken;
    };
    // q * 100 + r must equal the sum of the data bytes read as signed, taken as an unsigned 32-bit
    // value, with q cut to a byte. For 0xFF the sum is -1, giving 42949672 remainder 95, and the
    // low byte of 42949672 is 40. The sum 0 with r = 1 does not match.
    const Case cases[] = {
        {0, 0x00, 0, 0, true},    {5, 99, 0, 99, true},
        {80, 0xFF, 40, 95, true}, // S = -1, read unsigned: 4294967295 = 42949672 * 100 + 95
        {80, 0xFF, 0, 1, false},  // what an unsigned sum of 255 would give
        {0, 0x00, 0, 1, false},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 134> block{};
        block[c.index] = c.value;
        block[120] = c.q;
        block[121] = c.r;
        // Bytes 122..133 are the twelve 0x01 tail.
        std::fill(block.begin() + 122, block.end(), 0x01);
        const auto answers = writeCurve(0xDF, block);
        EXPECT_EQ(answers[3], Bytes{static_cast<std::uint8_t>(c.taken ? 0x01 : 0x00)})
            << c.index << "=" << int(c.value) << " q " << int(c.q) << " r " << int(c.r);
        if (c.taken) {
            // An accepted byte lands at the same position that simwireByte reads.
            EXPECT_EQ(simwireByte(esc->curve(CurveId::Boost), c.index), c.value);
        }
    }
}

TEST_F(SimCurrentControllerTest, CurveReadsDecodeToTheStoredCurvesWithAValidChecksum) {
    esc->curve(CurveId::Brake) = bentCurve(10);
    struct Case {
        std::uint8_t command;
        CurveId curve;
    };
    const Case cases[] = {{0xDE, CurveId::Boost}, {0xDB, CurveId::Brake}, {0xD9, CurveId::Throttle}};
    for (const Case& c : cases) {
        const Bytes block = h.ask({c.command});
        // A read answer is 123 bytes: the 0x80 marker, 120 data bytes and the two checksum bytes.
        // That is shorter than the 134-byte block written.
        ASSERT_EQ(block.size(), 123u);
        EXPECT_EQ(block[0], 0x80);
        const auto contents = decodeCurveBlock(block);
        ASSERT_TRUE(contents.has_value()) << int(c.command);
        CurveData decoded = esc->curve(c.curve);
        // Filling with 0xEE makes any entry that copyInto leaves unset show up as a mismatch.
        decoded.table.fill(0xEE);
        decoded.pointX.fill(0xEE);
        decoded.pointY.fill(0xEE);
        contents->copyInto(decoded);
        for (std::size_t i = 0; i < 40; ++i) {
            EXPECT_EQ(decoded.table[i], esc->curve(c.curve).table[i]) << int(c.command) << " table " << i;
            EXPECT_EQ(decoded.pointX[i], esc->curve(c.curve).pointX[i]) << int(c.command) << " x " << i;
            EXPECT_EQ(decoded.pointY[i], esc->curve(c.curve).pointY[i]) << int(c.command) << " y " << i;
        }
    }
}

TEST_F(SimCurrentControllerTest, StartsWithStraightCurves) {
    const Bytes block = h.ask({0xD9});
    ASSERT_EQ(block.size(), 123u);
    // Sampled at x = 2, 5, 7, 10, ..., 97, 100.
    const Bytes firstSamples(block.begin() + 1, block.begin() + 5);
    // The table starts right after the marker, so block[1..4] are its first four samples.
    EXPECT_EQ(firstSamples, (Bytes{2, 5, 7, 10}));
    // block[40] is table[39], the last sample.
    EXPECT_EQ(block[40], 100);
    // block[41..42] and block[81..82] are the first two pointX and pointY entries. (0,0) and
    // (100,100) make a straight line.
    EXPECT_EQ((Bytes{block[41], block[42], block[81], block[82]}), (Bytes{0, 100, 0, 100}));
}

TEST_F(SimCurrentControllerTest, AnAbandonedCurveWriteDoesNotSwallowLaterCommands) {
    EXPECT_EQ(h.ask({0xDA}), Bytes{0x80});
    const auto block = buildCurveBlock(bentCurve(10));
    h.ask(std::span<const std::uint8_t>(block).first(42));
    // Once 2000 ms pass, the half-written block is dropped. The next poll is answered instead of
    // being taken as curve data, and the throttle curve matches a fresh controller's.
    h.tick(2000);
    EXPECT_EQ(h.ask({0xD5}), Bytes{0x2A});
    EXPECT_EQ(esc->curve(CurveId::Throttle), SimCurrentController().curve(CurveId::Throttle));
}

TEST_F(SimCurrentControllerTest, ReconnectEndsAHalfReceivedCurveBlock) {
    EXPECT_EQ(h.ask({0xDA}), Bytes{0x80});
    const auto block = buildCurveBlock(bentCurve(10));
    h.ask(std::span<const std::uint8_t>(block).first(42));
    // Reopening the adaptor also ends the partial block.
    h.openAdaptor();
    EXPECT_EQ(h.ask({0xD4}), Bytes{0x2A});
}

} // namespace
} // namespace tunerhub::simtest

/*
 * Checks the settings frame built from EscSettings and the block read back into it. The frame is a
 * run of tag/value byte pairs in parameterOrder, closed by a fixed end pair. parseSettingsBlock
 * copies block byte i into the i-th field of that order and refuses a block shorter than 31 bytes
 * without touching the settings.
 */
#include "core/wire/SettingsFrame.h"
#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SettingsFrame, DefaultsGoOutBehindTheirTags) {
    const auto frame = buildSettingsFrame(factoryDefaults());
    // The first twelve bytes are the first six tag/value pairs, and the last four are the final
    // two, ending with the end tag.
    const Bytes head(frame.begin(), frame.begin() + 12);
    const Bytes tail(frame.end() - 4, frame.end());
    EXPECT_EQ(head, (Bytes{0xA4, 0x00, 0xE8, 0x00, 0xEC, 0x01, 0xEF, 0x01, 0xE7, 0x01, 0xEA, 0x31}));
    EXPECT_EQ(tail, (Bytes{0xA5, 0x03, 0xAF, 0x01}));
}

TEST(SettingsFrame, EveryParameterLandsBehindItsOwnTagAndTheRunLogStaysHome) {
    // Distinct values show a parameter sent under a neighbour's tag or one left out.
    EscSettings settings;
    const auto fields = parameterOrder();
    for (std::size_t i = 0; i < fields.size(); ++i)
        settings.*fields[i].field = 0x40 + static_cast<std::uint32_t>(i);

    const auto frame = buildSettingsFrame(settings);
    const Bytes tags{0xA4, 0xE8, 0xEC, 0xEF, 0xE7, 0xEA, 0xE6, 0xEB, 0xE9, 0xE4, 0xE3, 0xED, 0xEE, 0xA6,
                     0xA7, 0xE1, 0xE5, 0xA3, 0xA8, 0xA9, 0xAA, 0xA1, 0xAB, 0xA2, 0xAC, 0xAD, 0xA5, 0xAF};
    Bytes expected;
    // The bound stops one tag short: 27 pairs carry field values, and the last tag goes out with a
    // fixed 1 instead of any field's value.
    for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
        expected.push_back(tags[i]);
        expected.push_back(static_cast<std::uint8_t>(0x40 + i));
    }
    expected.push_back(0xAF);
    expected.push_back(0x01);
    // Comparing the whole frame also fixes its length at 56 bytes, which is 28 pairs.
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), expected);
}

TEST(SettingsFrame, SendsTheLowByteWithoutClamping) {
    struct Case {
        std::uint32_t value;
        std::uint8_t sent;
    };
    // 0x1FF becomes 0xFF and 0x100 becomes 0x00, so values wrap to their low byte rather than
    // being held at 255.
    for (const Case& c : {Case{200, 200}, Case{0x1FF, 0xFF}, Case{0x100, 0x00}, Case{0xFFFFFFFF, 0xFF}}) {
        EscSettings settings = factoryDefaults();
        settings.boostTiming = c.value; // No. 17: pair 17, value byte 33
        EXPECT_EQ(buildSettingsFrame(settings)[33], c.sent) << c.value;
    }
}

TEST(SettingsBlock, FillsAllThirtyOneFieldsInParameterOrder) {
    Bytes block;
    for (std::uint8_t i = 0; i < 31; ++i)
        block.push_back(static_cast<std::uint8_t>(0xC0 + i));
    EscSettings settings = factoryDefaults();
    // The profile fields start at 7, so their still being 7 afterwards shows the block never
    // writes them.
    settings.profile = 7;
    settings.appliedProfile = 7;
    ASSERT_TRUE(parseSettingsBlock(block, settings));

    EXPECT_EQ(settings.runningMode, 0xC0u);
    EXPECT_EQ(settings.throttleCurve, 0xC8u);
    EXPECT_EQ(settings.boostTiming, 0xD0u);
    EXPECT_EQ(settings.turboSlopeOff, 0xDAu);
    EXPECT_EQ(settings.minBatteryVoltage, 0xDBu);
    EXPECT_EQ(settings.maxMotorRpm, 0xDEu);
    EXPECT_EQ(settings.profile, 7u);
    EXPECT_EQ(settings.appliedProfile, 7u);

    // What came in goes out again in the same places (the frame skips the run log).
    const auto frame = buildSettingsFrame(settings);
    // Parameter i + 1's value sits at frame index 2i + 1. For i = 16 that is frame[33], which must
    // equal block[16], 0xD0.
    for (std::size_t i = 0; i < 27; ++i)
        EXPECT_EQ(frame[2 * i + 1], block[i]) << "parameter " << i + 1;
}

TEST(SettingsBlock, StoresOutOfRangeValuesAsTheyCome) {
    Bytes block(31, 0);
    block[16] = 200; // boostTiming
    EscSettings settings;
    ASSERT_TRUE(parseSettingsBlock(block, settings));
    EXPECT_EQ(settings.boostTiming, 200u);
}

TEST(SettingsBlock, ShortBlockChangesNothing) {
    for (std::size_t size : {0u, 1u, 30u}) {
        const Bytes block(size, 0x55);
        EscSettings settings = factoryDefaults();
        EXPECT_FALSE(parseSettingsBlock(block, settings)) << size;
        EXPECT_EQ(settings, factoryDefaults()) << size;
    }
    // Extra bytes after the block are ignored.
    Bytes longer(40, 0x02);
    EscSettings settings;
    EXPECT_TRUE(parseSettingsBlock(longer, settings));
    // Byte 30 of the 40 still lands in the last field, so the 2 shows that the first 31 bytes were
    // used.
    EXPECT_EQ(settings.maxMotorRpm, 2u);
}

} // namespace
} // namespace tunerhub

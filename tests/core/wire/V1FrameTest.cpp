/*
 * Checks how first-generation settings go out as a frame and come back from a reply. buildV1Frame
 * writes tag/value pairs, adds four copies of the BEC pair for subtype 11, and ends with a cut-off
 * pair whose value is a code looked up from v1CutoffVoltage. parseV1Settings reads fields from
 * fixed reply positions and maps byte 0's code back to an index. It leaves a field unchanged when
 * its byte lies past the reply's end or its code is unknown.
 */
#include "core/wire/V1Frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values 1 to 9 all differ, so a field sent under another field's tag shows up. Cut-off 3 gives
// the code 0x2C in the last pair.
V1Settings distinctSettings(std::uint32_t subtype) {
    V1Settings v1;
    v1.v1RunningMode = 1;
    v1.v1BrakePercent = 2;
    v1.v1DragBrake = 3;
    v1.v1MotorTiming = 4;
    v1.v1InitialAcceleration = 5;
    v1.v1ThrottleLimit = 6;
    v1.v1ReversePercent = 7;
    v1.v1NeutralRange = 8;
    v1.v1MotorRotation = 9;
    v1.v1CutoffVoltage = 3;
    v1.v1BecVoltage = 0x0B;
    v1.v1Subtype = subtype;
    return v1;
}

TEST(V1Frame, ExactBytesBySubtype) {
    struct Case {
        std::uint32_t subtype;
        Bytes frame;
    };
    // Subtype 10 makes ten pairs, 20 bytes. Subtype 11 inserts the BEC value 0x0B four times under
    // one tag before the cut-off pair, 28 bytes in all.
    const std::vector<Case> cases{
        {10, {0xE2, 1, 0xE3, 2, 0xE4, 3, 0xE5, 4, 0xE6, 5, 0xE7, 6, 0xE8, 7, 0xEA, 8, 0xEB, 9, 0xEC, 0x2C}},
        {11, {0xE2, 1, 0xE3, 2, 0xE4, 3,    0xE5, 4,    0xE6, 5,    0xE7, 6,    0xE8, 7,
              0xEA, 8, 0xEB, 9, 0xA1, 0x0B, 0xA1, 0x0B, 0xA1, 0x0B, 0xA1, 0x0B, 0xEC, 0x2C}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildV1Frame(distinctSettings(c.subtype)), c.frame) << c.subtype;
}

TEST(V1Frame, CutoffCodes) {
    struct Case {
        std::uint32_t cutoff;
        std::uint8_t code;
    };
    // Outside the list's six entries the controller's default 3.0 V/cell goes out, never "no cut-off".
    const std::vector<Case> cases{{0, 0x26}, {1, 0x28}, {2, 0x2A},   {3, 0x2C},     {4, 0x2E},
                                  {5, 0x2F}, {6, 0x2A}, {255, 0x2A}, {0x100, 0x2A}, {0xFFFFFFFF, 0x2A}};
    // Indices 0 to 5 give rising codes. Index 6 and anything larger send 0x2A, the code of index
    // 2; this includes 0x100, whose low byte would be 0.
    for (const Case& c : cases) {
        V1Settings v1 = distinctSettings(10);
        v1.v1CutoffVoltage = c.cutoff;
        const Bytes frame = buildV1Frame(v1);
        ASSERT_EQ(frame.size(), 20u);
        EXPECT_EQ(frame[18], 0xEC);
        EXPECT_EQ(frame[19], c.code) << c.cutoff;
    }
}

TEST(V1Frame, ValuesGoOutAsTheirLowByte) {
    V1Settings v1 = distinctSettings(11);
    v1.v1RunningMode = 0x102;
    v1.v1BecVoltage = 0x1FF;
    const Bytes frame = buildV1Frame(v1);
    // Bytes 19 and 25 are the first and last of the four BEC value bytes, and both keep only the
    // low byte 0xFF.
    EXPECT_EQ(frame[1], 0x02);
    EXPECT_EQ(frame[19], 0xFF);
    EXPECT_EQ(frame[25], 0xFF);
}

// A reply of `size` bytes: cut-off code 0x2E in byte 0, byte i = 0x30 + i elsewhere.
Bytes reply(std::size_t size, std::uint8_t cutoffCode = 0x2E) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(0x30 + i);
    if (size > 0)
        bytes[0] = cutoffCode;
    return bytes;
}

TEST(V1Reply, ReplyFillsTheFieldsFromTheirBytes) {
    struct Case {
        const char* what;
        std::size_t size;
        std::uint32_t subtype;
        std::uint32_t becAfter; // 0x77 before
    };
    // Bytes 1 and 9 are never read: running mode comes from byte 2 and neutral range from byte 10.
    // BEC comes from byte 14, so only a subtype-11 reply of at least 15 bytes changes it from 0x77
    // to 0x3E.
    const std::vector<Case> cases{
        {"12 bytes, subtype 10", 12, 10, 0x77},
        {"14 bytes, subtype 11: no byte 14", 14, 11, 0x77},
        {"15 bytes, subtype 10: BEC not read", 15, 10, 0x77},
        {"15 bytes, subtype 11", 15, 11, 0x3E},
        {"18 bytes, subtype 11", 18, 11, 0x3E},
    };
    for (const Case& c : cases) {
        V1Settings v1;
        v1.v1Subtype = c.subtype;
        v1.v1BecVoltage = 0x77;
        parseV1Settings(reply(c.size), v1);

        V1Settings expected;
        expected.v1CutoffVoltage = 4; // 0x2E
        expected.v1RunningMode = 0x32;
        expected.v1BrakePercent = 0x33;
        expected.v1DragBrake = 0x34;
        expected.v1MotorTiming = 0x35;
        expected.v1InitialAcceleration = 0x36;
        expected.v1ThrottleLimit = 0x37;
        expected.v1ReversePercent = 0x38;
        expected.v1NeutralRange = 0x3A;
        expected.v1MotorRotation = 0x3B;
        expected.v1BecVoltage = c.becAfter;
        expected.v1Subtype = c.subtype;
        EXPECT_EQ(v1, expected) << c.what;
    }
}

TEST(V1Reply, CutoffCodeMapping) {
    struct Case {
        std::uint8_t code;
        std::uint32_t cutoffAfter; // 1 before
    };
    // The six known codes map to 0 through 5. The codes 0x27, 0x2D, 0x00 and 0xFF are unknown and
    // leave the earlier 1 in place.
    const std::vector<Case> cases{{0x26, 0}, {0x28, 1}, {0x2A, 2}, {0x2C, 3}, {0x2E, 4},
                                  {0x2F, 5}, {0x27, 1}, {0x2D, 1}, {0x00, 1}, {0xFF, 1}};
    for (const Case& c : cases) {
        V1Settings v1;
        v1.v1CutoffVoltage = 1;
        parseV1Settings(reply(12, c.code), v1);
        EXPECT_EQ(v1.v1CutoffVoltage, c.cutoffAfter) << int{c.code};
    }
}

TEST(V1Reply, ShortReplyKeepsWhatItLacks) {
    V1Settings v1;
    v1.v1Subtype = 11;
    v1.v1NeutralRange = 0x66;
    v1.v1MotorRotation = 0x66;
    v1.v1BecVoltage = 0x66;
    parseV1Settings(reply(11), v1); // no byte 11
    EXPECT_EQ(v1.v1ReversePercent, 0x38u);
    EXPECT_EQ(v1.v1NeutralRange, 0x3Au);
    // Rotation comes from byte 11, one past the end of an 11-byte reply, so it and BEC keep 0x66.
    // Neutral range, from byte 10, is overwritten.
    EXPECT_EQ(v1.v1MotorRotation, 0x66u);
    EXPECT_EQ(v1.v1BecVoltage, 0x66u);

    V1Settings untouched;
    V1Settings v1Empty = untouched;
    // An empty reply has no byte 0 either, so even the cut-off stays as it was.
    parseV1Settings({}, v1Empty);
    EXPECT_EQ(v1Empty, untouched);
}

} // namespace
} // namespace tunerhub

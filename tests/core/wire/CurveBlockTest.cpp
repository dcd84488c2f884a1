/*
 * Checks the 120-byte curve block: its two check bytes, the layout of a block as sent, and when a
 * block read back from the controller is accepted. The check is a signed byte sum S, sent as q =
 * S/100 and r = S%100. The tests pin down how negative sums and sums of 12800 or more behave. A
 * block built for sending, with the marker put in front and the padding taken off, must decode to
 * the same curve, and any change to a data or check byte must spoil it.
 */
#include "core/wire/CurveBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 120 data bytes: `count` copies of `value`, then `rest` copies of `tail`, then zeros.
std::array<std::uint8_t, 120> data(std::uint8_t value, std::size_t count = 120, std::uint8_t tail = 0,
                                   std::size_t rest = 0) {
    std::array<std::uint8_t, 120> bytes{};
    std::fill_n(bytes.begin(), count, value);
    // count plus rest must not go past 120, or the fill runs beyond the array.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(count), rest, tail);
    return bytes;
}

// A received block as the controller sends it: marker, data, q, r.
Bytes received(const std::array<std::uint8_t, 120>& payload, std::uint8_t q, std::uint8_t r,
               std::uint8_t marker = 0x80) {
    // The result is 123 bytes, the size of the controller's curve reply: marker at index 0, data
    // at 1 to 120, q at 121, r at 122.
    Bytes block{marker};
    block.insert(block.end(), payload.begin(), payload.end());
    block.push_back(q);
    block.push_back(r);
    return block;
}

// Fills the first 40 entries of each array, with sums of 1680 for the table, 235 for pointX and
// 275 for pointY.
CurveData sampleCurveData() {
    CurveData curve;
    for (std::size_t i = 0; i < 40; ++i)
        curve.table[i] = static_cast<std::uint8_t>(2 * i + 3);
    const Bytes xs{0, 20, 45, 70, 100};
    const Bytes ys{0, 35, 50, 90, 100};
    std::copy(xs.begin(), xs.end(), curve.pointX.begin());
    std::copy(ys.begin(), ys.end(), curve.pointY.begin());
    // Beyond the 40 entries a block carries: must neither be sent nor overwritten.
    curve.table[40] = 0xEE;
    curve.pointX[40] = 0xEE;
    curve.pointY[99] = 0xEE;
    return curve;
}

// Each byte counts as signed. For example, all 0xFF gives S = −120, read as a 32-bit unsigned
// value 4294967176: r = 76, and q = 42949671 kept to its low byte, 39.
TEST(CurveChecksum, SignedSumReadUnsigned) {
    struct Case {
        const char* what;
        std::array<std::uint8_t, 120> bytes;
        CurveChecksum expected;
    };
    const std::vector<Case> cases{
        {"all zero", data(0), {0, 0}},
        {"all one", data(1), {1, 20}},
        {"all 100", data(100), {120, 0}},
        {"one 127", data(127, 1), {1, 27}},
        {"sum 12799", data(127, 100, 99, 1), {127, 99}},
        {"sum 12800", data(127, 100, 100, 1), {128, 0}},
        // Bytes above 127 count negative; the negative sum is then read as a large unsigned one.
        {"all 0xFF", data(0xFF), {39, 76}},
        {"all 0x80", data(0x80), {143, 36}},
        {"0xFF cancels 1", data(0xFF, 60, 1, 60), {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(curveChecksum(c.bytes), c.expected) << c.what;
}

// The block is 134 bytes: 40 bytes each of table, pointX and pointY, then q and r, then 12 padding
// bytes of 0x01.
TEST(CurveBlock, SentBlockLayout) {
    const CurveData curve = sampleCurveData();
    const auto block = buildCurveBlock(curve);

    Bytes expected(curve.table.begin(), curve.table.begin() + 40);
    expected.insert(expected.end(), curve.pointX.begin(), curve.pointX.begin() + 40);
    expected.insert(expected.end(), curve.pointY.begin(), curve.pointY.begin() + 40);
    // table 1680, pointX 235, pointY 275: S = 2190.
    expected.push_back(21);
    expected.push_back(90);
    expected.insert(expected.end(), 12, 0x01);
    EXPECT_EQ(Bytes(block.begin(), block.end()), expected);
}

// The marker byte is not checked. Of these cases, each one whose q is 128 or more is refused, even
// when q and r match its sum.
TEST(CurveBlock, ReceivedBlockAcceptance) {
    struct Case {
        const char* what;
        Bytes block;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"all zero, q and r zero", received(data(0), 0, 0), true},
        {"all zero, r one", received(data(0), 0, 1), false},
        {"all zero, q one", received(data(0), 1, 0), false},
        {"all zero, any marker", received(data(0), 0, 0, 0x00), true},
        {"sum 12799", received(data(127, 100, 99, 1), 127, 99), true},
        {"sum 12800 with its true q and r", received(data(127, 100, 100, 1), 128, 0), false},
        {"sum 15240 with its true q and r", received(data(127), 152, 40), false},
        {"negative sum, q and r as read", received(data(0xFF), 39, 76), true},
        {"negative sum, q too large", received(data(0x80), 143, 36), false},
        {"all 100, wrong r", received(data(100), 120, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeCurveBlock(c.block).has_value(), c.accepted) << c.what;
}

// Sums of 12800, 15240 and 13200, each tried with all 65536 pairs of check bytes.
TEST(CurveBlock, SumOf12800OrMoreNeverPasses) {
    // No pair of check bytes lets such a block through.
    for (const auto& payload : {data(127, 100, 100, 1), data(127), data(110)})
        for (int q = 0; q < 256; ++q)
            for (int r = 0; r < 256; ++r)
                ASSERT_FALSE(decodeCurveBlock(
                    received(payload, static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(r))))
                    << q << "," << r;
}

// The reply is 123 bytes, the marker followed by the 120 data bytes and the two check bytes.
TEST(CurveBlock, SentBlockReadsBackAsTheSameCurve) {
    const CurveData curve = sampleCurveData();
    const auto sent = buildCurveBlock(curve);
    // What the controller answers to a read: the marker, then the block without its padding.
    Bytes reply{0x80};
    reply.insert(reply.end(), sent.begin(), sent.end() - 12);

    const auto contents = decodeCurveBlock(reply);
    ASSERT_TRUE(contents);
    CurveData restored;
    // Sentinel fills show that only the first 40 entries of each array are written and the rest
    // are left alone.
    restored.table.fill(0x11);
    restored.pointX.fill(0x22);
    restored.pointY.fill(0x33);
    contents->copyInto(restored);
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(restored.table[i], i < 40 ? curve.table[i] : 0x11) << "table " << i;
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(restored.pointX[i], i < 40 ? curve.pointX[i] : 0x22) << "pointX " << i;
        EXPECT_EQ(restored.pointY[i], i < 40 ? curve.pointY[i] : 0x33) << "pointY " << i;
    }

    // One changed data byte, or a check byte, spoils it.
    for (std::size_t at : {1u, 40u, 41u, 81u, 120u, 121u, 122u}) {
        Bytes spoiled = reply;
        spoiled[at] ^= 0x04;
        EXPECT_FALSE(decodeCurveBlock(spoiled)) << "byte " << at;
    }
}

TEST(CurveBlock, ShortCollectionFailsAndExtraBytesAreIgnored) {
    // data(3) sums to 360, so its check bytes are q 3 and r 60.
    const Bytes good = received(data(3), 3, 60);
    ASSERT_TRUE(decodeCurveBlock(good));
    // Every size below the full 123 bytes is refused, including the one missing only r.
    for (std::size_t size : {0u, 1u, 121u, 122u})
        EXPECT_FALSE(decodeCurveBlock(std::span(good).first(size))) << size;
    Bytes longer = good;
    longer.insert(longer.end(), {0x01, 0x02});
    EXPECT_TRUE(decodeCurveBlock(longer));
}

} // namespace
} // namespace tunerhub

#include "core/engine/CurveBlockReceipt.h"
#include "core/wire/CurveBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A five-point curve with a table that is deliberately not its sampling: what arrives is taken as
// it is.
CurveData incomingCurve() {
    CurveData curve;
    for (std::size_t i = 0; i < 40; ++i)
        curve.table[i] = static_cast<std::uint8_t>(2 * i + 3);
    const Bytes xs{0, 20, 45, 70, 100};
    const Bytes ys{0, 35, 50, 90, 100};
    std::copy(xs.begin(), xs.end(), curve.pointX.begin());
    std::copy(ys.begin(), ys.end(), curve.pointY.begin());
    return curve;
}

Bytes goodReply() {
    // The marker, then the block as it is sent, without its padding.
    const auto sent = buildCurveBlock(incomingCurve());
    Bytes reply(1 + sent.size() - 12, 0x80);
    std::copy(sent.begin(), sent.end() - 12, reply.begin() + 1);
    return reply;
}

Bytes badChecksumReply() {
    Bytes reply = goodReply();
    reply[122] ^= 1;
    return reply;
}

Bytes shortReply() {
    Bytes reply = goodReply();
    reply.pop_back();
    return reply;
}

struct Case {
    const char* what;
    Bytes reply;
    bool good;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

// An older curve of three points with a table of its own, and bytes past the 40 a block carries.
CurveData olderCurve() {
    CurveData curve;
    curve.table.fill(0x44);
    curve.pointX[1] = 50;
    curve.pointY[1] = 10;
    curve.pointX[2] = 100;
    curve.pointY[2] = 100;
    curve.pointX[45] = 0x44;
    return curve;
}

class CurveBlockReceipt : public ::testing::TestWithParam<Case> {};

TEST_P(CurveBlockReceipt, AGoodBlockReplacesTheCurveAndABadOneLeavesTheStraightLine) {
    const Case& c = GetParam();
    const CurveData before = olderCurve();
    CurveData curve = before;

    EXPECT_EQ(takeCurveBlock(curve, c.reply), c.good);

    const CurveData incoming = incomingCurve();
    if (c.good) {
        EXPECT_TRUE(std::equal(curve.table.begin(), curve.table.begin() + 40, incoming.table.begin()));
        EXPECT_TRUE(std::equal(curve.pointX.begin(), curve.pointX.begin() + 40, incoming.pointX.begin()));
        EXPECT_TRUE(std::equal(curve.pointY.begin(), curve.pointY.begin() + 40, incoming.pointY.begin()));
    } else {
        // The received bytes are dropped: the old table and the old third point stay, and the
        // straight line ends at the second point.
        EXPECT_EQ(curve.table, before.table);
        EXPECT_EQ(curve.pointX[2], 100);
        EXPECT_EQ((std::array<int, 4>{curve.pointX[0], curve.pointY[0], curve.pointX[1], curve.pointY[1]}),
                  (std::array<int, 4>{0, 0, 100, 100}));
    }
    // The entries a block does not carry are never touched.
    EXPECT_EQ(curve.pointX[45], 0x44);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveBlockReceipt,
                         ::testing::Values(Case{"good", goodReply(), true},
                                           Case{"bad checksum", badChecksumReply(), false},
                                           Case{"collection one byte short", shortReply(), false},
                                           Case{"nothing collected", Bytes{}, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "case" + std::to_string(info.index);
                         });

} // namespace
} // namespace tunerhub

/*
 * Parameterised test of parseCurveBlock: each case sets one curve's type setting, hands in a reply
 * and checks that curve's data, its type afterwards, the host events and firstReadPending. Good
 * replies come from buildCurveBlock on a known curve, so the expected bytes share the encoder; the
 * bad ones flip a checksum byte, drop the last byte or are empty. A linear type copies the data
 * without reloading the editor, a custom or out-of-range type copies and reloads the points and
 * ends as custom, and a bad reply keeps the old table. The throttle block, read last, also shows
 * the settings, beeps and clears firstReadPending, bad or not.
 */
#include "core/engine/CurveBlockReceipt.h"
#include "core/appstate/AppState.h"
#include "core/wire/CurveBlock.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Events = std::vector<std::string>;

// A five-point custom curve with a table that is deliberately not its sampling, so a reload
// shows in the table.
CurveData incomingCurve() {
    CurveData curve;
    // Table entries 3, 5, ..., 81 (2i+3 for i from 0 to 39) differ from the old 0x44 fill and from
    // a sampling of the points, so both a copy and a reload show.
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
    // The reply is one 0x80 marker byte, then the encoded block less its 12 trailing padding
    // bytes, so its size is 1 + block size - 12; the 0x80 fill past the first byte is overwritten
    // by the copy.
    Bytes reply(1 + sent.size() - 12, 0x80);
    std::copy(sent.begin(), sent.end() - 12, reply.begin() + 1);
    return reply;
}

Bytes badChecksumReply() {
    Bytes reply = goodReply();
    // Flipping the low bit of one byte inside the copied block keeps the length right but makes
    // the checksum wrong.
    reply[122] ^= 1;
    return reply;
}

Bytes shortReply() {
    Bytes reply = goodReply();
    reply.pop_back();
    return reply;
}

// What the stored curve must look like afterwards.
enum class Outcome { Copied, CopiedAndReloaded, Reset };

struct Case {
    const char* what;
    CurveId curve;
    Bytes reply;
    std::uint32_t typeBefore;
    std::uint32_t typeAfter;
    Outcome outcome;
    Events events;
};

// gtest prints a failing case by its description instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class CurveBlockReceipt : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // All three curves start as an older three-point custom curve with a 0x44 table, and
        // pointX[45] is a marker past the 40 entries a block carries; firstReadPending is set so
        // each case shows whether its curve ends the first read.
        for (CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle}) {
            CurveEditorModel& editor = m_app.curve(id);
            editor.initialise();
            // An older custom curve of three points with a table of its own.
            editor.data().table.fill(0x44);
            editor.data().pointX[1] = 50;
            editor.data().pointY[1] = 10;
            editor.data().pointX[2] = 100;
            editor.data().pointY[2] = 100;
            editor.data().pointX[45] = 0x44;
        }
        m_app.connection.firstReadPending = true;
    }

    AppState m_app;
    RecordingHost m_host;
};

TEST_P(CurveBlockReceipt, TakesTheBlockIntoItsCurve) {
    const Case& c = GetParam();
    // curveTypeField yields a pointer to the settings member that holds this curve's type, applied
    // with .* to set it.
    m_app.settings.*curveTypeField(c.curve) = c.typeBefore;
    const CurveData before = m_app.curve(c.curve).data();
    const std::uint32_t pointCountBefore = m_app.curve(c.curve).pointCount();
    // Snapshots the other two curves, compared after parsing to prove that only the named curve
    // changed.
    const auto others = [&] {
        std::vector<CurveData> data;
        for (CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle})
            if (id != c.curve)
                data.push_back(m_app.curve(id).data());
        return data;
    };
    const std::vector<CurveData> othersBefore = others();

    parseCurveBlock(m_app, m_host, c.curve, c.reply);

    const CurveEditorModel& editor = m_app.curve(c.curve);
    const CurveData& after = editor.data();
    const CurveData incoming = incomingCurve();
    EXPECT_EQ(m_app.settings.*curveTypeField(c.curve), c.typeAfter);
    switch (c.outcome) {
    case Outcome::Copied:
        EXPECT_TRUE(std::equal(after.table.begin(), after.table.begin() + 40, incoming.table.begin()));
        EXPECT_TRUE(std::equal(after.pointX.begin(), after.pointX.begin() + 40, incoming.pointX.begin()));
        EXPECT_TRUE(std::equal(after.pointY.begin(), after.pointY.begin() + 40, incoming.pointY.begin()));
        EXPECT_EQ(editor.pointCount(), pointCountBefore) << "the editor must not reload a linear curve";
        break;
    case Outcome::CopiedAndReloaded: {
        EXPECT_TRUE(std::equal(after.pointX.begin(), after.pointX.begin() + 40, incoming.pointX.begin()));
        EXPECT_TRUE(std::equal(after.pointY.begin(), after.pointY.begin() + 40, incoming.pointY.begin()));
        EXPECT_EQ(editor.pointCount(), 5u);
        // The controller's own table stays as it came: sent back unchanged, it is what it held.
        EXPECT_TRUE(std::equal(after.table.begin(), after.table.begin() + 40, incoming.table.begin()))
            << "the reload keeps the received table";
        break;
    }
    case Outcome::Reset:
        // The received bytes are dropped: the old table and the old third point stay.
        EXPECT_EQ(after.table, before.table);
        // The old third point (100,100) stays, and the editor holds at most the three old points
        // between the fixed ends.
        EXPECT_EQ(after.pointX[2], 100);
        EXPECT_EQ(editor.points().front(), (CurvePoint{0, 0}));
        EXPECT_EQ(editor.points().back(), (CurvePoint{100, 100}));
        EXPECT_LE(editor.pointCount(), 3u);
        break;
    }
    // The entries a block does not carry are never touched.
    EXPECT_EQ(after.pointX[45], 0x44);
    EXPECT_EQ(others(), othersBefore) << "another curve changed";

    EXPECT_EQ(m_host.events(), c.events);
    // Only the throttle block, read last, clears firstReadPending, whatever its reply held.
    EXPECT_EQ(m_app.connection.firstReadPending, c.curve == CurveId::Throttle ? 0 : 1);
}

// Every block refreshes the controls; the last one adds the settings display and a beep before
// that.
const Events kRefresh{"refreshControls"};
const Events kLastCurve{"showSettingsOnPages(data)", "beep", "refreshControls"};

// Parameter names are case<index>, as the descriptions contain spaces and commas that gtest does
// not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveBlockReceipt,
    ::testing::Values(
        Case{"boost, linear", CurveId::Boost, goodReply(), 0, 0, Outcome::Copied, kRefresh},
        Case{"boost, custom", CurveId::Boost, goodReply(), 1, 1, Outcome::CopiedAndReloaded, kRefresh},
        Case{"brake, out-of-range type becomes custom", CurveId::Brake, goodReply(), 7, 1,
             Outcome::CopiedAndReloaded, kRefresh},
        Case{"brake, bad checksum", CurveId::Brake, badChecksumReply(), 1, 1, Outcome::Reset, kRefresh},
        Case{"boost, collection one byte short", CurveId::Boost, shortReply(), 0, 0, Outcome::Reset,
             kRefresh},
        Case{"throttle, linear", CurveId::Throttle, goodReply(), 0, 0, Outcome::Copied, kLastCurve},
        Case{"throttle, custom", CurveId::Throttle, goodReply(), 1, 1, Outcome::CopiedAndReloaded,
             kLastCurve},
        Case{"throttle, bad checksum still ends the read", CurveId::Throttle, badChecksumReply(), 5, 5,
             Outcome::Reset, kLastCurve},
        Case{"throttle, nothing collected", CurveId::Throttle, Bytes{}, 0, 0, Outcome::Reset, kLastCurve}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace tunerhub

// Found by the engine's fuzz target: UpData pressed again while an LCD update waits for the box's
// "ok" to its last block. The box's late "ok" then completes the new handshake without a 0xD7,
// so the block offset of the old run stays, and the last block's length is worked out past the
// image's end: the engine reads beyond its image buffer and sends that to the box.

#include "core/engine/TransferEngine.h"
#include "support/EngineScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kAdaptorVersion{0xD7, 1, 0, 2, 0, 19, 7, 3};
const Bytes kOk{0x6F, 0x6B};

class RestartedLcdUpdateTest : public ::testing::Test {
protected:
    ConnectionState& connection() { return m_script.world().state.connection; }
    TransferStep step() { return m_script.world().engine.step(); }

    bool tickUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i)
            m_script.world().scheduler.fireNext();
        return done();
    }

    // Answers every block with "ok" until the engine waits for the "ok" to the last block.
    bool runToLastBlockAnswer() {
        return tickUntil([&] {
            if (step() == TransferStep::BlockAck && m_script.adaptor().input.empty())
                m_script.adaptor().queueData(kOk);
            return step() == TransferStep::ImageEnd;
        });
    }

    // Payloads of the data reports written since report `from`.
    Bytes payloadSince(std::size_t from) const {
        Bytes payload;
        const auto& reports = m_script.adaptor().interruptReports;
        for (std::size_t i = from; i < reports.size(); ++i)
            payload.insert(payload.end(), reports[i].begin() + 2, reports[i].begin() + 2 + reports[i][1]);
        return payload;
    }

    EngineScript m_script;
};

TEST_F(RestartedLcdUpdateTest, ARestartedUpdateSendsTheImageFromItsFirstByte) {
    ASSERT_TRUE(tickUntil([&] { return connection().linkType == LinkType::HidAdaptor; }));
    m_script.adaptor().queueData(kAdaptorVersion);
    ASSERT_TRUE(tickUntil([&] { return connection().adaptorState; }));
    m_script.world().userCommand(EngineOp::LcdBoxMode);
    m_script.world().userCommand(EngineOp::FirmwareUpdate);
    ASSERT_EQ(step(), TransferStep::LcdHandshake);
    m_script.adaptor().queueData(kOk);
    ASSERT_TRUE(runToLastBlockAnswer());

    // The user presses UpData again; the box's "ok" to the last block arrives now.
    m_script.world().userCommand(EngineOp::FirmwareUpdate);
    ASSERT_EQ(step(), TransferStep::LcdHandshake);
    const std::size_t restartedAt = m_script.adaptor().interruptReports.size();
    m_script.adaptor().queueData(kOk);
    ASSERT_TRUE(tickUntil([&] { return step() == TransferStep::BlockAck; }));

    // The image's length, the first block's length, then its first 512 bytes.
    const auto image = m_script.world().engine.image();
    ASSERT_GT(image.size(), 1024u);
    const Bytes sent = payloadSince(restartedAt);
    ASSERT_GE(sent.size(), 4u + 512u);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 512, sent.end() - 512));

    // And the update runs to its end without a block beyond the image.
    ASSERT_TRUE(runToLastBlockAnswer());
    const Bytes all = payloadSince(restartedAt);
    EXPECT_TRUE(std::equal(image.end() - static_cast<std::ptrdiff_t>(image.size() % 512), image.end(),
                           all.end() - static_cast<std::ptrdiff_t>(image.size() % 512)));
}

} // namespace
} // namespace tunerhub

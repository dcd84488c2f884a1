// The LCD programme box may take the adaptor off the bus during its update. The update keeps its
// state, the adaptor is opened again when it returns, and the box's answer resumes the handshake;
// only an adaptor (or a box) that does not come back within the limit ends the update, with the
// cut-off message.

#include "TransferEngineFixture.h"

#include "core/engine/FirmwareRules.h"
#include "support/MessageText.h"

#include <optional>

namespace tunerhub {
namespace {

// How the system tells of the removal: a device notification, or only the calls that fail.
enum class DropNotice { Notification, FailingCalls };

FirmwareImage boxImage() {
    FirmwareImage image{FirmwareKind::Xut, std::vector<std::uint8_t>(2000)};
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(i * 11 + i / 512);
    return image;
}

struct DropOffCase {
    const char* name;
    DropNotice notice;
    std::optional<std::uint64_t> backAfterMs; // nothing: the adaptor stays away
    bool boxAnswersAgain;                     // once the adaptor is back
    FailureReason reason;                     // None: the update completes
    // A cut-off update: from the drop to its end, give or take a second.
    std::uint64_t endsAfterMs = 0;
};

class LcdBoxDropOffTest : public TransferEngineTest, public ::testing::WithParamInterface<DropOffCase> {
protected:
    SimLcdBox& startUpdate() {
        SimLcdBox& box = rig.attachLcdBox();
        EXPECT_TRUE(rig.runUntil([&] { return connection().adaptorState; }, 2000));
        rig.scheduler.advance(1500);
        EXPECT_TRUE(rig.session.enterLcdBoxMode());
        rig.engine.updateFirmware(Operation::UpdateLcdBox, boxImage());
        // Dropped once the box holds two blocks, before the next goes.
        EXPECT_TRUE(rig.runUntil(
            [&] {
                return box.firmware().image().size() >= 1024 &&
                       rig.engine.step() == TransferStep::BlockHeader;
            },
            30000));
        return box;
    }
};

void PrintTo(const DropOffCase& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(LcdBoxDropOffTest, TheUpdateWaitsForItsAdaptorAndResumesOrEndsAtTheLimit) {
    const DropOffCase& c = GetParam();
    SimLcdBox& box = startUpdate();
    const std::uint64_t droppedAt = rig.scheduler.nowMs();
    rig.bus.unplug();
    if (c.notice == DropNotice::Notification)
        rig.engine.deviceChanges().adaptorRemoved(rig.bus.path());

    // Away for a while: the update and the box's mode are kept, the dead handle is closed.
    rig.scheduler.advance(3000);
    EXPECT_EQ(rig.host.endings(Operation::UpdateLcdBox), 0);
    EXPECT_TRUE(rig.engine.operation() == Operation::UpdateLcdBox);
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_TRUE(connection().lcdBoxMode);
    EXPECT_TRUE(connection().lcdUpdateStarted);
    EXPECT_TRUE(rig.host.progress().shown);
    EXPECT_TRUE(rig.host.boxes().empty());

    if (c.backAfterMs) {
        rig.scheduler.advance(*c.backAfterMs - 3000);
        rig.bus.adaptor().faults().silent = !c.boxAnswersAgain;
        rig.bus.plug();
    }
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::UpdateLcdBox) == 1; }, 60000));
    const std::uint64_t endedAfter = rig.scheduler.nowMs() - droppedAt;
    const OperationResult result = *rig.host.lastResult(Operation::UpdateLcdBox);
    EXPECT_EQ(result.done, c.reason == FailureReason::None);
    EXPECT_EQ(result.reason, c.reason);
    if (result.done) {
        // The handshake started over on the box's answer and the whole image went over again.
        EXPECT_EQ(box.firmware().image(), boxImage().bytes);
        EXPECT_TRUE(box.firmware().finished());
        EXPECT_EQ(result.message, "Update Complete!");
        return;
    }
    EXPECT_GE(endedAfter + 1000, c.endsAfterMs);
    EXPECT_LE(endedAfter, c.endsAfterMs + 1000);
    EXPECT_NE(english(result.message).find("cut off at 51%"), std::string::npos) << result.message;
    ASSERT_FALSE(rig.host.boxes().empty());
    EXPECT_EQ(rig.host.boxes().back().text, result.message);
    EXPECT_FALSE(rig.host.progress().shown);
    EXPECT_FALSE(connection().lcdUpdateStarted);
    EXPECT_EQ(connection().transferBusy, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, LcdBoxDropOffTest,
    ::testing::Values(
        DropOffCase{"BackAfterFiveSecondsNotified", DropNotice::Notification, 5000, true,
                    FailureReason::None},
        DropOffCase{"BackAfterFiveSecondsByFailingCalls", DropNotice::FailingCalls, 5000, true,
                    FailureReason::None},
        DropOffCase{"NeverBack", DropNotice::Notification, std::nullopt, true, FailureReason::Unplugged,
                    TransferEngine::kAdaptorReturnLimitMs},
        DropOffCase{"NeverBackByFailingCalls", DropNotice::FailingCalls, std::nullopt, true,
                    FailureReason::Unplugged, TransferEngine::kAdaptorReturnLimitMs},
        // Back, but the box never answers its poll: the wait the protocol leaves open has a limit.
        DropOffCase{"BackButTheBoxStaysQuiet", DropNotice::Notification, 5000, false,
                    FailureReason::NoUsableReply, 5000 + TransferEngine::kUpdateStepLimitMs}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tunerhub

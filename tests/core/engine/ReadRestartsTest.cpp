/*
 * Connects a current controller through a simulated adaptor whose replies come late or split. It
 * counts how often the engine enters ReadVersion to measure read restarts. After 30 seconds of
 * simulated time the read must not have completed, and exactly one warning box must have been
 * shown. Clearing the faults must then let a read finish without another box.
 */
#include "TransferEngineFixture.h"

namespace tunerhub {
namespace {

// A controller whose replies come late or in pieces: every read starts over.
struct SlowReplies {
    const char* name;
    std::uint64_t lateMs;
    std::size_t splitAfter;
    std::uint64_t splitDelayMs;
};

void PrintTo(const SlowReplies& c, std::ostream* out) {
    *out << c.name;
}

class ReadRestartsTest : public TransferEngineTest, public ::testing::WithParamInterface<SlowReplies> {};

TEST_P(ReadRestartsTest, AfterThreeRestartsTheUserIsToldOnceAndTheReadGoesOn) {
    const SlowReplies& c = GetParam();
    SimCurrentController& esc = rig.attachCurrentController();
    SimFaults& faults = rig.bus.adaptor().faults();
    faults.lateMs = c.lateMs;
    faults.splitAfter = c.splitAfter;
    faults.splitDelayMs = c.splitDelayMs;
    int readStarts = 0;
    TransferStep last = TransferStep::Idle;
    // Counts entries into ReadVersion rather than ticks spent in it, by comparing each tick's step
    // with the one before.
    rig.setAfterTick([&](TimerId) {
        if (rig.engine.step() == TransferStep::ReadVersion && last != TransferStep::ReadVersion)
            ++readStarts;
        last = rig.engine.step();
    });
    rig.scheduler.advance(30000);

    // More than ten restarts against a single box shows that the warning is not repeated for each
    // restart.
    EXPECT_GT(readStarts, 10) << readStarts;
    EXPECT_FALSE(connection().settingsRead);
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    const ScheduledHost::Box& box = rig.host.boxes().front();
    EXPECT_NE(box.text.find("too slowly or in pieces"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("cable"), std::string::npos) << box.text;
    EXPECT_EQ(box.icon, MessageIcon::Warning);

    // Once the replies come whole and in time, the read completes without another word.
    faults = SimFaults{};
    esc.settings().dragBrake = 9;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(rig.state.settings.dragBrake, 9u);
    // Still one box: the successful read adds none, and the earlier warning is not shown again.
    EXPECT_EQ(rig.host.boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReadRestartsTest,
                         ::testing::Values(SlowReplies{"Late", 150, 0, 0},
                                           SlowReplies{"InPieces", 0, 10, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tunerhub

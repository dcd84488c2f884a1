#include "TransferEngineFixture.h"

#include "core/engine/TransferFailureText.h"
#include "core/model/PresetProfiles.h"
#include "core/wire/Commands.h"
#include "support/MessageText.h"
#include "support/RewritingDevice.h"

namespace tunerhub {
namespace {

class TransferEngineFailureTest : public TransferEngineTest {
protected:
    SimFaults& faults() { return rig.bus.adaptor().faults(); }

    // Runs transfer ticks until `count` polls in a row have gone unanswered.
    void tickUnanswered(int count) {
        // The answer to the poll already on its way still arrives.
        rig.runUntil([&] { return connection().retryCounter == 1; }, 2000);
        for (int i = 1; i < count; ++i)
            rig.nextTransferTick();
    }
};

struct SilenceCase {
    int unansweredPolls;
    bool declaredGone;
};

void PrintTo(const SilenceCase& c, std::ostream* out) {
    *out << c.unansweredPolls << " unanswered polls";
}

class TransferEngineSilenceTest : public TransferEngineFailureTest,
                                  public ::testing::WithParamInterface<SilenceCase> {};

INSTANTIATE_TEST_SUITE_P(Polls, TransferEngineSilenceTest,
                         ::testing::Values(SilenceCase{11, false}, SilenceCase{12, true}));

TEST_P(TransferEngineSilenceTest, TheTwelfthUnansweredPollDeclaresTheControllerGone) {
    const SilenceCase c = GetParam();
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    faults().silent = true;
    rig.runUntil([&] { return connection().retryCounter == 1; }, 2000);
    const std::size_t firstUnanswered = rig.reportCount() - 1;
    rig.host.clearEvents();
    for (int i = 1; i < c.unansweredPolls; ++i)
        rig.nextTransferTick();

    EXPECT_EQ(connection().escState, c.declaredGone ? 0 : 1);
    EXPECT_EQ(connection().settingsRead, c.declaredGone ? 0 : 1);
    EXPECT_EQ(connection().retryCounter, c.declaredGone ? 255 : c.unansweredPolls);
    // Only a controller declared gone changes the connection the front end shows.
    EXPECT_EQ(contains(rig.host.events(), "told(Connection)"), c.declaredGone);
    if (c.declaredGone) {
        EXPECT_EQ(connection().transferBusy, 1);
        EXPECT_EQ(rig.state.pages.currentPage, Page::NoneChosen);
        EXPECT_EQ(rig.state.pages.previousPage, Page::NoPrevious);
        EXPECT_FALSE(rig.state.view.v1ScreenShown);
        EXPECT_TRUE(rig.state.view.indicatorsShown);
    }
    // Unanswered polls alternate between the two commands.
    const auto polls = rig.reportsSince(firstUnanswered);
    for (std::size_t i = 1; i < polls.size(); ++i)
        EXPECT_NE(polls[i], polls[i - 1]) << i;
}

TEST_F(TransferEngineFailureTest, AGoneControllerIsDeclaredOnceAndReadAgainWhenItAnswers) {
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    faults().silent = true;
    tickUnanswered(12);
    ASSERT_EQ(connection().escState, 0);

    rig.host.clearEvents();
    for (int i = 0; i < 30; ++i)
        rig.nextTransferTick();
    EXPECT_EQ(connection().retryCounter, 255);
    EXPECT_FALSE(contains(rig.host.events(), "told(Connection)"));
    for (const Bytes& poll : rig.reportsSince(rig.reportCount() - 30))
        EXPECT_TRUE(poll == Bytes{Cmd::PollA} || poll == Bytes{Cmd::PollB});

    // The controller answers again with other settings: they are read anew.
    esc.settings().punchRate1 = 3;
    faults().silent = false;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(connection().retryCounter, 0);
    EXPECT_EQ(rig.state.settings.punchRate1, 3u);
}

// A controller that answers polls but never its version.
std::unique_ptr<RewritingDevice> speechlessController(bool& answersVersion) {
    return std::make_unique<RewritingDevice>(
        std::make_unique<SimCurrentController>(),
        [&answersVersion](std::span<const std::uint8_t> message, Bytes reply) {
            if (message.size() == 1 && message[0] == Cmd::ReadVersion && !answersVersion)
                return Bytes{};
            return reply;
        });
}

TEST_F(TransferEngineFailureTest, NoVersionAfterTwentyRetriesShowsTheOneMessageThenPollingResumes) {
    bool answersVersion = false;
    rig.attach(speechlessController(answersVersion));
    rig.host.setBoxOpenMs(3000);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.boxes().empty(); }, 10000));

    const ScheduledHost::Box& box = rig.host.boxes().front();
    EXPECT_EQ(box.text, "Failed to get ESC Version");
    EXPECT_EQ(box.caption, "Tuner Hub V8.0");
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);

    // The version was asked for once and then on 20 more ticks; the 21st tick gave up.
    const auto commands = commandBytes(rig.reports());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), Cmd::ReadVersion), 21);
    // No tick ran while the box was open: the only report after the versions is the poll that
    // follows its closing, three seconds later.
    const auto times = rig.reportTimes();
    ASSERT_GE(times.size(), 2u);
    EXPECT_EQ(rig.lastReport(), Bytes{Cmd::PollA});
    EXPECT_EQ(times.back() - box.openedMs, 3000u);
    EXPECT_EQ(times[times.size() - 2], box.openedMs - 100); // the last 0xD7, a tick earlier

    EXPECT_EQ(connection().escState, 0);
    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_EQ(connection().retryCounter, 0);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), 100);

    // The next answer starts the read again; this time the version comes.
    answersVersion = true;
    EXPECT_TRUE(rig.connectAndRead());
}

TEST_F(TransferEngineFailureTest, AVersionReplyTooShortGoesBackToPolling) {
    rig.attach(std::make_unique<RewritingDevice>(
        std::make_unique<SimCurrentController>(), [](std::span<const std::uint8_t> message, Bytes reply) {
            if (message.size() == 1 && message[0] == Cmd::ReadVersion)
                reply.resize(4);
            return reply;
        }));
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::ReadVersion; }, 2000));
    rig.nextTransferTick();
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(rig.lastReport(), Bytes{Cmd::PollA});
    EXPECT_EQ(connection().settingsRead, 0);
}

TEST_F(TransferEngineFailureTest, ACurveFailingItsCheckIsAskedForAgainBeforeItIsReset) {
    struct Case {
        const char* name;
        int badReplies; // brake curve replies with a wrong checksum, from the first on
        bool reset;
    };
    for (const Case c :
         {Case{"first reply only", 1, false}, Case{"two replies", 2, false}, Case{"every reply", 99, true}}) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        auto controller = std::make_unique<SimCurrentController>();
        SimCurrentController& esc = *controller;
        esc.curve(CurveId::Boost) = bentCurve(3);
        esc.curve(CurveId::Brake) = bentCurve(6);
        esc.curve(CurveId::Throttle) = bentCurve(9);
        int brakeReads = 0;
        rig.attach(std::make_unique<RewritingDevice>(
            std::move(controller), [&](std::span<const std::uint8_t> message, Bytes reply) {
                if (message.size() == 1 && message[0] == Cmd::ReadBrakeCurve && ++brakeReads <= c.badReplies)
                    reply.back() = static_cast<std::uint8_t>((reply.back() + 1) % 100);
                return reply;
            }));
        // Before the read the program holds a curve of its own, which a reset must replace.
        rig.state.brakeCurve.data() = bentCurve(20);
        CurveEditorModel fresh(CurveKind::Brake, rig.state.settings, rig.state.pages);
        fresh.initialise();
        fresh.resetCurve();
        ASSERT_TRUE(rig.connectAndRead());
        EXPECT_LE(rig.highestProgress(), 440u);

        // Asked once, and again after each failed check, at most twice more.
        const auto commands = commandBytes(rig.reports());
        EXPECT_EQ(std::count(commands.begin(), commands.end(), Cmd::ReadBrakeCurve),
                  std::min(c.badReplies, 2) + 1);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), Cmd::ReadBoostCurve), 1);
        EXPECT_TRUE(sameCurveBlock(rig.state.boostCurve.data(), esc.curve(CurveId::Boost)));
        EXPECT_TRUE(sameCurveBlock(rig.state.throttleCurve.data(), esc.curve(CurveId::Throttle)));
        EXPECT_FALSE(rig.host.progress().shown);
        if (!c.reset) {
            EXPECT_TRUE(sameCurveBlock(rig.state.brakeCurve.data(), esc.curve(CurveId::Brake)));
            EXPECT_TRUE(rig.host.boxes().empty());
            continue;
        }
        // The reset puts the editor back to the straight line; nothing of the bad block is kept.
        const auto points = rig.state.brakeCurve.points();
        EXPECT_EQ(std::vector<CurvePoint>(points.begin(), points.end()),
                  std::vector<CurvePoint>(fresh.points().begin(), fresh.points().end()));
        EXPECT_FALSE(sameCurveBlock(rig.state.brakeCurve.data(), esc.curve(CurveId::Brake)));
        ASSERT_EQ(rig.host.boxes().size(), 1u);
        EXPECT_EQ(rig.host.boxes().front().text, curvesResetText(std::vector<CurveId>{CurveId::Brake}));
        EXPECT_NE(rig.host.boxes().front().text.find("brake curve"), std::string::npos);
        EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), 100);
    }
}

TEST(TransferFailureText, ResetCurvesAreNamedInOrder) {
    EXPECT_EQ(english(curvesResetText(std::vector<CurveId>{CurveId::Boost, CurveId::Throttle})).substr(0, 41),
              "The boost and throttle curves read from t");
    EXPECT_EQ(
        english(curvesResetText(std::vector<CurveId>{CurveId::Boost, CurveId::Brake, CurveId::Throttle}))
            .substr(0, 39),
        "The boost, brake and throttle curves re");
}

TEST_F(TransferEngineFailureTest, APresetChosenWhileACurrentControllerIsConnectedIsSentAtOnce) {
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    // The General page's choice: the record changes at once, the pages on the next tick.
    rig.engine.applyPreset(8);
    rig.host.clearEvents();
    const std::size_t from = rig.reportCount();
    rig.nextTransferTick();

    const std::uint64_t tickTime = rig.scheduler.nowMs();
    ASSERT_EQ(rig.reportCount(), from + 1);
    EXPECT_EQ(rig.reportTimes().back(), tickTime); // the first pair goes out in the same tick
    EXPECT_EQ(rig.lastReport(), (Bytes{0xA4, 2}));
    EXPECT_EQ(rig.state.settings.appliedProfile, 8u);
    EXPECT_TRUE(contains(rig.host.events(), "told(SetUp)"));
    EXPECT_EQ(connection().sendStarted, 1);
    EXPECT_EQ(rig.host.progress().caption, "Transferring.. 0% done.");
    EXPECT_TRUE(rig.host.progress().shown);

    ASSERT_TRUE(rig.runUntil([&] { return !connection().transferBusy; }, 10000));
    EXPECT_EQ(rig.host.count("finished(ApplyPreset,done)"), 1);
    EXPECT_TRUE(sameParameters(esc.settings(), rig.state.settings));
    EXPECT_EQ(esc.settings().reverseSpeed, 3u); // "Crawler" runs with full reverse speed
}

TEST_F(TransferEngineFailureTest, APresetChosenWhileAV1ControllerIsConnectedOnlyRefreshesAndDrains) {
    rig.attachV1Controller(10, 12);
    ASSERT_TRUE(rig.runUntil([&] { return connection().settingsRead && !connection().transferBusy; }, 5000));
    rig.engine.applyPreset(3);
    rig.host.clearEvents();
    const std::size_t from = rig.reportCount();
    rig.nextTransferTick();

    EXPECT_EQ(rig.reportCount(), from); // nothing sent in that tick
    EXPECT_TRUE(contains(rig.host.events(), "told(SetUp)"));
    EXPECT_EQ(connection().transferBusy, 1);
    EXPECT_EQ(connection().progressMaximum, 409u);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    // The poll answer that was on its way was drained: the next tick counts as unanswered.
    rig.nextTransferTick();
    EXPECT_EQ(connection().retryCounter, 1);
}

TEST_F(TransferEngineFailureTest, AReconnectTickThatSeesANewPresetDoesNotOpenTheAdaptor) {
    rig.attachCurrentController();
    rig.engine.applyPreset(2);
    ASSERT_EQ(rig.scheduler.fireNext(), TimerId::Reconnect);
    EXPECT_EQ(rig.bus.openCount(), 0);
    EXPECT_EQ(rig.state.settings.appliedProfile, 2u);
    EXPECT_EQ(connection().linkType, LinkType::None);
    ASSERT_EQ(rig.scheduler.fireNext(), TimerId::Reconnect);
    EXPECT_EQ(rig.bus.openCount(), 1);
    EXPECT_EQ(connection().linkType, LinkType::HidAdaptor);
    EXPECT_EQ(connection().transferStep, 1);
}

} // namespace
} // namespace tunerhub

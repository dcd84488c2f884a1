#include "TransferEngineFixture.h"

#include "core/layout/PageFields.h"
#include "core/wire/Commands.h"
#include "support/RewritingDevice.h"

namespace tunerhub {
namespace {

class TransferEngineReadTest : public TransferEngineTest {
protected:
    // A controller whose settings and curves all differ from what the program starts with.
    SimCurrentController& attachDistinctController() {
        SimCurrentController& esc = rig.attachCurrentController();
        esc.settings() = distinctSettings();
        esc.curve(CurveId::Boost) = bentCurve(1);
        esc.curve(CurveId::Brake) = bentCurve(7);
        esc.curve(CurveId::Throttle) = bentCurve(13);
        return esc;
    }
};

TEST_F(TransferEngineReadTest, ConnectingReadsVersionSettingsAndTheThreeCurvesInOrder) {
    SimCurrentController& esc = attachDistinctController();
    ASSERT_TRUE(rig.connectAndRead());

    // Adaptor version, poll, controller version, settings, boost, brake, throttle.
    const std::vector<std::uint8_t> expected{0xD5, 0xD7, 0xD8, 0xDE, 0xDB, 0xD9};
    const auto commands = commandBytes(rig.reports());
    ASSERT_GE(commands.size(), expected.size());
    EXPECT_EQ(std::vector<std::uint8_t>(commands.begin(), commands.begin() + expected.size()), expected);

    EXPECT_EQ(connection().adaptorState, 1);
    EXPECT_EQ(connection().adaptorVersionText, "V2.05_18031");
    EXPECT_EQ(rig.state.view.softwareText, "V3.18_231021");
    EXPECT_TRUE(contains(rig.host.events(), "told(ControllerVersion)"));
    EXPECT_EQ(connection().deviceKind, DeviceKind::Current);
    EXPECT_EQ(connection().escState, 1);

    // The controller's copy is what it holds. The edit takes each value within its option list,
    // and curve types other than 0 mean "custom", kept as 1.
    ASSERT_TRUE(rig.state.controller.setUp().has_value());
    EXPECT_EQ(rig.state.controller.setUp()->settings, esc.settings());
    EscSettings expectedSettings = esc.settings();
    for (SettingsPage page : {SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                              SettingsPage::Boost, SettingsPage::Turbo})
        clampPage(expectedSettings, page);
    expectedSettings.boostSlope = expectedSettings.brakeCurve = expectedSettings.throttleCurve = 1;
    EXPECT_EQ(rig.state.settings, expectedSettings);
    EXPECT_TRUE(sameCurveBlock(rig.state.boostCurve.data(), esc.curve(CurveId::Boost)));
    EXPECT_TRUE(sameCurveBlock(rig.state.brakeCurve.data(), esc.curve(CurveId::Brake)));
    EXPECT_TRUE(sameCurveBlock(rig.state.throttleCurve.data(), esc.curve(CurveId::Throttle)));

    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_EQ(connection().firstReadPending, 0);
    EXPECT_EQ(rig.state.pages.currentPage, Page::NoPrevious);
    EXPECT_EQ(rig.state.pages.previousPage, 0u);
    EXPECT_FALSE(rig.host.progress().shown);
    EXPECT_TRUE(contains(rig.host.events(), "told(SetUp)"));
    EXPECT_TRUE(contains(rig.host.events(), "told(RunLog)"));
}

// The LCD box answers the poll but is no controller: a front end learns at once that the box is
// there, and forgets it when the box goes quiet or a controller answers instead.
TEST_F(TransferEngineReadTest, AnLcdBoxAnsweringThePollIsKnownAndNothingIsRead) {
    rig.attachLcdBox();
    ASSERT_TRUE(rig.runUntil([&] { return connection().lcdBoxAnswers; }, 2000));
    EXPECT_FALSE(connection().escState);
    EXPECT_FALSE(connection().settingsRead);
    const std::vector<std::uint8_t> commands = commandBytes(rig.reports());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 0xD8), 0) << "a settings read went to the box";

    rig.bus.adaptor().detach();
    EXPECT_TRUE(rig.runUntil([&] { return !connection().lcdBoxAnswers; }, 5000));

    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_FALSE(connection().lcdBoxAnswers);
}

TEST_F(TransferEngineReadTest, ReadProgressCountsTheBlockAndEveryCurveByte) {
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());

    // 1 at the start, 31 for the settings block, 123 for each curve block.
    EXPECT_EQ(rig.highestProgress(), 1u + 31u + 3u * 123u);
    EXPECT_EQ(connection().progressMaximum, 440u);
    EXPECT_EQ(connection().progressPosition, 0u);
    const auto& captions = rig.host.progressCaptions();
    // 32 of 440 after the settings, then 155, 278 and 401 after each curve.
    for (const char* caption : {"Transferring.. 7% done.", "Transferring.. 35% done.",
                                "Transferring.. 63% done.", "Transferring.. 91% done."})
        EXPECT_TRUE(contains(captions, caption)) << caption;
    EXPECT_EQ(rig.host.progress().highestPercent, 91);
}

TEST_F(TransferEngineReadTest, AfterTheReadACurrentControllerIsPolledWith0xD5EveryTick) {
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    // The tick that ends the read sends nothing, so one poll goes unanswered first.
    rig.nextTransferTick();
    const std::size_t from = rig.reportCount();
    for (int i = 0; i < 5; ++i)
        rig.nextTransferTick();

    const auto reports = rig.reportsSince(from);
    ASSERT_EQ(reports.size(), 5u);
    for (const Bytes& report : reports)
        EXPECT_EQ(report, Bytes{0xD5});
    const auto times = rig.reportTimes();
    for (std::size_t i = from + 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 100u);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(connection().retryCounter, 0);
}

TEST_F(TransferEngineReadTest, ACustomCurveTypeIsKeptAsOneAndTheEditorReloaded) {
    SimCurrentController& esc = attachDistinctController();
    esc.settings().throttleCurve = 5; // anything but 0 means a custom curve
    esc.settings().brakeCurve = 0;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(rig.state.settings.throttleCurve, 1u);
    EXPECT_EQ(rig.state.settings.brakeCurve, 0u);
    // The throttle editor's points are the controller's, not the straight line.
    const auto points = rig.state.throttleCurve.points();
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[1], (CurvePoint{20 + 13, 40 + 13}));
}

// The settings block may come in pieces; a piece of 31 bytes or more stands alone.
struct SettingsPieces {
    const char* name;
    Bytes first;  // junk or the head of the block
    Bytes second; // the rest
    bool secondHoldsWholeBlock;
};

Bytes settingsBlock(const EscSettings& settings) {
    Bytes block;
    for (const FieldDescriptor& field : parameterOrder())
        block.push_back(static_cast<std::uint8_t>(settings.*field.field));
    return block;
}

TEST_F(TransferEngineReadTest, SettingsBlockInTwoPieces) {
    const EscSettings wanted = distinctSettings(5);
    const Bytes block = settingsBlock(wanted);
    const std::vector<SettingsPieces> cases{
        {"20 then 11", Bytes(block.begin(), block.begin() + 20), Bytes(block.begin() + 20, block.end()),
         false},
        {"20 then 40", Bytes(20, 0x63),
         [&] {
             Bytes forty = block;
             forty.resize(40, 0x44);
             return forty;
         }(),
         true},
    };
    for (const SettingsPieces& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        Bytes reply = c.first;
        reply.insert(reply.end(), c.second.begin(), c.second.end());
        rig.attach(std::make_unique<RewritingDevice>(
            std::make_unique<SimCurrentController>(),
            [&](std::span<const std::uint8_t> message, Bytes answer) {
                return message.size() == 1 && message[0] == Cmd::ReadSettings ? reply : answer;
            }));
        // Every answer longer than the first piece comes in two, the rest a tick later.
        rig.bus.adaptor().faults().splitAfter = c.first.size();
        rig.bus.adaptor().faults().splitDelayMs = 100;
        ASSERT_TRUE(rig.connectAndRead());
        ASSERT_TRUE(rig.state.controller.setUp().has_value());
        const EscSettings& read = rig.state.controller.setUp()->settings;
        EXPECT_TRUE(sameParameters(read, wanted));
        EXPECT_EQ(read.minBatteryVoltage, wanted.minBatteryVoltage);
        EXPECT_EQ(read.maxMotorRpm, wanted.maxMotorRpm);
        // Pieces count one per byte on top of the block's 31; a whole block only its 31.
        const std::uint32_t settingsProgress = c.secondHoldsWholeBlock ? 20 + 31 : 31 + 31;
        EXPECT_EQ(rig.highestProgress(), 1 + settingsProgress + 3 * 123);
    }
}

struct LongCurveReply {
    const char* name;
    std::size_t extra;      // filler behind the block
    std::size_t splitAfter; // 0: the whole reply in one tick
};

TEST_F(TransferEngineReadTest, LongCurveRepliesAreCutAndTheBlockStillTaken) {
    const std::vector<LongCurveReply> cases{
        {"200 bytes in one tick", 200 - 123, 0},
        {"121 bytes, then 200 more", 321 - 123, 121},
        {"more than the receive area in one tick", 300 - 123, 0},
    };
    for (const LongCurveReply& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        auto controller = std::make_unique<SimCurrentController>();
        SimCurrentController& esc = *controller;
        // Each curve block comes with filler behind it.
        rig.attach(std::make_unique<RewritingDevice>(std::move(controller),
                                                     [&](std::span<const std::uint8_t>, Bytes answer) {
                                                         if (answer.size() == 123)
                                                             answer.resize(123 + c.extra, 0x11);
                                                         return answer;
                                                     }));
        esc.curve(CurveId::Boost) = bentCurve(2);
        esc.curve(CurveId::Brake) = bentCurve(4);
        esc.curve(CurveId::Throttle) = bentCurve(6);
        rig.bus.adaptor().faults().splitAfter = c.splitAfter;
        rig.bus.adaptor().faults().splitDelayMs = 100;
        ASSERT_TRUE(rig.connectAndRead());
        EXPECT_TRUE(sameCurveBlock(rig.state.boostCurve.data(), esc.curve(CurveId::Boost)));
        EXPECT_TRUE(sameCurveBlock(rig.state.brakeCurve.data(), esc.curve(CurveId::Brake)));
        EXPECT_TRUE(sameCurveBlock(rig.state.throttleCurve.data(), esc.curve(CurveId::Throttle)));
        // Only bytes the collection holds count: never more than its 256 per curve.
        EXPECT_LE(rig.highestProgress(), 1u + 31u + 3u * 256u);
    }
}

TEST_F(TransferEngineReadTest, AV1ReplyLongerThanTheReceiveAreaIsCutThere) {
    rig.attachV1Controller(10, 250);
    ASSERT_TRUE(rig.runUntil([&] { return connection().settingsRead; }, 5000));
    // Cut at 200 bytes it is still too long for a V1 reply: the read is asked for again.
    EXPECT_EQ(connection().replyLength, 200u);
    rig.nextTransferTick();
    EXPECT_EQ(rig.engine.step(), TransferStep::ReadSettings);
    EXPECT_EQ(rig.lastReport(), Bytes{0xD8});
}

} // namespace
} // namespace tunerhub

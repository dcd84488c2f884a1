/*
 * Runs firmware updates through the engine against simulated devices. The test builds each
 * firmware file itself, as keyed block images or upper-case hex record text, and writes it to a
 * temporary folder. The fixture's update() loads and checks the file as the kind the connected
 * device takes, then hands the image to updateFirmware. Each test calls connect() before update(),
 * because update() reads the connection to choose the file kind and the operation. The tests check
 * how images are split into blocks or records, the transfer timer periods, progress captions and
 * boxes, the waits and repeats when the device goes silent or answers badly, and files or images
 * that are refused before anything is sent.
 */
#include "TransferEngineFixture.h"

#include "core/engine/FirmwareRules.h"
#include "core/files/FirmwareImage.h"
#include "core/wire/Commands.h"
#include "support/EngineFuzzHost.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

namespace tunerhub {
namespace {

// An image whose bytes differ from block to block.
Bytes plainImage(std::size_t size) {
    // Each byte is (i * 7 + i / 512) mod 256, so the 512-byte blocks differ from each other. Byte
    // 0 is 0, while byte 512 is (3584 + 1) mod 256 = 1. A block sent in the wrong place therefore
    // changes the received image.
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 512);
    return image;
}

// As ".xut" and ".hgm" files store it.
Bytes keyed(const Bytes& image) {
    // XOR with kImageKey undoes itself: keying the file a second time gives the plain image back.
    // That is why the tests compare what the device received with the unkeyed bytes.
    Bytes file = image;
    for (std::uint8_t& byte : file)
        byte ^= kImageKey;
    return file;
}

// A record image: each payload behind its 16-bit big-endian length.
Bytes recordImage(const std::vector<std::size_t>& payloadSizes) {
    Bytes image;
    // Payload bytes count up from 0x30 across all records and wrap past 0xFF as uint8_t, so no
    // record repeats the content of the one before.
    std::uint8_t value = 0x30;
    for (std::size_t size : payloadSizes) {
        // Example: sizes {10, 20} give 00 0A, ten bytes 0x30..0x39, then 00 14 and twenty bytes
        // 0x3A..0x4D. That is 34 bytes in records of 12 and 22.
        image.push_back(static_cast<std::uint8_t>(size >> 8));
        image.push_back(static_cast<std::uint8_t>(size & 0xFF));
        for (std::size_t i = 0; i < size; ++i)
            image.push_back(value++);
    }
    return image;
}

// As ".xup" files store it: upper-case hexadecimal pairs.
std::string hexText(const Bytes& image) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : image) {
        // High nibble first, so 0x3A becomes "3A". The table holds only upper-case digits, which
        // the loader requires (see the LowerCaseHex case).
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

// The older V1 controller takes block (.hgm) images in these tests and the newer one record (.xup)
// images. They are set up differently only in the second argument to attachV1Controller.
enum class Target { LcdBox, CurrentController, OlderV1Controller, NewerV1Controller };

class TransferEngineFirmwareTest : public TransferEngineTest {
protected:
    // Connects the device as the user would have it before pressing the update button.
    void connect(Target target) {
        switch (target) {
        case Target::LcdBox:
            rig.attachLcdBox();
            // The box answers polls but is no controller; the user turns on LCD box mode.
            ASSERT_TRUE(rig.runUntil(
                [&] { return connection().adaptorState && connection().deviceKind == DeviceKind::Current; },
                2000));
            // Set by hand once the box is seen: update() reads this flag to choose
            // Operation::UpdateLcdBox instead of UpdateController.
            connection().lcdBoxMode = true;
            break;
        case Target::CurrentController:
            rig.attachCurrentController();
            ASSERT_TRUE(rig.connectAndRead());
            break;
        case Target::OlderV1Controller:
        case Target::NewerV1Controller:
            // A V1 controller counts as connected once its settings have been read and no transfer
            // is running, within 2 s of simulated time.
            rig.attachV1Controller(10, target == Target::OlderV1Controller ? 12 : 14);
            ASSERT_TRUE(
                rig.runUntil([&] { return connection().settingsRead && !connection().transferBusy; }, 2000));
            break;
        }
    }

    // What the window and the command line do: the file is loaded and checked as the kind the
    // device takes, then the update starts with the image.
    void update(const std::filesystem::path& path) {
        // A refused file fails the test with the loader's error text, so update() only suits
        // images the checker accepts. Refused files are tested by calling loadCheckedFirmware
        // directly.
        const CheckedFirmware checked = loadCheckedFirmware(firmwareKindFor(connection()), path);
        ASSERT_TRUE(checked.image) << checked.error;
        rig.engine.updateFirmware(
            connection().lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController, *checked.image);
    }

    bool completionBoxShown() {
        // Runs simulated time for up to 60 s until any box reads "Update Complete!"; false means
        // it never appeared.
        return rig.runUntil(
            [&] {
                return std::any_of(rig.host.boxes().begin(), rig.host.boxes().end(),
                                   [](const auto& box) { return box.text == "Update Complete!"; });
            },
            60000);
    }

    // Events after the first occurrence of `first`, in order.
    bool inOrder(const std::vector<std::string>& wanted) const {
        const auto& events = rig.host.events();
        // Each wanted event is searched for from just past the previous match. The events must
        // occur in that order but others may lie between them. An event that is missing, or found
        // only before the previous match, returns false.
        auto at = events.begin();
        for (const std::string& event : wanted) {
            at = std::find(at, events.end(), event);
            if (at == events.end())
                return false;
            ++at;
        }
        return true;
    }

    // Each test writes its firmware files here; the folder belongs to the fixture.
    TempFolder folder;
};

struct BlockCase {
    const char* name;
    Target target;
    std::size_t imageSize;
    std::vector<std::size_t> blocks;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class TransferEngineBlockUpdateTest : public TransferEngineFirmwareTest,
                                      public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TransferEngineBlockUpdateTest, ImageGoesOutInBlocksOf512AndALastShorterOne) {
    const BlockCase& c = GetParam();
    connect(c.target);
    const Bytes image = plainImage(c.imageSize);
    const bool lcd = c.target == Target::LcdBox;
    rig.host.clearEvents();
    // Block images are stored keyed; the LCD box gets a .xut name and a V1 controller an .hgm one,
    // matching the kind firmwareKindFor picks.
    update(folder.write(lcd ? "box.xut" : "esc.hgm", keyed(image)));
    EXPECT_EQ(firmwareKindFor(connection()), lcd ? FirmwareKind::Xut : FirmwareKind::Hgm);
    // Straight after updateFirmware, the last report is the one-byte update-mode command for the
    // device; no block has gone out yet.
    EXPECT_EQ(rig.lastReport(), Bytes{lcd ? Cmd::LcdUpdateMode : Cmd::EscUpdateMode});
    EXPECT_EQ(connection().lcdUpdateStarted, lcd ? 1 : 0);
    ASSERT_TRUE(completionBoxShown());

    // dynamic_cast on a reference throws std::bad_cast if the simulated device is not of the
    // expected type, which fails the test.
    const SimBlockReceiver& receiver =
        lcd ? dynamic_cast<SimLcdBox&>(*rig.bus.adaptor().device()).firmware()
            : dynamic_cast<SimV1Controller&>(*rig.bus.adaptor().device()).blockFirmware();
    // 1500 bytes split as 512 + 512 + 476. 1024 splits into exactly two full blocks, with no empty
    // third block.
    EXPECT_EQ(receiver.blockLengths(), c.blocks);
    EXPECT_EQ(receiver.image(), image);
    EXPECT_EQ(receiver.announcedLength(), c.imageSize);
    EXPECT_TRUE(receiver.finished());

    // 200 ms for the handshake, 50 ms for the full blocks, 400 ms from the last block on; the
    // device gets 30 ms between the last block's length and its data.
    EXPECT_TRUE(inOrder(
        {"startTimer(106,200)", "startTimer(106,50)", "startTimer(106,400)", "busyWaitMs(30)",
         "sleepMs(2000)", "sleepMs(2000)",
         lcd ? "messageBox(Update Complete!|Lcd Update)" : "messageBox(Update Complete!|Firmware Update)"}));
    const ScheduledHost::Box& box = rig.host.boxes().back();
    EXPECT_EQ(box.caption, lcd ? "Lcd Update" : "Firmware Update");
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_EQ(connection().settingsRead, 0);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(rig.lastReport(), Bytes{Cmd::PollA});
    EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), 100);

    // The bar shows the start of each full block, then 100 % for the last one.
    const auto& captions = rig.host.progressCaptions();
    EXPECT_TRUE(contains(captions, "Transferring.. 0% done."));
    // The second block's start shows as 512 * 100 / size, truncated: 34 % for 1500 bytes and 49 %
    // for 1025. Two-block images have no such caption, so the check is skipped for them.
    if (c.blocks.size() > 2) {
        EXPECT_TRUE(
            contains(captions, "Transferring.. " + std::to_string(512 * 100 / c.imageSize) + "% done."));
    }
    EXPECT_TRUE(contains(captions, "Transferring.. 100% done."));
    EXPECT_TRUE(contains(captions, "Data Transferring.. 100% done."));
    EXPECT_FALSE(rig.host.progress().shown);
    // The bar ends full: the command line reports its last value after a first-generation update.
    EXPECT_EQ(rig.host.progress().percent, 100);
}

// Sizes around the block length: a short last block (1500), an exact multiple (1024), a last block
// of one byte (1025), and a two-block image for an older V1 controller.
INSTANTIATE_TEST_SUITE_P(Images, TransferEngineBlockUpdateTest,
                         ::testing::Values(BlockCase{"Lcd1500", Target::LcdBox, 1500, {512, 512, 476}},
                                           BlockCase{"Lcd1024", Target::LcdBox, 1024, {512, 512}},
                                           BlockCase{"Lcd1025", Target::LcdBox, 1025, {512, 512, 1}},
                                           BlockCase{
                                               "OlderV1700", Target::OlderV1Controller, 700, {512, 188}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferEngineFirmwareTest, TheLcdBoxProgressWindowOpensWithTheDataCaption) {
    connect(Target::LcdBox);
    update(folder.write("box.xut", keyed(plainImage(1500))));
    EXPECT_TRUE(rig.host.progress().shown);
    EXPECT_TRUE(
        inOrder({"progressSetCaption(Send to Esc Process......)",
                 "progressSetCaption(Data Transferring.. 0% done.)", "progressRepaint", "progressShow"}));
}

TEST_F(TransferEngineFirmwareTest, OneLcdUpdateSendsTheImageOnceAndEndsInOneCompletionBox) {
    connect(Target::LcdBox);
    // The user reads the completion box for a while; the transfer timer keeps ticking behind it.
    rig.host.setBoxOpenMs(15000);
    // Counting from here leaves out the reports of the connection made before.
    const std::size_t from = rig.reportCount();
    update(folder.write("box.xut", keyed(plainImage(1500))));
    ASSERT_TRUE(completionBoxShown());
    // The box goes on answering the poll for a minute after.
    rig.scheduler.advance(60000);

    const auto reports = rig.reportsSince(from);
    // The mode command and the block opening each go out once. The box stays open 15 s and polling
    // runs for a minute afterwards, yet the update never starts again.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), Bytes{Cmd::LcdUpdateMode}), 1);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), Bytes(Cmd::BlockOpen.begin(), Cmd::BlockOpen.end())),
              1);
    EXPECT_EQ(rig.host.endings(Operation::UpdateLcdBox), 1);
    EXPECT_EQ(std::count_if(rig.host.boxes().begin(), rig.host.boxes().end(),
                            [](const auto& box) { return box.text == "Update Complete!"; }),
              1);
    // lcdUpdateStarted is cleared when the update ends, while lcdBoxMode stays on, so the box is
    // still treated as an LCD box afterwards.
    EXPECT_EQ(connection().lcdUpdateStarted, 0);
    EXPECT_EQ(connection().lcdBoxMode, 1);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
}

// Where the device falls silent, how much of the image it acknowledged by then, and how long the
// update waits for it: a block's "ok" for 200 ticks of 50 ms, the waits the protocol leaves open
// for the update's step limit.
struct UpdateSilenceCase {
    const char* name;
    Target target;
    TransferStep silentFrom;  // the step the engine is in when the device goes quiet
    std::size_t acknowledged; // bytes of the image the device holds by then
    // Expected progress is acknowledged * 100 / image size, truncated: 1024 of 2000 gives 51, 1536
    // of 2000 gives 76, and 300 of 1000 gives 30.
    int percent;
    std::uint64_t waitsMs; // from the silence to the end of the update
};

void PrintTo(const UpdateSilenceCase& c, std::ostream* out) {
    *out << c.name;
}

class TransferEngineUpdateSilenceTest : public TransferEngineFirmwareTest,
                                        public ::testing::WithParamInterface<UpdateSilenceCase> {
protected:
    // Ten records of 100 bytes, or three blocks of 512 and a last one.
    void start(Target target) {
        // 2000 keyed bytes split into 512, 512, 512 and 464. Ten records of 98 payload bytes plus
        // their 2-byte lengths make 1000 bytes.
        if (target == Target::LcdBox)
            update(folder.write("box.xut", keyed(plainImage(2000))));
        else
            update(folder.write("esc.xup", hexText(recordImage(std::vector<std::size_t>(10, 98)))));
    }
    // How much of the image the device holds.
    std::size_t received() {
        // Both device kinds keep what they have received, so the size is the part of the image
        // already acknowledged.
        SimDevice& device = *rig.bus.adaptor().device();
        if (GetParam().target == Target::LcdBox)
            return dynamic_cast<SimLcdBox&>(device).firmware().image().size();
        return dynamic_cast<SimCurrentController&>(device).firmware().image().size();
    }
};

TEST_P(TransferEngineUpdateSilenceTest,
       ADeviceSilentForTheLimitEndsTheUpdateWithAMessageAndUpdateWorksAgain) {
    const UpdateSilenceCase& c = GetParam();
    connect(c.target);
    start(c.target);
    // Silence starts only once the engine is in the given step and the device holds at least that
    // many bytes, which fixes the cut-off point whatever the tick timing.
    ASSERT_TRUE(rig.runUntil(
        [&] { return rig.engine.step() == c.silentFrom && received() >= c.acknowledged; }, 20000));
    rig.bus.adaptor().faults().silent = true;
    const std::uint64_t quietFrom = rig.scheduler.nowMs();
    const Operation update =
        c.target == Target::LcdBox ? Operation::UpdateLcdBox : Operation::UpdateController;
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(update) == 1; }, 60000));

    // The step's limit, give or take the ticks between the silence and the wait.
    const std::uint64_t silentFor = rig.scheduler.nowMs() - quietFrom;
    // The elapsed time must lie within 1000 ms either side of waitsMs, to allow for ticks between
    // the silence and the wait that counts.
    EXPECT_GE(silentFor + 1000, c.waitsMs);
    EXPECT_LE(silentFor, c.waitsMs + 1000);
    if (c.silentFrom == TransferStep::LcdHandshake) {
        // The box's trigger goes out again every 4 s while it stays quiet.
        std::vector<std::uint64_t> triggers;
        const auto& log = rig.bus.adaptor().log().reports;
        for (const SimLogEntry& report : log)
            if (report.timeMs >= quietFrom && report.bytes == Bytes{Cmd::LcdUpdateMode})
                triggers.push_back(report.timeMs);
        // A 20 s wait with a trigger every 4 s leaves room for at least four of them.
        ASSERT_GE(triggers.size(), 4u);
        for (std::size_t i = 1; i < triggers.size(); ++i)
            EXPECT_NEAR(static_cast<double>(triggers[i] - triggers[i - 1]), 4000.0, 250.0);
    }
    // Dereferenced without a check: the runUntil above already saw this operation end once.
    const OperationResult result = *rig.host.lastResult(update);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.reason, FailureReason::NoUsableReply);
    EXPECT_EQ(result.percent, c.percent);
    const std::string cutOffAt = "cut off at " + std::to_string(c.percent) + "%";
    EXPECT_NE(english(result.message).find(cutOffAt), std::string::npos) << result.message;
    EXPECT_NE(english(result.message).find("stopped answering"), std::string::npos) << result.message;
    EXPECT_NE(english(result.message).find("press UPDATE"), std::string::npos) << result.message;
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    EXPECT_EQ(rig.host.boxes().front().text, result.message);
    EXPECT_EQ(rig.host.boxes().front().icon, MessageIcon::Warning);
    EXPECT_FALSE(rig.host.progress().shown);
    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_EQ(connection().lcdUpdateStarted, 0);

    // The device answers again: UPDATE works and the whole image goes over.
    rig.bus.adaptor().faults().silent = false;
    // The current controller is connected and read again before the retry; for the other targets a
    // second of polling is enough before UPDATE is allowed again.
    if (c.target == Target::CurrentController)
        ASSERT_TRUE(rig.connectAndRead());
    else
        rig.scheduler.advance(1000);
    // nullopt from updateBlocker means nothing stands in the way of starting the operation.
    EXPECT_EQ(updateBlocker(connection(), update), std::nullopt);
    start(c.target);
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(update) == 2; }, 60000));
    EXPECT_TRUE(rig.host.lastResult(update)->done);
    // The retry sends the whole image again, not just the rest: 2000 bytes to the box and 1000 to
    // the controller.
    EXPECT_EQ(received(), c.target == Target::LcdBox ? 2000u : 1000u);
}

// 10000 ms is 200 ticks of 50 ms waiting for a block's "ok". The other cases wait out the step
// limit of 20000 ms.
INSTANTIATE_TEST_SUITE_P(
    Moments, TransferEngineUpdateSilenceTest,
    ::testing::Values(
        UpdateSilenceCase{"LcdBoxAfterTwoBlocks", Target::LcdBox, TransferStep::BlockHeader, 1024, 51, 10000},
        UpdateSilenceCase{"LcdBoxAtItsHandshake", Target::LcdBox, TransferStep::LcdHandshake, 0, 0, 20000},
        UpdateSilenceCase{"LcdBoxAtItsLastBlock", Target::LcdBox, TransferStep::LastBlock, 1536, 76, 20000},
        UpdateSilenceCase{"ControllerAfterThreeRecords", Target::CurrentController, TransferStep::NextRecord,
                          300, 30, 20000},
        UpdateSilenceCase{"ControllerAtItsHandshake", Target::CurrentController,
                          TransferStep::RecordHandshake, 0, 0, 20000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferEngineFirmwareTest, RecordUpdateSendsEachRecordWholeThenResetsAndReadsTheControllerAgain) {
    connect(Target::CurrentController);
    SimCurrentController& esc = dynamic_cast<SimCurrentController&>(*rig.bus.adaptor().device());
    const Bytes image = recordImage({10, 20});
    ASSERT_EQ(image.size(), 34u);
    rig.host.clearEvents();
    // A line break after the last pair is accepted, whereas one inside the text is refused (see
    // LineBreakInside).
    update(folder.write("esc.xup", hexText(image) + "\r\n"));
    EXPECT_EQ(rig.lastReport(), Bytes{Cmd::EscUpdateMode});
    // The engine is in the record handshake as soon as the mode command has gone out.
    EXPECT_EQ(rig.engine.step(), TransferStep::RecordHandshake);

    // The update ends with the link closed, which sets linkType back to None.
    ASSERT_TRUE(rig.runUntil([&] { return connection().linkType == LinkType::None; }, 5000));
    // The tick that finished the update, before its 1 s wait for the controller to restart.
    const std::uint64_t resetAt = rig.scheduler.nowMs() - 1000;
    // Each record goes out whole, length bytes included: 12 and 22 bytes. The second record starts
    // at byte 12 of 34, shown as 12 * 100 / 34 = 35 %, and the first caption, 1 of 34, shows as 2
    // %.
    EXPECT_EQ(esc.firmware().recordSizes(), (std::vector<std::size_t>{12, 22}));
    EXPECT_EQ(esc.firmware().image(), image);
    // The window says the update is done; the command line has the same result to print.
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    EXPECT_EQ(rig.host.boxes().front().caption, "Firmware Update");
    EXPECT_EQ(rig.host.boxes().front().icon, MessageIcon::None);
    EXPECT_NE(rig.host.boxes().front().text.find("firmware is updated"), std::string::npos);
    // Timer periods of 200 ms for the handshake and 120 ms for the records; then the window
    // closes, polling resumes at 100 ms, and the 1 s sleep follows.
    EXPECT_TRUE(inOrder({"startTimer(106,200)", "startTimer(106,120)", "progressClose", "startTimer(106,100)",
                         "sleepMs(1000)"}));
    EXPECT_TRUE(contains(rig.host.events(), "progressSetCaption(Read From Esc Process......)"));
    EXPECT_TRUE(contains(rig.host.events(), "startTimer(102,500)"));
    EXPECT_TRUE(contains(rig.host.events(), "startTimer(107,500)"));
    // 1 of 34 when the window opens, then the start of each record.
    for (const char* caption :
         {"Transferring.. 2% done.", "Transferring.. 0% done.", "Transferring.. 35% done."})
        EXPECT_TRUE(contains(rig.host.progressCaptions(), caption)) << caption;
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(connection().deviceKind, DeviceKind::None);
    EXPECT_EQ(connection().transferBusy, 0);
    EXPECT_EQ(connection().settingsRead, 0);
    // The next connection reads the controller as at start-up; the ReadVersion and
    // ReadThrottleCurve commands checked below bear this out.
    EXPECT_EQ(connection().firstReadPending, 1);
    EXPECT_EQ(rig.state.pages.currentPage, Page::NoPrevious);
    EXPECT_EQ(rig.state.pages.previousPage, 0u);
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_FALSE(rig.host.progress().shown);

    // The reconnect timer opens the adaptor anew and the updated controller is read again.
    const std::size_t from = rig.reportCount();
    ASSERT_TRUE(rig.connectAndRead());
    // Two opens: the first during connect(), the second by the reconnect timer after the reset.
    EXPECT_EQ(rig.bus.openCount(), 2);
    const auto& connects = rig.bus.adaptor().log().connects;
    ASSERT_EQ(connects.size(), 2u);
    // The reconnect tick was due 500 ms after the reset but the 1 s wait held it back.
    EXPECT_EQ(connects.back(), resetAt + 1000);
    const auto commands = commandBytes(rig.reportsSince(from));
    EXPECT_NE(std::find(commands.begin(), commands.end(), Cmd::ReadVersion), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), Cmd::ReadThrottleCurve), commands.end());
}

TEST_F(TransferEngineFirmwareTest, ARecordUpdateOfAV1ControllerShowsItsProgressInTheStatusBox) {
    connect(Target::NewerV1Controller);
    update(folder.write("esc.xup", hexText(recordImage({10, 20}))));
    ASSERT_TRUE(rig.runUntil([&] { return connection().linkType == LinkType::None; }, 5000));
    // A V1 controller's progress is shown as status texts; the progress window is never shown.
    const std::vector<std::string>& statuses = rig.host.v1Statuses();
    const std::vector<std::string> wanted{"Transferring.. 0% done.", "Transferring.. 35% done.",
                                          "Transferring.. 100% done."};
    // The same in-order search as inOrder, but over the status texts, and it fails naming the
    // first text missing.
    auto at = statuses.begin();
    for (const std::string& status : wanted) {
        at = std::find(at, statuses.end(), status);
        ASSERT_NE(at, statuses.end()) << status;
    }
    EXPECT_FALSE(contains(rig.host.events(), "progressShow"));
    const auto& esc = dynamic_cast<SimV1Controller&>(*rig.bus.adaptor().device());
    EXPECT_EQ(esc.recordFirmware().recordSizes(), (std::vector<std::size_t>{12, 22}));
}

struct RecordAnswerCase {
    const char* name;
    bool refuse;          // every record answered 0x12
    int badAnswers;       // records answered with a byte that is neither 0x11 nor 0x12
    int firstRecordSends; // how often the first record goes out
    bool completes;
};

void PrintTo(const RecordAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class TransferEngineRecordAnswerTest : public TransferEngineFirmwareTest,
                                       public ::testing::WithParamInterface<RecordAnswerCase> {};

TEST_P(TransferEngineRecordAnswerTest, BadAnswersRepeatARecordUpToFourTimes) {
    const RecordAnswerCase& c = GetParam();
    connect(Target::CurrentController);
    rig.bus.adaptor().faults().refuseRecords = c.refuse;
    rig.bus.adaptor().faults().badRecordAnswers = c.badAnswers;
    const Bytes image = recordImage({10, 20});
    const std::size_t from = rig.reportCount();
    update(folder.write("esc.xup", hexText(image)));
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::UpdateController) == 1; }, 10000));

    // The first record is its two length bytes followed by ten payload bytes.
    const Bytes firstRecord(image.begin(), image.begin() + 12);
    const auto reports = rig.reportsSince(from);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), firstRecord), c.firstRecordSends);
    const OperationResult result = *rig.host.lastResult(Operation::UpdateController);
    EXPECT_EQ(result.done, c.completes);
    if (c.completes) {
        // The only box is the one that says the update is done.
        ASSERT_EQ(rig.host.boxes().size(), 1u);
        EXPECT_NE(rig.host.boxes().front().text.find("firmware is updated"), std::string::npos)
            << rig.host.boxes().front().text;
        return;
    }
    // The refusal is told with how far the update got; the progress window closes and the
    // controller is connected anew, so UPDATE can be pressed again once it answers.
    EXPECT_EQ(result.reason, FailureReason::Refused);
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    const ScheduledHost::Box& box = rig.host.boxes().front();
    EXPECT_NE(box.text.find("refused"), std::string::npos) << box.text;
    // The refusal comes at the first record, so no part of the image counts as sent.
    EXPECT_NE(box.text.find("cut off at 0%"), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "Tuner Hub V8.0");
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_FALSE(rig.host.progress().shown);
    rig.bus.adaptor().faults().refuseRecords = false;
    ASSERT_TRUE(rig.connectAndRead());
    EXPECT_EQ(updateBlocker(connection(), Operation::UpdateController), std::nullopt);
    // Ten more seconds pass without a second ending: the engine does not start the update again by
    // itself.
    rig.scheduler.advance(10000);
    EXPECT_EQ(rig.host.endings(Operation::UpdateController), 1);
}

// With three bad answers the fourth send goes through. A fourth bad answer ends the update after
// four sends, and a refusal ends it after the first send.
INSTANTIATE_TEST_SUITE_P(Answers, TransferEngineRecordAnswerTest,
                         ::testing::Values(RecordAnswerCase{"Refused", true, 0, 1, false},
                                           RecordAnswerCase{"ThreeBad", false, 3, 4, true},
                                           RecordAnswerCase{"FourBad", false, 4, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Target target;
    const char* fileName;
    std::string content;
    const char* reason; // part of the message
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class TransferEngineRefusedImageTest : public TransferEngineFirmwareTest,
                                       public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TransferEngineRefusedImageTest, ARefusedImageIsNamedInTheMessageAndNothingIsSent) {
    const RefusedCase& c = GetParam();
    connect(c.target);
    const std::filesystem::path path = folder.write(c.fileName, c.content);
    const std::size_t from = rig.reportCount();
    // The check runs before the engine is involved. The fixture's update() is not used here
    // because it asserts that the image was accepted.
    const CheckedFirmware checked = loadCheckedFirmware(firmwareKindFor(connection()), path);

    ASSERT_FALSE(checked.image);
    const std::string message = english(firmwareRefusedText(checked.error));
    EXPECT_NE(message.find("The firmware was not sent to the device."), std::string::npos) << message;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;

    // The engine never hears of the file: polling goes on as before.
    for (int i = 0; i < 10; ++i)
        rig.nextTransferTick();
    EXPECT_EQ(rig.engine.step(), TransferStep::Poll);
    EXPECT_EQ(connection().lcdUpdateStarted, 0);
    // Only polls went out after the refused file.
    for (const Bytes& report : rig.reportsSince(from))
        EXPECT_TRUE(report == Bytes{Cmd::PollA} || report == Bytes{Cmd::PollB});
}

// Copies the keyed bytes into a string so they can be written as the file's content.
std::string keyedText(std::size_t size) {
    const Bytes file = keyed(plainImage(size));
    return {file.begin(), file.end()};
}

// 512 bytes make only one full block and are refused as too short, and 70000 exceeds 65536. 65536
// itself is refused for not fitting 16 bits. "000A01020304" announces 10 payload bytes but holds
// only 4.
INSTANTIATE_TEST_SUITE_P(Files, TransferEngineRefusedImageTest,
                         ::testing::Values(RefusedCase{"BlockImageOfOneBlock", Target::LcdBox, "short.xut",
                                                       keyedText(512), "longer than 512"},
                                           RefusedCase{"BlockImageTooLarge", Target::LcdBox, "large.xut",
                                                       keyedText(70000), "larger than 65536"},
                                           RefusedCase{"BlockImageBeyond16Bits", Target::OlderV1Controller,
                                                       "full.hgm", keyedText(65536), "16 bits"},
                                           RefusedCase{"LowerCaseHex", Target::CurrentController, "lower.xup",
                                                       "000a0102030405060708090a", "character other than"},
                                           RefusedCase{"RecordsShortOfTheEnd", Target::CurrentController,
                                                       "cut.xup", "000A01020304", "do not fill"},
                                           RefusedCase{"LineBreakInside", Target::CurrentController,
                                                       "broken.xup", "0002AB\r\nCD", "character other than"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferEngineFirmwareTest, AnImageOfAnotherKindIsRefusedAndNothingIsSent) {
    // Each device gets an image of a kind it does not take: the current controller and the LCD box
    // an .hgm image, the V1 controller an .xup one.
    const std::vector<std::pair<Target, FirmwareKind>> cases{
        {Target::CurrentController, FirmwareKind::Hgm},
        {Target::OlderV1Controller, FirmwareKind::Xup},
        {Target::LcdBox, FirmwareKind::Hgm},
    };
    for (const auto& [target, kind] : cases) {
        // A fresh rig for each case, hiding the fixture's rig, so no state carries over from one
        // case to the next.
        EngineRig rig;
        rig.startUp();
        SCOPED_TRACE(static_cast<int>(target));
        if (target == Target::CurrentController) {
            rig.attachCurrentController();
            ASSERT_TRUE(rig.connectAndRead());
        } else if (target == Target::OlderV1Controller) {
            rig.attachV1Controller(10, 15);
            ASSERT_TRUE(rig.runUntil([&] { return rig.state.connection.settingsRead; }, 2000));
        } else {
            rig.attachLcdBox();
            ASSERT_TRUE(rig.runUntil([&] { return rig.state.connection.adaptorState; }, 2000));
            rig.state.connection.lcdBoxMode = true;
        }
        const std::size_t from = rig.reportCount();
        const Operation update =
            target == Target::LcdBox ? Operation::UpdateLcdBox : Operation::UpdateController;
        // The image goes to the engine directly, past loadCheckedFirmware, so the refusal comes
        // from the engine itself and is recorded before updateFirmware returns.
        rig.engine.updateFirmware(update, EngineFuzzHost::image(kind));

        const std::optional<OperationResult> result = rig.host.lastResult(update);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->done);
        EXPECT_EQ(result->reason, FailureReason::WrongImage);
        EXPECT_TRUE(rig.reportsSince(from).empty());
        // The transfer timer keeps its 100 ms polling period after the refusal.
        EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), 100);
    }
}

TEST_F(TransferEngineFirmwareTest, WithoutAnAnsweringControllerTheUpdateIsRefusedWithAMessage) {
    rig.attachCurrentController();
    rig.bus.adaptor().faults().silent = true;
    // The adaptor is open but the silent controller never answers, so there is nothing to update.
    ASSERT_TRUE(rig.runUntil([&] { return connection().adaptorState; }, 2000));
    rig.host.clearEvents();
    const std::size_t from = rig.reportCount();
    rig.engine.updateFirmware(Operation::UpdateController, EngineFuzzHost::image(FirmwareKind::Xup));
    ASSERT_EQ(rig.host.boxes().size(), 1u);
    EXPECT_NE(rig.host.boxes().front().text.find("No controller answers"), std::string::npos);
    EXPECT_EQ(rig.host.boxes().front().caption, "Tuner Hub V8.0");
    EXPECT_EQ(rig.host.lastResult(Operation::UpdateController)->reason, FailureReason::NotConnected);
    // Nothing is sent and the transfer timer goes on running.
    EXPECT_TRUE(rig.reportsSince(from).empty());
    EXPECT_TRUE(rig.scheduler.running(TimerId::Transfer));
}

} // namespace
} // namespace tunerhub

// The adaptor pulled out in the middle of an update or a send: the operation ends once, the user
// is told how far it got and what to do, and once the adaptor is back everything works again.

#include "TransferEngineFixture.h"

#include "core/engine/FirmwareRules.h"
#include "support/MessageText.h"

#include <functional>

namespace tunerhub {
namespace {

// How the system tells of the removal: a device notification, or only the calls that fail.
enum class RemovalNotice { Notification, FailingCalls };

void pullAdaptorOut(EngineRig& rig, RemovalNotice notice, std::uint64_t awayMs = 2000) {
    rig.bus.unplug();
    if (notice == RemovalNotice::Notification)
        rig.engine.deviceChanges().adaptorRemoved(rig.bus.path());
    rig.scheduler.advance(awayMs);
}

// Forty records of 100 bytes, each filled with its number.
FirmwareImage fortyRecordImage() {
    FirmwareImage image{FirmwareKind::Xup, {}};
    for (int record = 0; record < 40; ++record) {
        image.bytes.push_back(0);
        image.bytes.push_back(100);
        image.bytes.insert(image.bytes.end(), 100, static_cast<std::uint8_t>(record));
    }
    return image;
}

FirmwareImage twoThousandByteImage(FirmwareKind kind) {
    FirmwareImage image{kind, std::vector<std::uint8_t>(2000)};
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 512);
    return image;
}

struct UnplugUpdateCase {
    const char* name;
    std::function<void(EngineRig&)> connect; // to the moment UPDATE is pressed
    Operation operation;
    FirmwareImage image;
    std::function<std::size_t(EngineRig&)> received; // what the device holds of the image
    std::size_t cutAt;                               // pulled out once the device holds this much
    int percent;                                     // what the message says
    const char* whatToDo;
    // How long the adaptor stays away: an LCD box update waits for it to come back for a while.
    std::uint64_t awayMs = 2000;
};

void connectControllerForUpdate(EngineRig& rig) {
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
}

void connectLcdBoxForUpdate(EngineRig& rig) {
    rig.attachLcdBox();
    ASSERT_TRUE(rig.runUntil([&] { return rig.state.connection.adaptorState; }, 2000));
    rig.scheduler.advance(1500);
    ASSERT_TRUE(rig.session.enterLcdBoxMode());
}

void connectOlderV1ForUpdate(EngineRig& rig) {
    rig.attachV1Controller(10, 12);
    ASSERT_TRUE(rig.runUntil(
        [&] { return rig.state.connection.settingsRead && !rig.state.connection.transferBusy; }, 2000));
}

template <typename Device> Device& deviceBehind(EngineRig& rig) {
    return dynamic_cast<Device&>(*rig.bus.adaptor().device());
}

std::vector<UnplugUpdateCase> unplugUpdateCases() {
    return {
        // 11 of 40 records, as the racer saw it.
        {"ControllerRecords", connectControllerForUpdate, Operation::UpdateController, fortyRecordImage(),
         [](EngineRig& rig) { return deviceBehind<SimCurrentController>(rig).firmware().image().size(); },
         11 * 102, 27, "Plug the adaptor back in and press UPDATE."},
        {"LcdBoxBlocks", connectLcdBoxForUpdate, Operation::UpdateLcdBox,
         twoThousandByteImage(FirmwareKind::Xut),
         [](EngineRig& rig) { return deviceBehind<SimLcdBox>(rig).firmware().image().size(); }, 1024, 51,
         "Plug the adaptor back in, choose Device > LCD Program Box and press UPDATE.",
         TransferEngine::kAdaptorReturnLimitMs + 1000},
        {"FirstGenerationBlocks", connectOlderV1ForUpdate, Operation::UpdateController,
         twoThousandByteImage(FirmwareKind::Hgm),
         [](EngineRig& rig) { return deviceBehind<SimV1Controller>(rig).blockFirmware().image().size(); },
         1024, 51, "Plug the adaptor back in and press Update Firmware."},
    };
}

TEST(UnplugCutOff, AnUpdateCutOffSaysHowFarItGotAndUpdateWorksOnceTheAdaptorIsBack) {
    for (const UnplugUpdateCase& c : unplugUpdateCases()) {
        for (const RemovalNotice notice : {RemovalNotice::Notification, RemovalNotice::FailingCalls}) {
            SCOPED_TRACE(std::string(c.name) +
                         (notice == RemovalNotice::Notification ? ", notified" : ", failing calls"));
            EngineRig rig;
            rig.startUp();
            c.connect(rig);
            rig.engine.updateFirmware(c.operation, c.image);
            // Pulled out once the device acknowledged what it holds, before the next piece goes.
            ASSERT_TRUE(rig.runUntil(
                [&] {
                    const TransferStep step = rig.engine.step();
                    return c.received(rig) >= c.cutAt &&
                           (step == TransferStep::NextRecord || step == TransferStep::BlockHeader);
                },
                30000));
            pullAdaptorOut(rig, notice, c.awayMs);

            ASSERT_EQ(rig.host.endings(c.operation), 1);
            const OperationResult result = *rig.host.lastResult(c.operation);
            EXPECT_FALSE(result.done);
            EXPECT_EQ(result.reason, FailureReason::Unplugged);
            EXPECT_EQ(result.percent, c.percent);
            EXPECT_NE(english(result.message).find("cut off at " + std::to_string(c.percent) + "%"),
                      std::string::npos)
                << result.message;
            EXPECT_NE(english(result.message).find("may not work until it is updated again"),
                      std::string::npos)
                << result.message;
            EXPECT_NE(english(result.message).find(c.whatToDo), std::string::npos) << result.message;
            ASSERT_EQ(rig.host.boxes().size(), 1u);
            EXPECT_EQ(rig.host.boxes().front().text, result.message);
            EXPECT_EQ(rig.host.boxes().front().icon, MessageIcon::Warning);
            // The adaptor is gone for the program too: no open handle, lamps off, no progress.
            EXPECT_FALSE(rig.link.isOpen());
            EXPECT_FALSE(rig.state.connection.adaptorState);
            EXPECT_FALSE(rig.state.connection.lcdUpdateStarted);
            EXPECT_FALSE(rig.host.progress().shown);
            EXPECT_TRUE(rig.scheduler.running(TimerId::Reconnect));

            // Plugged back in, the adaptor is found and the update goes through whole.
            rig.bus.plug();
            ASSERT_TRUE(rig.runUntil([&] { return rig.state.connection.adaptorState; }, 5000));
            if (c.operation == Operation::UpdateLcdBox) {
                rig.scheduler.advance(1500);
                ASSERT_TRUE(rig.session.enterLcdBoxMode());
            } else {
                ASSERT_TRUE(rig.runUntil(
                    [&] { return rig.state.connection.settingsRead && !rig.state.connection.transferBusy; },
                    10000));
            }
            EXPECT_EQ(updateBlocker(rig.state.connection, c.operation), std::nullopt);
            rig.engine.updateFirmware(c.operation, c.image);
            ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(c.operation) == 2; }, 60000));
            EXPECT_TRUE(rig.host.lastResult(c.operation)->done);
            if (c.operation == Operation::UpdateLcdBox) {
                EXPECT_EQ(deviceBehind<SimLcdBox>(rig).firmware().image(), c.image.bytes);
            }
        }
    }
}

struct UnplugSendCase {
    const char* name;
    bool firstGeneration;
    std::function<void(EngineRig&)> start;
    const char* heldPart;
    const char* whatToDo;
};

TEST(UnplugCutOff, ASendCutOffSaysTheControllerMayHoldPartOfTheNewSetUp) {
    const UnplugSendCase cases[] = {
        {"Apply", false,
         [](EngineRig& rig) { rig.engine.sendSettings(rig.state.settings, rig.state.curves()); },
         "only part of the new settings and curves", "press APPLY again"},
        {"ResetDefaults", false, [](EngineRig& rig) { rig.session.resetToDefaults(); },
         "only part of the new settings and curves", "press APPLY again"},
        {"FirstGeneration", true, [](EngineRig& rig) { rig.engine.sendV1Settings(rig.state.v1); },
         "only part of the new settings", "press Send Settings again"},
    };
    for (const UnplugSendCase& c : cases) {
        for (const RemovalNotice notice : {RemovalNotice::Notification, RemovalNotice::FailingCalls}) {
            SCOPED_TRACE(std::string(c.name) +
                         (notice == RemovalNotice::Notification ? ", notified" : ", failing calls"));
            EngineRig rig;
            rig.startUp();
            if (c.firstGeneration)
                connectOlderV1ForUpdate(rig);
            else
                connectControllerForUpdate(rig);
            c.start(rig);
            const Operation operation = *rig.engine.operation();
            // Part-way: some of the settings are on the controller, not all.
            ASSERT_TRUE(rig.runUntil(
                [&] {
                    return rig.engine.step() ==
                               (c.firstGeneration ? TransferStep::SettingsAck : TransferStep::WriteCurves) &&
                           rig.transferTicks() > 0;
                },
                5000));
            rig.nextTransferTick();
            pullAdaptorOut(rig, notice);

            ASSERT_EQ(rig.host.endings(operation), 1);
            const OperationResult result = *rig.host.lastResult(operation);
            EXPECT_EQ(result.reason, FailureReason::Unplugged);
            EXPECT_NE(english(result.message).find("the send was cut off"), std::string::npos)
                << result.message;
            EXPECT_NE(english(result.message).find(c.heldPart), std::string::npos) << result.message;
            EXPECT_NE(english(result.message).find(c.whatToDo), std::string::npos) << result.message;
            ASSERT_EQ(rig.host.boxes().size(), 1u);
            EXPECT_EQ(rig.host.boxes().front().text, result.message);
            EXPECT_FALSE(rig.host.progress().shown);

            // Back in, the controller is read again, as the message says.
            rig.bus.plug();
            ASSERT_TRUE(rig.runUntil(
                [&] { return rig.state.connection.settingsRead && !rig.state.connection.transferBusy; },
                10000));
            EXPECT_EQ(rig.host.boxes().size(), 1u);
        }
    }
}

} // namespace
} // namespace tunerhub

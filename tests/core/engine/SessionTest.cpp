/*
 * Runs Session against simulated controllers on an EngineRig: start and stop, trying the adaptor
 * at once or by the reconnect timer, Reset Default on both controller generations, choices made
 * during a send or while unplugged, the set-up history kept before one-click commands, the preset
 * PROMODE names, and replies still on their way when an operation starts. Each test builds its own
 * rig, starts it, attaches a controller and uses runUntil to wait for the host's recorded endings
 * or events. Only then does it check the state, the simulated controller and the reports written
 * on the wire.
 */
#include "core/engine/Session.h"

#include "TransferEngineFixture.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsFile.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/state/AppConstants.h"
#include "core/wire/V1Frame.h"
#include "support/EngineRig.h"
#include "support/V1Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace tunerhub {
namespace {

// Waits until the host has recorded `event` exactly `times` times. The check is equality, so a
// count that jumps past `times` also runs the wait out and returns false.
bool ended(EngineRig& rig, const std::string& event, int times = 1) {
    return rig.runUntil([&] { return rig.host.count(event) == times; }, 10000);
}

TEST(Session, StartsWithTheFactorySettingsAndLooksForTheAdaptor) {
    EngineRig rig;
    // Set before startUp to show that start replaces the settings rather than keeping them.
    rig.state.settings.dragBrake = 77; // anything from before the start is replaced
    rig.startUp();

    EXPECT_EQ(rig.state.settings, factoryDefaults());
    EXPECT_EQ(rig.state.settingDefaults, factoryDefaults());
    EXPECT_EQ(rig.state.connection.linkType, LinkType::None);
    // Right after startUp no link is open yet, but the transfer is already marked busy under the
    // read caption while the reconnect timer looks for the adaptor.
    EXPECT_TRUE(rig.state.connection.transferBusy);
    EXPECT_EQ(rig.state.pages.currentPage, Page::NoneChosen);
    EXPECT_EQ(rig.state.view.progressCaption, kCaptionRead);
    // startUp points the link at the simulated bus's adaptor path.
    EXPECT_EQ(rig.link.adaptorPath(), rig.bus.path());
    EXPECT_EQ(rig.scheduler.period(TimerId::Reconnect), kReconnectPeriodMs);
    // Its own tick drives the engine: the controller is read.
    rig.attachCurrentController();
    EXPECT_TRUE(rig.connectAndRead());
}

// A front end with nothing to show first tries the adaptor at once; without one there, the
// reconnect timer goes on looking, as after start().
TEST(Session, TheFirstTryForTheAdaptorMayBeMadeAtOnce) {
    EngineRig rig;
    rig.startUp();
    // With the rig's adaptor on the bus, the immediate try opens a HID adaptor link, stops the
    // reconnect timer and hands over to the transfer timer.
    rig.session.tryAdaptorNow();
    EXPECT_TRUE(rig.link.isOpen());
    EXPECT_EQ(rig.state.connection.linkType, LinkType::HidAdaptor);
    EXPECT_FALSE(rig.scheduler.running(TimerId::Reconnect));
    EXPECT_EQ(rig.scheduler.period(TimerId::Transfer), kTransferPeriodMs);

    EngineRig unplugged;
    // start() alone leaves this rig's bus unplugged, so the immediate try fails and the reconnect
    // timer keeps looking.
    unplugged.session.start();
    unplugged.session.tryAdaptorNow();
    EXPECT_FALSE(unplugged.link.isOpen());
    EXPECT_EQ(unplugged.scheduler.period(TimerId::Reconnect), kReconnectPeriodMs);
    unplugged.bus.plug();
    // One reconnect period after the plug is enough for the timer's next try to open the link.
    unplugged.scheduler.advance(kReconnectPeriodMs);
    EXPECT_TRUE(unplugged.link.isOpen());
}

TEST(Session, StopLeavesNoTimerAndClosesTheAdaptor) {
    EngineRig rig;
    rig.startUp();
    rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    ASSERT_TRUE(rig.link.isOpen());

    rig.session.stop();
    EXPECT_FALSE(rig.link.isOpen());
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect})
        EXPECT_FALSE(rig.scheduler.running(id));
    const std::size_t reports = rig.reportCount();
    // A Transfer tick handed to the host after stop, followed by 5000 more of scheduler time, must
    // add no report to the wire.
    rig.host.tick(TimerId::Transfer); // a tick that was already on its way does nothing
    rig.scheduler.advance(5000);
    EXPECT_EQ(rig.reportCount(), reports);
}

TEST(Session, ResetToDefaultsSendsTheFactorySetUpAndKeepsTheRunLog) {
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    esc.settings().dragBrake = 9;
    ASSERT_TRUE(rig.connectAndRead());
    // A run value read from the controller; Reset Default must put the set-up back to factory
    // (dragBrake) yet leave this value in the state as read.
    const std::uint32_t runLog = rig.state.settings.maxEscTemperature;

    rig.session.resetToDefaults();
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(Operation::ResetDefaults) == 1; }, 10000));
    EXPECT_TRUE(rig.host.lastResult(Operation::ResetDefaults)->done);
    EXPECT_EQ(esc.settings().dragBrake, factoryDefaults().dragBrake);
    EXPECT_EQ(rig.state.settings.maxEscTemperature, runLog);
}

// Reset Default starts the send a second time; for either generation that is one operation, with
// the wire as it always was: a current controller gets the first pair twice, a first-generation
// one its frame once.
TEST(Session, ResetDefaultEndsOnceOnBothGenerations) {
    struct Case {
        const char* name;
        bool firstGeneration;
    };
    for (const Case c : {Case{"current", false}, Case{"first generation", true}}) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        SimCurrentController* esc = nullptr;
        SimV1Controller* v1 = nullptr;
        if (c.firstGeneration) {
            v1 = &rig.attachV1Controller(kV1SubtypeWithBec, 14);
            // Distinct settings make the first-generation defaults differ from what the controller
            // holds, so the reset visibly changes v1MotorTiming.
            v1->settings() = distinctV1Settings(kV1SubtypeWithBec);
            ASSERT_TRUE(rig.runUntil([&] { return rig.state.controller.v1().has_value(); }, 5000));
            rig.nextTransferTick();
        } else {
            esc = &rig.attachCurrentController();
            esc->settings().punchRate1 = 3;
            ASSERT_TRUE(rig.connectAndRead());
        }
        // Snapshots of reports and results, so everything checked below is what the reset added.
        const std::size_t from = rig.reportCount();
        const std::size_t endedBefore = rig.host.results().size();

        rig.session.resetToDefaults();
        ASSERT_TRUE(rig.runUntil([&] { return !rig.state.connection.transferBusy; }, 10000));
        // Another 2000 after the transfer goes idle gives a second send the time to end its own
        // operation, which would show as an extra result.
        rig.scheduler.advance(2000);

        EXPECT_EQ(rig.host.results().size(), endedBefore + 1) << "one operation, ended once";
        EXPECT_EQ(rig.host.endings(Operation::ResetDefaults), 1);
        ASSERT_TRUE(rig.host.lastResult(Operation::ResetDefaults).has_value());
        EXPECT_TRUE(rig.host.lastResult(Operation::ResetDefaults)->done);
        const std::vector<Bytes> reports = rig.reportsSince(from);
        ASSERT_GE(reports.size(), 3u);
        if (c.firstGeneration) {
            V1Settings defaults = v1Defaults();
            defaults.v1Subtype = kV1SubtypeWithBec;
            const std::vector<std::uint8_t> frame = buildV1Frame(defaults);
            // The first-generation frame goes out two bytes per report, and only once.
            EXPECT_EQ(reports[0], (Bytes{frame[0], frame[1]}));
            EXPECT_EQ(reports[1], (Bytes{frame[2], frame[3]}));
            EXPECT_EQ(v1->settings().v1MotorTiming, defaults.v1MotorTiming);
            EXPECT_EQ(rig.state.view.v1Status, "Send Ok");
        } else {
            const auto runningMode = static_cast<std::uint8_t>(factoryDefaults().runningMode);
            // The current controller gets the same running-mode pair twice and then a 56-byte
            // report.
            EXPECT_EQ(reports[0], (Bytes{0xA4, runningMode}));
            EXPECT_EQ(reports[1], (Bytes{0xA4, runningMode}));
            EXPECT_EQ(reports[2].size(), 56u);
            EXPECT_EQ(esc->settings().punchRate1, factoryDefaults().punchRate1);
        }
        EXPECT_TRUE(rig.session.unsent().empty());
    }
}

TEST(Session, AChoiceMadeWhileASendRunsStaysUnsentAndTheNextSendTakesIt) {
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    const std::uint32_t cutoff = esc.settings().cutoffVoltage;

    // Waiting for WriteCurves puts the next choice after this send's settings went out. The
    // controller then gets runningMode 1 but keeps its cutoff.
    rig.session.choose(&EscSettings::runningMode, 1);
    rig.session.send();
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::WriteCurves; }, 2000));
    rig.session.choose(&EscSettings::cutoffVoltage, 7);
    ASSERT_TRUE(ended(rig, "finished(Send,done)"));

    EXPECT_EQ(esc.settings().runningMode, 1u);
    EXPECT_EQ(esc.settings().cutoffVoltage, cutoff);
    const std::vector<FieldDifference> unsent = rig.session.unsent();
    ASSERT_EQ(unsent.size(), 1u);
    // The late choice is the only difference left between the edit and the controller.
    EXPECT_EQ(unsent.front().name, "cutoffVoltage");

    rig.session.send();
    // The second send's ending brings the count to 2, and that send carries the late cutoff.
    ASSERT_TRUE(ended(rig, "finished(Send,done)", 2));
    EXPECT_EQ(esc.settings().cutoffVoltage, 7u);
    EXPECT_TRUE(rig.session.unsent().empty());
}

// The racer's unsent choices while the adaptor is out: the controller read again when it comes
// back replaces none of them.
struct ReplugCase {
    const char* name;
    bool changedElsewhere; // the controller was set up by something else meanwhile
    MessageAnswer answer;  // to "keep your changes?"
    // Whether the racer's two choices are still in the edit, unsent, after the read.
    bool kept;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ReplugCase& c, std::ostream* out) {
    *out << c.name;
}

class SessionReplugTest : public ::testing::TestWithParam<ReplugCase> {};

TEST_P(SessionReplugTest, UnsentChoicesSurviveAnUnplug) {
    const ReplugCase& c = GetParam();
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    rig.session.choose(&EscSettings::punchRate1, 3);
    rig.session.choose(&EscSettings::dragBrake, 20);

    rig.bus.unplug();
    // The unplug happens on the bus and is also reported to the session; the time that follows
    // lets the engine drop the adaptor.
    rig.session.deviceChanges().adaptorRemoved(rig.bus.path());
    rig.scheduler.advance(1000);
    if (c.changedElsewhere) {
        esc.settings().dragBrake = 40;
        esc.settings().brakeStrength = 2;
    }
    // The answer is set before replugging because the question comes during the reconnecting read.
    rig.host.setMessageBoxAnswer(c.answer);
    rig.bus.plug();
    ASSERT_TRUE(rig.connectAndRead());
    // Extra time after the read, so a question asked late would still be counted.
    rig.scheduler.advance(500);

    // Asked only when the controller holds something else than the last copy.
    EXPECT_EQ(rig.host.boxes().size(), c.changedElsewhere ? 1u : 0u);
    ASSERT_TRUE(rig.state.controller.setUp().has_value());
    EXPECT_EQ(rig.state.controller.setUp()->settings, esc.settings()) << "the copy is what was read";
    // brakeStrength was never chosen, so in every case it follows the controller, including the 2
    // set elsewhere.
    EXPECT_EQ(rig.state.settings.brakeStrength, esc.settings().brakeStrength);
    std::vector<std::string> unsent;
    for (const FieldDifference& difference : rig.session.unsent())
        unsent.push_back(difference.name);
    if (c.kept) {
        EXPECT_EQ(rig.state.settings.punchRate1, 3u);
        EXPECT_EQ(rig.state.settings.dragBrake, 20u);
        EXPECT_EQ(unsent, (std::vector<std::string>{"punchRate1", "dragBrake"}));
    } else {
        EXPECT_EQ(rig.state.settings.punchRate1, esc.settings().punchRate1);
        EXPECT_EQ(rig.state.settings.dragBrake, 40u);
        EXPECT_TRUE(unsent.empty());
    }
}

// The Unchanged case asks nothing, so its answer is never used; the lambda names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(Cases, SessionReplugTest,
                         ::testing::Values(ReplugCase{"Unchanged", false, MessageAnswer::No, true},
                                           ReplugCase{"ChangedElsewhereKept", true, MessageAnswer::Yes, true},
                                           ReplugCase{"ChangedElsewhereLetGo", true, MessageAnswer::No,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The adaptor pulled while the curves go out: the controller holds the new settings already. Read
// again, that is the racer's own send, not a change made elsewhere: nothing is asked.
TEST(Session, WhatOurOwnSendLeftPartWayIsNotTakenForAChangeMadeElsewhere) {
    EngineRig rig;
    rig.startUp();
    SimCurrentController& esc = rig.attachCurrentController();
    ASSERT_TRUE(rig.connectAndRead());
    const std::uint32_t held = esc.settings().punchRate1;
    rig.session.choose(&EscSettings::punchRate1, held + 3);
    rig.session.send();
    // Cutting the adaptor during WriteCurves leaves the new punch rate already on the controller,
    // as the ASSERT below confirms.
    ASSERT_TRUE(rig.runUntil([&] { return rig.engine.step() == TransferStep::WriteCurves; }, 2000));
    rig.bus.unplug();
    rig.session.deviceChanges().adaptorRemoved(rig.bus.path());
    rig.scheduler.advance(1000);
    ASSERT_EQ(esc.settings().punchRate1, held + 3);
    // The box about the cut-off send is counted here, so only a question from the reconnecting
    // read would raise the count.
    const std::size_t boxes = rig.host.boxes().size(); // the cut-off send was told of

    rig.bus.plug();
    ASSERT_TRUE(rig.connectAndRead());
    rig.scheduler.advance(500);
    EXPECT_EQ(rig.host.boxes().size(), boxes);
    // The read finds punch rate + 3 and takes it as the session's own send: the edit keeps it and
    // nothing stays unsent.
    EXPECT_EQ(rig.state.settings.punchRate1, held + 3);
    EXPECT_TRUE(rig.session.unsent().empty());
}

TEST(Session, AFirstGenerationControllersUnsentChoicesSurviveAnUnplug) {
    EngineRig rig;
    rig.startUp();
    rig.attachV1Controller(kV1SubtypeWithBec, 14);
    ASSERT_TRUE(rig.runUntil([&] { return rig.state.controller.v1().has_value(); }, 5000));
    // Adds one and wraps at 3 to pick a different drag brake; with 2 read, (2 + 1) % 3 gives 0.
    const std::uint32_t drag = (rig.state.v1.v1DragBrake + 1) % 3;
    rig.session.chooseV1(&V1Settings::v1DragBrake, drag);

    rig.bus.unplug();
    rig.session.deviceChanges().adaptorRemoved(rig.bus.path());
    rig.scheduler.advance(1000);
    rig.bus.plug();
    // Two done reads: the first after attaching, the second after the replug.
    ASSERT_TRUE(rig.runUntil([&] { return rig.host.count("finished(Read,done)") == 2; }, 10000));

    EXPECT_EQ(rig.state.v1.v1DragBrake, drag);
    ASSERT_EQ(rig.session.unsent().size(), 1u);
    EXPECT_EQ(rig.session.unsent().front().name, "v1DragBrake");
}

// Each command that replaces the controller's set-up in one click.
struct OneClick {
    const char* name;
    Operation operation;
    std::function<void(Session&)> run;
};

// Order matters: the preset test picks Default and Reset Default by indexes 1 and 3.
const OneClick kOneClicks[] = {
    {"Apply", Operation::Send, [](Session& s) { s.send(); }},
    {"Default", Operation::Send, [](Session& s) { s.sendDefaults(); }},
    {"Preset", Operation::ApplyPreset, [](Session& s) { s.applyPreset(3); }},
    {"ResetDefault", Operation::ResetDefaults, [](Session& s) { s.resetToDefaults(); }},
};

TEST(Session, AOneClickSendKeepsWhatTheControllerHeldUnlessItHoldsTheSameAlready) {
    struct Case {
        const char* name;
        std::uint32_t heldPunch;               // the controller's PUNCH RATE1
        std::function<void(Session&)> command; // the edit and the command
        Operation operation;
        // Whether exactly one history file is expected.
        bool kept;
    };
    // Apply with no choice, and the preset the pages already show, leave the controller as it is,
    // so no history is written. Each other command keeps the held set-up first.
    const Case cases[] = {
        {"Apply of nothing new", 14, [](Session& s) { s.send(); }, Operation::Send, false},
        {"Apply of a choice", 14,
         [](Session& s) {
             s.choose(&EscSettings::punchRate1, 4);
             s.send();
         },
         Operation::Send, true},
        {"a preset", 14, [](Session& s) { s.applyPreset(3); }, Operation::ApplyPreset, true},
        {"the preset the pages show", 14, [](Session& s) { s.applyPreset(0); }, Operation::ApplyPreset,
         false},
        {"Default", 4, [](Session& s) { s.sendDefaults(); }, Operation::Send, true},
        {"Reset Default", 4, [](Session& s) { s.resetToDefaults(); }, Operation::ResetDefaults, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        SimCurrentController& esc = rig.attachCurrentController();
        esc.settings().punchRate1 = c.heldPunch;
        ASSERT_TRUE(rig.connectAndRead());
        // Snapshot of the controller before the command; the kept file must match it.
        const EscSettings held = esc.settings();

        c.command(rig.session);
        ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(c.operation) == 1; }, 10000));
        EXPECT_TRUE(rig.host.lastResult(c.operation)->done);

        // The history is the list of set-up files in the rig's backup folder.
        const std::vector<std::filesystem::path> history = setUpHistory(rig.backups.path());
        ASSERT_EQ(history.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            const SettingsFileResult kept = readSettingsFile(history.front());
            ASSERT_TRUE(kept.ok());
            EXPECT_TRUE(sameParameters(kept.contents->settings, held));
        }
    }
}

TEST(Session, WithoutAPlaceForTheHistoryTheRacerIsAskedBeforeAnythingIsSent) {
    for (const OneClick& command : kOneClicks) {
        for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            SCOPED_TRACE(std::string(command.name) +
                         (answer == MessageAnswer::Yes ? ", sent anyway" : ", not sent"));
            EngineRig rig;
            rig.startUp();
            SimCurrentController& esc = rig.attachCurrentController();
            esc.settings().punchRate1 = 4;
            ASSERT_TRUE(rig.connectAndRead());
            // Apply needs a choice to send something new; without one it keeps no history and
            // would not ask.
            if (std::string(command.name) == "Apply")
                rig.session.choose(&EscSettings::punchRate1, 9);
            // A file where the folder should be: nothing can be written there.
            rig.session.setBackupFolder(rig.backups.write("taken", std::string_view("not a folder")));
            // Snapshot of the edit, which a declined command must leave unchanged.
            const ControllerSetUp editBefore = rig.session.edit();
            rig.host.setMessageBoxAnswer(answer);
            const std::size_t from = rig.reportCount();

            command.run(rig.session);
            ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(command.operation) == 1; }, 10000));

            // Exactly one question, containing "Send anyway?", comes before anything is sent.
            ASSERT_EQ(rig.host.boxes().size(), 1u);
            EXPECT_NE(rig.host.boxes().front().text.find("Send anyway?"), std::string::npos);
            const OperationResult result = *rig.host.lastResult(command.operation);
            if (answer == MessageAnswer::Yes) {
                EXPECT_TRUE(result.done);
                // Answered yes, each command goes through and moves the controller's punch rate
                // off the 4 it held.
                EXPECT_NE(esc.settings().punchRate1, 4u);
            } else {
                EXPECT_EQ(result.reason, FailureReason::Declined);
                EXPECT_EQ(rig.reportsSince(from).size(), 0u) << "nothing reaches the controller";
                EXPECT_EQ(esc.settings().punchRate1, 4u);
                EXPECT_EQ(rig.session.edit(), editBefore) << "the edit stays as it was";
            }
        }
    }
}

// The defaults leave the pages showing no preset: the one applied before is sent again when it
// is chosen again.
TEST(Session, APresetChosenAgainAfterTheDefaultsIsSent) {
    // Default and Reset Default from the one-click table.
    const OneClick defaults[] = {kOneClicks[1], kOneClicks[3]};
    for (const OneClick& command : defaults) {
        SCOPED_TRACE(command.name);
        EngineRig rig;
        rig.startUp();
        SimCurrentController& esc = rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
        rig.session.applyPreset(3);
        ASSERT_TRUE(ended(rig, "finished(ApplyPreset,done)"));
        // The expected preset set-up: factory defaults with profile 3 applied.
        EscSettings sport = factoryDefaults();
        sport.profile = 3;
        applyProfile(sport);
        ASSERT_TRUE(sameParameters(esc.settings(), sport));

        command.run(rig.session);
        // Waits for at least one ending and then for the transfer to go idle, so all of Reset
        // Default's sending is done.
        ASSERT_TRUE(rig.runUntil([&] { return rig.host.endings(command.operation) >= 1; }, 10000));
        ASSERT_TRUE(rig.runUntil([&] { return !rig.state.connection.transferBusy; }, 10000));
        // After the defaults the pages show no preset, so choosing 3 again is not taken as a
        // repeat.
        EXPECT_EQ(rig.state.settings.profile, 0u);
        EXPECT_EQ(rig.state.settings.appliedProfile, 0u);
        // Shows the defaults really took the controller off the preset before it is chosen again.
        ASSERT_FALSE(sameParameters(esc.settings(), sport));

        rig.session.applyPreset(3);
        ASSERT_TRUE(ended(rig, "finished(ApplyPreset,done)", 2));
        EXPECT_TRUE(sameParameters(esc.settings(), sport));
        EXPECT_TRUE(sameParameters(rig.state.settings, sport));
    }
}

// PROMODE names the chosen preset only while the edit holds its values: a choice, a file or a
// discard that leaves them names "Modify", one that brings them back names the preset again, and
// the preset chosen once more is applied and sent again.
TEST(Session, PromodeNamesThePresetOnlyWhileTheEditHoldsItsValues) {
    constexpr std::uint32_t kSport = 3;
    EscSettings sport = factoryDefaults();
    sport.profile = kSport;
    applyProfile(sport);
    struct Case {
        const char* name;
        // What is done to the edit after preset 3 has been applied and sent.
        std::function<void(Session&)> afterPreset;
        // The value expected from presetShown and from the profile setting afterwards.
        std::uint32_t shown;
    };
    const Case cases[] = {
        {"nothing changed", [](Session&) {}, kSport},
        {"a value changed", [&](Session& s) { s.choose(&EscSettings::punchRate1, sport.punchRate1 + 1); }, 0},
        {"a value changed and chosen back",
         [&](Session& s) {
             s.choose(&EscSettings::punchRate1, sport.punchRate1 + 1);
             s.choose(&EscSettings::punchRate1, sport.punchRate1);
         },
         kSport},
        {"a file loaded",
         [](Session& s) {
             SettingsFileContents contents;
             contents.settings = factoryDefaults();
             s.load(contents);
         },
         0},
        {"a change undone",
         [&](Session& s) {
             s.choose(&EscSettings::dragBrake, sport.dragBrake + 2);
             s.discardUnsent();
         },
         kSport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.startUp();
        SimCurrentController& esc = rig.attachCurrentController();
        ASSERT_TRUE(rig.connectAndRead());
        rig.session.applyPreset(kSport);
        ASSERT_TRUE(ended(rig, "finished(ApplyPreset,done)"));
        ASSERT_EQ(presetShown(rig.state.settings), kSport);

        c.afterPreset(rig.session);
        EXPECT_EQ(presetShown(rig.state.settings), c.shown);
        EXPECT_EQ(settingShown(rig.state.settings, &EscSettings::profile), c.shown);
        // Other settings show their own edit values, whatever preset is shown.
        EXPECT_EQ(settingShown(rig.state.settings, &EscSettings::punchRate1), rig.state.settings.punchRate1);

        // Choosing the preset again puts its values back and sends them, unless the edit holds them.
        esc.settings().punchRate1 = sport.punchRate1 + 5;
        rig.session.applyPreset(kSport);
        ASSERT_TRUE(ended(rig, "finished(ApplyPreset,done)", 2));
        // Waits for the transfer to go idle, so any send started by the re-application is finished
        // before the controller is checked.
        ASSERT_TRUE(rig.runUntil([&] { return !rig.state.connection.transferBusy; }, 10000));
        EXPECT_TRUE(sameParameters(rig.state.settings, sport));
        EXPECT_EQ(presetShown(rig.state.settings), kSport);
        EXPECT_EQ(esc.settings().punchRate1, c.shown == kSport ? sport.punchRate1 + 5 : sport.punchRate1)
            << "sent only when the edit had left the preset";
    }
}

// An operation started just after a tick, before the reply to that tick's command has come: the
// reply must not be taken for the answer to the operation's first command.
TEST(Session, AnOperationStartedRightAfterATickDropsTheRepliesStillOnTheirWay) {
    EngineRig rig;
    rig.startUp();
    // A reply long enough to carry the BEC setting too.
    SimV1Controller& esc = rig.attachV1Controller(kV1SubtypeWithBec, 16);
    ASSERT_TRUE(rig.runUntil([&] { return rig.state.controller.v1().has_value(); }, 5000));
    // A different value in each field, so a reply taken for the wrong command would put a field
    // out of place.
    esc.settings() = distinctV1Settings(kV1SubtypeWithBec);
    bool started = false;
    // Runs after each tick. On the first Transfer tick whose step is Poll, it starts a read while
    // that poll's reply is still on its way; started keeps it from doing so again.
    rig.setAfterTick([&](TimerId id) {
        if (id == TimerId::Transfer && !started && rig.engine.step() == TransferStep::Poll) {
            started = true;
            rig.session.read();
        }
    });
    // Two done reads: the first after attaching and the one the hook started.
    ASSERT_TRUE(ended(rig, "finished(Read,done)", 2));

    const V1Settings wanted = distinctV1Settings(kV1SubtypeWithBec);
    // Each first-generation field, reached through its member pointer, must hold the distinct
    // value.
    for (const V1FieldDescriptor& field : v1Fields())
        EXPECT_EQ(rig.state.v1.*field.field, wanted.*field.field) << field.name;
}

} // namespace
} // namespace tunerhub

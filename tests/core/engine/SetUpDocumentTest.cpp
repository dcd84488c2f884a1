// The set-up document on the simulator: a file opened, changed and saved without a controller,
// and what happens when a controller holding another set-up is read while it is open.

#include "core/engine/Session.h"

#include "core/files/SetUpFiles.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "support/CurveFixtures.h"
#include "support/EngineRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tunerhub {
namespace {

// Reads the whole file as raw bytes, so a file can be shown unchanged byte for byte and damaged or
// cut copies can be made from it.
Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set-up a racer saved at home: two settings off their defaults and a bent throttle curve.
SettingsFileContents homeSetUp() {
    // Factory settings with punchRate1 3 and dragBrake 2, straight boost and brake curves, and a
    // throttle curve that reaches 50 at 30.
    SettingsFileContents contents;
    contents.settings = factoryDefaults();
    contents.settings.punchRate1 = 3;
    contents.settings.dragBrake = 2;
    contents.boost = shapedCurve({{0, 0}, {100, 100}});
    contents.brake = shapedCurve({{0, 0}, {100, 100}});
    contents.throttle = shapedCurve({{0, 0}, {30, 50}, {100, 100}});
    return contents;
}

std::filesystem::path writeHomeSetUp(const TempFolder& folder, const std::string& name = "car2.DATA",
                                     const SetUpNotes& notes = {}) {
    // exportFiles gives the file set for the .DATA path, and the readable JSON copy is written
    // beside it. A failed write fails the test through EXPECT, but the .DATA path is still
    // returned.
    const ExportFiles files = exportFiles(folder.path() / name);
    EXPECT_TRUE(writeSetUpFiles(files, homeSetUp(), notes).ok());
    return files.data;
}

// The program started with no adaptor plugged in.
struct OfflineRig {
    // start() without plugging the bus: the session runs with no adaptor until connect.
    OfflineRig() { rig.session.start(); }
    // The adaptor plugged in with `controller` behind it, and its first read done.
    bool connect(std::unique_ptr<SimCurrentController> controller) {
        // The rig owns the controller; esc only points at it and is valid as long as the rig
        // lives.
        esc = &rig.attach(std::move(controller));
        rig.bus.plug();
        return rig.connectAndRead();
    }
    EngineRig rig;
    SimCurrentController* esc = nullptr;
    TempFolder files;
};

TEST(SetUpDocument, OpenChangeSaveAndReopenGivesTheChange) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    const std::filesystem::path path = writeHomeSetUp(offline.files);
    ASSERT_EQ(session.openDocument(path), "");
    EXPECT_TRUE(session.document().isOpen());
    EXPECT_EQ(session.document().name(), "car2.DATA");
    EXPECT_EQ(session.edit().settings.punchRate1, 3u);
    // A freshly opened document matches the edit, so neither counts as modified.
    EXPECT_FALSE(session.document().modified(session.state()));
    EXPECT_FALSE(session.editModified());

    session.choose(&EscSettings::punchRate1, 7);
    const CurveData bent = shapedCurve({{0, 0}, {20, 60}, {70, 75}, {100, 100}});
    // The curve is changed in place through data(), and curveEdited() tells the session about it.
    session.curve(CurveId::Throttle).data() = bent;
    session.curveEdited();
    EXPECT_TRUE(session.document().modified(session.state()));
    EXPECT_TRUE(session.editModified()); // no controller: the mark means "not saved"

    ASSERT_EQ(session.saveDocument(), "");
    EXPECT_FALSE(session.editModified());
    const SettingsFileResult saved = readSettingsFile(path);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.contents->settings.punchRate1, 7u);
    EXPECT_EQ(curvePointsText(saved.contents->throttle), curvePointsText(bent));
    // The readable copy is kept in step.
    const SettingsJsonResult copy = readSettingsJson(jsonCopyPath(path));
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(copy.contents->settings.punchRate1, 7u);

    // A fresh rig opens the saved file, showing the change was written and not only held in the
    // session.
    OfflineRig again;
    ASSERT_EQ(again.rig.session.openDocument(path), "");
    EXPECT_EQ(again.rig.session.edit().settings.punchRate1, 7u);
    EXPECT_EQ(curvePointsText(again.rig.session.edit().curves.throttle), curvePointsText(bent));
}

TEST(SetUpDocument, RefusedFilesSayWhyAndLeaveTheOpenDocumentAsItWas) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    const std::filesystem::path good = writeHomeSetUp(offline.files);
    ASSERT_EQ(session.openDocument(good), "");
    // An unsaved choice that every refused open must leave in the edit.
    session.choose(&EscSettings::punchRate1, 5);

    const Bytes whole = fileBytes(good);
    Bytes damaged = whole;
    // Flips bits in one byte inside the file.
    damaged[100] ^= 0x5A;
    // The readable form of homeSetUp, with dragBrake's value written as the text "2" instead of a
    // number.
    const std::string wrongTypes = [&] {
        std::string text = settingsToJson(homeSetUp());
        const std::string from = "\"dragBrake\": {\"value\": 2";
        return text.replace(text.find(from), from.size(), "\"dragBrake\": {\"value\": \"2\"");
    }();
    const struct {
        const char* what;
        std::filesystem::path path;
        std::string said; // part of the message
    } cases[] = {
        {"truncated", offline.files.write("short.DATA", std::span(whole).first(500)), "500 bytes"},
        {"damaged", offline.files.write("damaged.DATA", damaged), "damaged.DATA"},
        {"wrong types", offline.files.write("types.json", wrongTypes), "dragBrake"},
        {"notes of the wrong type", offline.files.write("notes.json", "{\"format\": 1, \"car\": 7}"),
         "car: must be a text"},
        {"missing", offline.files.path() / "gone.DATA", "gone.DATA"},
        {"a folder", offline.files.path(), offline.files.path().filename().string()},
    };
    // Each refusal gives a non-empty English message naming what is wrong, while the open document
    // keeps its path and the unsent choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = english(session.openDocument(c.path));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_EQ(session.document().path(), good);
        EXPECT_EQ(session.edit().settings.punchRate1, 5u);
    }
}

TEST(SetUpDocument, NotesTravelInTheReadableCopyOnly) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    const std::filesystem::path path = writeHomeSetUp(offline.files);
    const Bytes dataBefore = fileBytes(path);
    ASSERT_EQ(session.openDocument(path), "");
    EXPECT_TRUE(session.document().notes().empty()); // a copy without notes opens

    // Notes with bytes outside ASCII, a line break and quotes, which must come back exactly after
    // a save.
    const SetUpNotes notes{"Team car \xE4\xBA\x8C", "Wet track.\nSofter punch, \"quoted\"."};
    session.setDocumentNotes(notes);
    // Changing only the notes marks the edit as changed.
    EXPECT_TRUE(session.editModified());
    ASSERT_EQ(session.saveDocument(), "");
    EXPECT_EQ(fileBytes(path), dataBefore); // the .DATA file is the same, byte for byte
    // The notes go into the JSON copy only.
    EXPECT_EQ(readSettingsJson(jsonCopyPath(path)).notes, notes);

    // Opened by either file, the notes come back.
    for (const std::filesystem::path& opened : {path, jsonCopyPath(path)}) {
        // A fresh rig for each path, so the notes come from the file and not from the session.
        OfflineRig again;
        ASSERT_EQ(again.rig.session.openDocument(opened), "");
        EXPECT_EQ(again.rig.session.document().notes(), notes);
    }
}

TEST(SetUpDocument, NewFromAPresetIsThePresetOverTheFactorySettings) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    // New document from preset 3: untitled and unmodified until changed.
    session.newDocument(3);
    EXPECT_EQ(session.document().name(), "Untitled");
    EXPECT_FALSE(session.editModified());
    EscSettings preset = factoryDefaults();
    preset.profile = 3;
    applyProfile(preset);
    // No differences means the edit is exactly the factory defaults with profile 3 applied.
    EXPECT_TRUE(settingsDifferences(preset, session.edit().settings).empty());

    // A new set-up has no file until it is saved under a name.
    EXPECT_NE(session.saveDocument(), "");
    const std::filesystem::path path = offline.files.path() / "preset.DATA";
    // Saving under a path gives the document that path and its file name.
    ASSERT_EQ(session.saveDocument(path), "");
    EXPECT_EQ(session.document().path(), path);
    EXPECT_EQ(session.document().name(), "preset.DATA");
    const SettingsFileResult saved = readSettingsFile(path);
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(settingsDifferences(preset, saved.contents->settings).empty());
}

TEST(SetUpDocument, WithoutAControllerApplyIsRefusedAndDefaultOnlyLoads) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    ASSERT_EQ(session.openDocument(writeHomeSetUp(offline.files)), "");

    // Offline, Apply ends at once as NotConnected, and its message points the racer to File >
    // Save.
    session.send();
    const std::optional<OperationResult> refused = offline.rig.host.lastResult(Operation::Send);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->done);
    EXPECT_EQ(refused->reason, FailureReason::NotConnected);
    EXPECT_NE(english(refused->message).find("File > Save"), std::string::npos);

    // Offline, Default only puts the factory settings into the edit, which marks the document
    // modified.
    session.sendDefaults();
    EXPECT_EQ(session.edit().settings.punchRate1, factoryDefaults().punchRate1);
    EXPECT_TRUE(session.document().modified(session.state()));
    // The one Send ending is the refused Apply; no report ever reached the wire.
    EXPECT_EQ(offline.rig.host.endings(Operation::Send), 1); // nothing went out
    EXPECT_EQ(offline.rig.reportCount(), 0u);
}

// The controller holds the factory settings; the document another set-up.
struct Meeting : OfflineRig {
    // Opens the document before the controller is connected and snapshots its .DATA bytes, so
    // tests can show the file is left alone. EXPECT inside a constructor records a failure and
    // lets the test go on.
    Meeting() {
        path = writeHomeSetUp(files);
        EXPECT_EQ(rig.session.openDocument(path), "");
        dataBefore = fileBytes(path);
        EXPECT_TRUE(connect(std::make_unique<SimCurrentController>()));
    }
    std::filesystem::path path;
    Bytes dataBefore;
};

TEST(SetUpDocument, AControllerWithAnotherSetUpReplacesNothingUntilTheRacerChooses) {
    Meeting meeting;
    Session& session = meeting.rig.session;
    // The document stays in the edit, its differences stay unsent, and nothing is sent on its own.
    EXPECT_EQ(session.document().meeting(), DocumentMeeting::Differs);
    EXPECT_EQ(session.edit().settings.punchRate1, 3u); // the document stays in the edit
    EXPECT_EQ(meeting.esc->settings().punchRate1, factoryDefaults().punchRate1);
    EXPECT_FALSE(session.unsent().empty());
    EXPECT_TRUE(session.editModified()); // with a controller: not sent
    EXPECT_EQ(meeting.rig.host.endings(Operation::Send), 0);
}

TEST(SetUpDocument, SendThisSetUpKeepsTheControllersInTheHistoryFirst) {
    Meeting meeting;
    Session& session = meeting.rig.session;
    // Settling first lets the send go ahead. It keeps the controller's factory set-up in the
    // history, then writes the document's settings and curves.
    session.settleDocumentMeeting();
    session.send();
    ASSERT_TRUE(meeting.rig.runUntil([&] { return meeting.rig.host.endings(Operation::Send) == 1; }, 10000));
    EXPECT_TRUE(meeting.rig.host.lastResult(Operation::Send)->done);
    EXPECT_EQ(meeting.esc->settings().punchRate1, 3u);
    EXPECT_EQ(meeting.esc->settings().dragBrake, 2u);
    EXPECT_EQ(curvePointsText(meeting.esc->curve(CurveId::Throttle)), curvePointsText(homeSetUp().throttle));
    const std::vector<std::filesystem::path> history = setUpHistory(meeting.rig.backups.path());
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(readSettingsFile(history.front()).contents->settings.punchRate1, factoryDefaults().punchRate1);
    // The send does not rewrite the document's file; the document stays open and now matches the
    // controller.
    EXPECT_EQ(fileBytes(meeting.path), meeting.dataBefore);
    EXPECT_TRUE(session.document().isOpen());
    EXPECT_FALSE(session.editModified());
}

TEST(SetUpDocument, UseTheControllersClosesTheDocumentAndLeavesItsFile) {
    Meeting meeting;
    Session& session = meeting.rig.session;
    // Closes the document and gives the edit the controller's set-up, with no send and no history.
    session.useControllerSetUp();
    EXPECT_FALSE(session.document().isOpen());
    EXPECT_EQ(session.edit().settings.punchRate1, factoryDefaults().punchRate1);
    EXPECT_TRUE(session.unsent().empty());
    EXPECT_EQ(fileBytes(meeting.path), meeting.dataBefore);
    EXPECT_EQ(meeting.esc->settings().punchRate1, factoryDefaults().punchRate1);
    EXPECT_EQ(meeting.rig.host.endings(Operation::Send), 0);
    EXPECT_TRUE(setUpHistory(meeting.rig.backups.path()).empty());
}

TEST(SetUpDocument, AControllerHoldingTheDocumentAsksNothing) {
    OfflineRig offline;
    const std::filesystem::path path = writeHomeSetUp(offline.files);
    ASSERT_EQ(offline.rig.session.openDocument(path), "");
    // The controller already holds the document's settings and all three curves.
    auto controller = std::make_unique<SimCurrentController>();
    const SettingsFileContents held = homeSetUp();
    controller->settings() = held.settings;
    controller->curve(CurveId::Boost) = held.boost;
    controller->curve(CurveId::Brake) = held.brake;
    controller->curve(CurveId::Throttle) = held.throttle;
    ASSERT_TRUE(offline.connect(std::move(controller)));
    // Nothing differs, so no meeting is raised and nothing is unsent.
    EXPECT_EQ(offline.rig.session.document().meeting(), DocumentMeeting::None);
    EXPECT_TRUE(offline.rig.session.unsent().empty());
}

TEST(SetUpDocument, AFirstGenerationDocumentAndACurrentControllerKeepBoth) {
    OfflineRig offline;
    Session& session = offline.rig.session;
    // A first-generation document: its defaults with drag brake 2, saved as JSON.
    V1Settings v1 = v1Defaults();
    v1.v1DragBrake = 2;
    const std::filesystem::path path = offline.files.path() / "old.json";
    ASSERT_TRUE(writeV1SettingsJson(path, v1).ok());
    ASSERT_EQ(session.openDocument(path), "");
    EXPECT_TRUE(session.document().isV1());

    auto controller = std::make_unique<SimCurrentController>();
    controller->settings().punchRate1 = 4;
    ASSERT_TRUE(offline.connect(std::move(controller)));
    // Both generations are kept: the first-generation values from the document, and the
    // controller's set-up on the pages, with nothing sent.
    EXPECT_EQ(session.document().meeting(), DocumentMeeting::OtherGeneration);
    EXPECT_EQ(session.state().v1, v1);                 // the document
    EXPECT_EQ(session.edit().settings.punchRate1, 4u); // the controller's set-up on the pages
    EXPECT_EQ(offline.rig.host.endings(Operation::Send), 0);

    // Nor can a file of the other generation be opened over the controller that answers.
    EXPECT_NE(english(session.openDocument(path)).find("first-generation"), std::string::npos);
}

} // namespace
} // namespace tunerhub

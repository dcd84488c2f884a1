// The session's set-up document: opening a file into the edit, a new set-up, saving, and what
// happens when a controller is first read while a document is open.

#include "core/engine/Session.h"

#include "core/appstate/DefaultSetUp.h"
#include "core/files/SetUpFiles.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/state/Translatable.h"

namespace tunerhub {
namespace {

// Both refusals fill %1 with the file's name alone; openDocument returns them before anything is
// loaded, so nothing changes.
constexpr const char* kV1FileForCurrentText =
    TUNERHUB_TEXT("Messages", "%1 holds a first-generation controller's settings, which the connected "
                              "controller does not take. The set-up open stays as it was.");
constexpr const char* kCurrentFileForV1Text =
    TUNERHUB_TEXT("Messages", "%1 holds a current controller's set-up, which the connected first-generation "
                              "controller does not take. The set-up open stays as it was.");
// Returned by saveDocument when it gets no path and the document has none, as with a new set-up
// before its first save.
constexpr const char* kNoDocumentPathText = TUNERHUB_TEXT("Messages", "The set-up has no file name yet.");

// Packs the set-up in the writer's order: the settings, then the boost, brake and throttle curves;
// the notes are passed to the writer separately.
SettingsFileContents contentsOf(const ControllerSetUp& setUp) {
    return {setUp.settings, setUp.curves.boost, setUp.curves.brake, setUp.curves.throttle};
}

} // namespace

// The generation checks apply only while a controller answers; with none, a file of either kind
// opens. They come before loading, so a refused file changes neither the edit nor the document.
// Current contents win when present; otherwise the first-generation settings are used.
Message Session::openDocument(const std::filesystem::path& path) {
    SetUpFile file = readSetUpFile(path);
    if (!file.ok())
        return file.error;
    const ConnectionState& connection = m_state.connection;
    if (controllerAnswers() && connection.deviceKind == DeviceKind::Current && file.v1)
        return Message("Messages", kV1FileForCurrentText).arg(path.filename().string());
    if (controllerAnswers() && connection.deviceKind == DeviceKind::V1 && file.contents)
        return Message("Messages", kCurrentFileForV1Text).arg(path.filename().string());
    if (file.contents) {
        load(*file.contents);
        // The saved copy is the edit after load(), so the new document starts unmodified, with its
        // notes equal to the saved ones.
        m_document.open(path, m_state.setUp(), std::move(file.notes));
    } else {
        replaceV1Edit(*file.v1);
        // openV1() keeps no notes, so a first-generation document starts with empty ones.
        m_document.openV1(path, m_state.v1);
    }
    // A controller that answers now was read already: the edit is marked against it as an import
    // is. Otherwise the first one read is met with a question.
    m_document.m_awaitsController = !controllerAnswers();
    m_host.changed(Change::Document);
    return {};
}

// The settings and their defaults both start from the factory values before the default set-up
// loads; a preset, when given, is applied over that.
void Session::newDocument(std::optional<std::uint32_t> preset) {
    m_state.settings = factoryDefaults();
    m_state.settingDefaults = factoryDefaults();
    loadDefaultSetUp(m_state);
    if (preset) {
        m_state.settings.profile = *preset;
        applyProfile(m_state.settings);
    }
    // Set in both cases, leaving appliedProfile equal to profile, as changeProfile() also leaves
    // them.
    m_state.settings.appliedProfile = m_state.settings.profile;
    // The empty path makes a later saveDocument() without a path return kNoDocumentPathText.
    m_document.open({}, m_state.setUp(), {});
    m_document.m_awaitsController = !controllerAnswers();
    m_host.changed(Change::SetUp | Change::RunLog | Change::Edit | Change::Document);
}

// An empty path means the document's own. With no document open, the generation is the connected
// controller's. A first-generation result has an empty data path, which saveDocument() takes as
// the sign to write the JSON text only.
ExportFiles Session::documentFiles(const std::filesystem::path& path) const {
    const std::filesystem::path& target = path.empty() ? m_document.path() : path;
    const bool v1 = m_document.isOpen() ? m_document.isV1() : m_state.connection.deviceKind == DeviceKind::V1;
    // A first-generation set-up has its JSON text only.
    if (v1)
        return {{}, jsonCopyPath(target)};
    return exportFiles(target);
}

// The flag, the meeting and the notes are copied first because open() and openV1() reset them
// through close(); they are restored after. A failed write returns before the document changes.
// With no document open, a save to a given path opens a document for that file.
Message Session::saveDocument(const std::filesystem::path& path) {
    if (path.empty() && m_document.path().empty())
        return Message("Messages", kNoDocumentPathText);
    const ExportFiles files = documentFiles(path);
    const bool awaits = m_document.m_awaitsController;
    const DocumentMeeting meeting = m_document.m_meeting;
    const SetUpNotes notes = m_document.notes();
    if (files.data.empty()) {
        const FileWriteResult written = writeV1SettingsJson(files.json, m_state.v1);
        if (!written.ok())
            return written.error;
        m_document.openV1(files.json, m_state.v1);
    } else {
        const ControllerSetUp edit = m_state.setUp();
        const FileWriteResult written = writeSetUpFiles(files, contentsOf(edit), notes);
        if (!written.ok())
            return written.error;
        m_document.open(files.data, edit, notes);
    }
    m_document.m_awaitsController = awaits;
    m_document.m_meeting = meeting;
    m_host.changed(Change::Document);
    return {};
}

// Equal notes or no open document change nothing and send no notification.
void Session::setDocumentNotes(const SetUpNotes& notes) {
    if (!m_document.isOpen() || m_document.m_notes == notes)
        return;
    m_document.m_notes = notes;
    m_host.changed(Change::Document);
}

void Session::closeDocument() {
    if (!m_document.isOpen())
        return;
    m_document.close();
    m_host.changed(Change::Document);
}

// Compared against the file only while a document is open and no controller answers; otherwise the
// edit counts as modified when anything is unsent.
bool Session::editModified() const {
    if (m_document.isOpen() && !controllerAnswers())
        return m_document.modified(m_state);
    return !unsent().empty();
}

void Session::settleDocumentMeeting() {
    if (m_document.m_meeting == DocumentMeeting::None)
        return;
    m_document.m_meeting = DocumentMeeting::None;
    m_host.changed(Change::Document);
}

void Session::useControllerSetUp() {
    m_document.close();
    discardUnsent();
    m_host.changed(Change::Document);
}

// The flag is cleared first, so only the first read after opening is met. Returns true only for a
// read of the document's own generation that differs from the edit; an equal read leaves the
// meeting as it was.
bool Session::documentMeetsRead(const ControllerSetUp* read, const V1Settings* readV1) {
    if (!m_document.m_awaitsController)
        return false;
    m_document.m_awaitsController = false;
    // A non-null read means a current controller. For example, a set read with a first-generation
    // document, or a null read with a current one, is the other generation.
    if ((read != nullptr) == m_document.isV1()) {
        // Nothing to send either way; the controller's set-up goes where the document is not.
        m_document.m_meeting = DocumentMeeting::OtherGeneration;
        m_host.changed(Change::Document);
        return false;
    }
    // When read is null, readV1 must point at the read.
    const bool differs = read ? !setUpDifferences(*read, m_state.setUp()).empty()
                              : !v1SettingsDifferences(*readV1, m_state.v1).empty();
    if (!differs)
        return false;
    m_document.m_meeting = DocumentMeeting::Differs;
    m_host.changed(Change::Document);
    return true;
}

} // namespace tunerhub

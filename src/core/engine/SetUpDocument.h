#pragma once

#include "core/files/SetUpNotes.h"
#include "core/model/V1Settings.h"
#include "core/pending/ControllerSetUp.h"
#include "core/state/ConnectionState.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tunerhub {

struct AppState;

// What a controller found while a document is open tells the racer: nothing, a set-up that
// differs from the document, or a controller of the other generation, which cannot take it.
enum class DocumentMeeting { None, Differs, OtherGeneration };

// A set-up file opened or made into the edit, to be changed, saved and sent later, with or
// without a controller. It keeps what its file holds as last opened or saved, so the edit can be
// told modified against it, and the racer's notes. The session owns it and keeps it in step.
class SetUpDocument {
public:
    bool isOpen() const { return m_saved.has_value() || m_savedV1.has_value(); }
    // A first-generation controller's settings, shown on the V1 screen.
    bool isV1() const { return m_savedV1.has_value(); }
    // The kind of controller the document is for; None while no document is open.
    DeviceKind kind() const {
        return isV1() ? DeviceKind::V1 : m_saved ? DeviceKind::Current : DeviceKind::None;
    }
    // The .DATA file (or a first-generation set-up's JSON text) it is saved as; empty until a new
    // set-up was first saved.
    const std::filesystem::path& path() const { return m_path; }
    // The file name the title shows, or "Untitled" for a new set-up.
    std::string name() const;

    const SetUpNotes& notes() const { return m_notes; }
    // The edit or the notes differ from what the file holds.
    bool modified(const AppState& state) const;

    DocumentMeeting meeting() const { return m_meeting; }

private:
    friend class Session;

    void open(std::filesystem::path path, const ControllerSetUp& saved, SetUpNotes notes);
    void openV1(std::filesystem::path path, const V1Settings& saved);
    void close() { *this = SetUpDocument(); }

    std::filesystem::path m_path;
    std::optional<ControllerSetUp> m_saved;
    std::optional<V1Settings> m_savedV1;
    SetUpNotes m_notes;      // as the racer has them now
    SetUpNotes m_savedNotes; // as the file holds them
    // Opened while no controller's set-up was known: the first one read is met with a question.
    bool m_awaitsController = false;
    DocumentMeeting m_meeting = DocumentMeeting::None;
};

} // namespace tunerhub

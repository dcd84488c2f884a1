/*
 * Gives the document's title name and tells whether the edit or the notes differ from the saved
 * copy. It opens a document of either generation. Each open first resets the whole object through
 * close(), so only the copy of the generation opened is held.
 */
#include "core/engine/SetUpDocument.h"

#include "core/appstate/AppState.h"
#include "core/pending/SetUpDifference.h"
#include "core/state/Translatable.h"

namespace tunerhub {

std::string SetUpDocument::name() const {
    return m_path.empty() ? std::string(TUNERHUB_TEXT("Messages", "Untitled")) : m_path.filename().string();
}

// Notes are checked first; with neither copy held, the answer is false.
bool SetUpDocument::modified(const AppState& state) const {
    if (m_notes != m_savedNotes)
        return true;
    if (m_saved)
        return !setUpDifferences(*m_saved, state.setUp()).empty();
    if (m_savedV1)
        return !v1SettingsDifferences(*m_savedV1, state.v1).empty();
    return false;
}

void SetUpDocument::open(std::filesystem::path path, const ControllerSetUp& saved, SetUpNotes notes) {
    close();
    m_path = std::move(path);
    m_saved = saved;
    m_notes = notes;
    m_savedNotes = std::move(notes);
}

void SetUpDocument::openV1(std::filesystem::path path, const V1Settings& saved) {
    close();
    m_path = std::move(path);
    m_savedV1 = saved;
}

} // namespace tunerhub

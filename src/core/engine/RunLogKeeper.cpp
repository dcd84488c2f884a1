/*
 * Loads the run-log history from its file when a file is named. After each read that qualifies, it
 * appends the reported run through addToRunLog and takes back the history the file now holds.
 * keepIn must come first: until it names a file, readCompleted returns false without touching the
 * clock or the file.
 */
#include "core/engine/RunLogKeeper.h"

#include "core/files/RunLogHistory.h"

#include <utility>

namespace tunerhub {

void RunLogKeeper::keepIn(const std::filesystem::path& file, Now now) {
    m_file = file;
    // An empty Now is replaced by the system clock, so readCompleted can call m_now without
    // checking it.
    m_now = now ? std::move(now) : Now([] { return std::time(nullptr); });
    m_entries.clear();
    m_warnings.clear();
    if (m_file.empty())
        return;
    RunLogFileRead read = readRunLog(m_file);
    m_entries = std::move(read.entries);
    m_warnings = std::move(read.warnings);
    if (!read.error.empty())
        m_warnings.push_back(english(read.error));
}

bool RunLogKeeper::readCompleted(const AppState& state) {
    const std::optional<ControllerSetUp>& read = state.controller.setUp();
    if (m_file.empty() || !read || state.connection.deviceKind != DeviceKind::Current ||
        state.connection.lcdBoxMode)
        return false;
    const std::optional<RunLogEntry> entry = runLogEntryOfRead(*read, state.view.softwareText, m_now());
    if (!entry)
        return false;
    RunLogAddResult added = addToRunLog(m_file, *entry);
    // The write's warnings replace those of the last read even when the write fails, so a
    // damaged-line warning from keepIn is dropped here.
    m_warnings = std::move(added.history.warnings);
    if (!added.error.empty()) {
        // The runs shown stay as they were; the read itself is not affected.
        m_warnings.push_back("the run was not kept in the run log: " + english(added.error));
        return false;
    }
    m_entries = std::move(added.history.entries);
    return added.added;
}

} // namespace tunerhub

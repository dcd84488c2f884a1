#pragma once

#include "core/appstate/AppState.h"
#include "core/files/RunLogEntry.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tunerhub {

// The run-log history as a session keeps it: its file, the runs it holds, and the rule that every
// completed read of a current controller adds the run the controller reports.
class RunLogKeeper {
public:
    using Now = std::function<std::time_t()>;

    // Keeps the history in `file` from now on (the wall clock from `now`, the system's when none
    // is given) and reads what it holds. An empty path keeps none.
    void keepIn(const std::filesystem::path& file, Now now = {});

    // A read of the controller completed: the run it reports goes into the history, unless it is
    // no current controller's, reports no run or is the run the history ends with. True when the
    // history changed.
    bool readCompleted(const AppState& state);

    const std::filesystem::path& file() const { return m_file; }
    // Oldest first.
    const std::vector<RunLogEntry>& entries() const { return m_entries; }
    // What went wrong with the file when it was last read or written: damaged lines skipped, a file
    // that could not be read or written. Never fatal; the front ends tell it.
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    std::filesystem::path m_file;
    Now m_now;
    std::vector<RunLogEntry> m_entries;
    std::vector<std::string> m_warnings;
};

} // namespace tunerhub

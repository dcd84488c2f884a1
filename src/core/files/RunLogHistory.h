#pragma once

#include "core/files/FileAccess.h"
#include "core/files/RunLogEntry.h"
#include "core/state/Message.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// How many runs the history keeps; the oldest go as new ones come.
inline constexpr std::size_t kRunLogKept = 1000;

// The history beside the backups folder: $XDG_DATA_HOME/tunerhub/run-log.csv, or
// ~/.local/share/tunerhub/run-log.csv. Either argument may be null.
std::filesystem::path runLogFile(const char* xdgDataHome, const char* home);

struct RunLogFileRead {
    std::vector<RunLogEntry> entries;  // oldest first
    std::vector<std::string> warnings; // one per line skipped: "FILE line N: why"
    Message error;                     // the file is there but could not be read; empty otherwise
};

// The history kept in `file`; a file that is not there is an empty history.
RunLogFileRead readRunLog(const std::filesystem::path& file);

struct RunLogAddResult {
    bool added = false;     // false for a run the newest entry already holds, or on an error
    RunLogFileRead history; // the history as it is now
    Message error;          // why the entry could not be kept; empty otherwise
};

// Adds `entry` unless the newest entry holds the same run, and keeps only the newest `keep`. The
// file is written beside itself and renamed into place, so a failure leaves it as it was. Damaged
// lines stay where they are until the oldest entries are dropped; a file that is no history at
// all is kept beside it as run-log.csv.unreadable and a new one begun.
RunLogAddResult addToRunLog(const std::filesystem::path& file, const RunLogEntry& entry,
                            std::size_t keep = kRunLogKept);

// The entries as a history file of their own (the window's "Export Run Log...").
FileWriteResult exportRunLog(const std::filesystem::path& target, std::span<const RunLogEntry> entries);

// The name an export is written under: the typed name, with ".csv" added unless it ends so.
std::filesystem::path csvExportPath(const std::filesystem::path& typed);

// The question before an export replaces a file that holds something; empty when there is none.
Message runLogExportQuestion(const std::filesystem::path& target);

} // namespace tunerhub

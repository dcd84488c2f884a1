#pragma once

#include "core/files/SettingsFile.h"

#include <ctime>
#include <filesystem>
#include <string>

namespace tunerhub {

// Where backups go: $XDG_DATA_HOME/tunerhub/backups, or ~/.local/share/tunerhub/backups when
// XDG_DATA_HOME is unset or not absolute. Either argument may be null.
std::filesystem::path backupFolder(const char* xdgDataHome, const char* home);

struct BackupResult {
    std::filesystem::path dataPath; // NAME.DATA
    std::filesystem::path jsonPath; // NAME.json beside it
    Message error;                  // which file and why; empty on success

    bool ok() const { return error.empty(); }
};

// Saves a controller's settings and curves before its firmware is replaced, as
// YYYY-MM-DD_HHMMSS_VERSION.DATA and .json in `folder` (made when missing). The version text is
// reduced to letters, digits, '.', '-' and '_'.
BackupResult writeSettingsBackup(const std::filesystem::path& folder, const SettingsFileContents& contents,
                                 const std::string& controllerVersion, std::time_t now);

} // namespace tunerhub

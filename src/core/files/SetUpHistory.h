#pragma once

#include "core/files/SettingsBackup.h"

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <vector>

namespace tunerhub {

// How many set-ups the history keeps; older ones are removed as new ones come.
inline constexpr std::size_t kSetUpHistoryKept = 100;

// Before a send replaces the set-up on the controller, what it held is kept beside the update
// backups as YYYY-MM-DD_HHMMSS_setup.DATA and .json; then only the newest `keep` remain.
BackupResult writeSetUpHistory(const std::filesystem::path& folder, const SettingsFileContents& contents,
                               std::time_t now, std::size_t keep = kSetUpHistoryKept);

// The history's .DATA files in `folder`, newest first.
std::vector<std::filesystem::path> setUpHistory(const std::filesystem::path& folder);

} // namespace tunerhub

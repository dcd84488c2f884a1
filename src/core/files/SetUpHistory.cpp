/*
 * Keeps a rolling history of set-ups in the backup folder as time-stamped _setup.DATA files with
 * .json copies. writeSetUpHistory writes one through writeSettingsBackup, with the tag standing
 * where a version would go. It then lists the history and removes the oldest files beyond `keep`.
 * setUpHistory lists the same files newest first.
 */
#include "core/files/SetUpHistory.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace tunerhub {
namespace {

constexpr const char* kHistoryTag = "setup";
// History files are recognised by this ending alone.
const std::string kHistoryEnding = std::string("_") + kHistoryTag + ".DATA";

// The history's .DATA files, oldest first: their names start with the time they were made.
std::vector<std::filesystem::path> historyFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened ends the loop at once and gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > kHistoryEnding.size() &&
            name.compare(name.size() - kHistoryEnding.size(), kHistoryEnding.size(), kHistoryEnding) == 0)
            files.push_back(entry.path());
    }
    // The YYYY-MM-DD_HHMMSS prefix makes name order time order, so a plain sort puts the oldest
    // first.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::filesystem::path> setUpHistory(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = historyFiles(folder);
    std::reverse(files.begin(), files.end());
    return files;
}

BackupResult writeSetUpHistory(const std::filesystem::path& folder, const SettingsFileContents& contents,
                               std::time_t now, std::size_t keep) {
    BackupResult result = writeSettingsBackup(folder, contents, kHistoryTag, now);
    if (!result.ok())
        return result;
    std::vector<std::filesystem::path> files = historyFiles(folder);
    // With 103 files and keep 100, surplus is 3, and files[0] to files[2], the oldest, are
    // removed; the file just written is among those counted.
    const std::size_t surplus = files.size() > keep ? files.size() - keep : 0;
    for (std::size_t i = 0; i < surplus; ++i) {
        std::error_code ignored; // a copy that cannot be removed now goes on a later send
        std::filesystem::remove(files[i], ignored);
        std::filesystem::path json = files[i];
        std::filesystem::remove(json.replace_extension(".json"), ignored);
    }
    return result;
}

} // namespace tunerhub

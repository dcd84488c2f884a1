/*
 * Picks the backup folder from XDG_DATA_HOME or HOME and writes a settings backup there. The
 * folder is made first, and a name is built from local time and the cleaned version. The .DATA
 * file is written, then its JSON copy. The result carries both paths even when a write fails.
 */
#include "core/files/SettingsBackup.h"

#include "core/state/Translatable.h"

#include "core/files/SettingsJson.h"

#include <cctype>
#include <ctime>
#include <system_error>

namespace tunerhub {
namespace {

std::tm localTime(std::time_t now) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now); // the C library's own order of arguments
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace

std::filesystem::path backupFolder(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    // A relative or empty XDG_DATA_HOME is ignored; with no HOME either, the base becomes
    // ./.local/share.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        base = xdgDataHome;
    else
        base = std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share";
    return base / "tunerhub" / "backups";
}

BackupResult writeSettingsBackup(const std::filesystem::path& folder, const SettingsFileContents& contents,
                                 const std::string& controllerVersion, std::time_t now) {
    BackupResult result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Nothing is written when the folder cannot be made; the paths stay empty.
    if (error) {
        result.error = TUNERHUB_MESSAGE("Messages", "The backup folder %1 could not be made: %2")
                           .arg(folder.string())
                           .arg(error.message());
        return result;
    }

    const std::tm local = localTime(now);
    char stamp[32];
    // With a four-digit year the stamp is 17 characters, well inside the 32-byte buffer.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &local);
    std::string version;
    // Other characters are dropped, so "v1.2/beta" becomes "v1.2beta"; a version left empty is
    // named "unknown".
    for (const char c : controllerVersion)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            version += c;
    const std::string name = std::string(stamp) + "_" + (version.empty() ? "unknown" : version);

    result.dataPath = folder / (name + ".DATA");
    result.jsonPath = folder / (name + ".json");
    FileWriteResult written = writeSettingsFile(result.dataPath, contents.settings, contents.boost,
                                                contents.brake, contents.throttle);
    // The JSON copy is written only after the .DATA file succeeds, so the error kept is the first
    // one reached.
    if (written.ok())
        written = writeSettingsJson(result.jsonPath, contents);
    result.error = written.error;
    return result;
}

} // namespace tunerhub

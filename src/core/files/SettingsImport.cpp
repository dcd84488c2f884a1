#include "core/files/SettingsImport.h"

#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/state/Translatable.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tunerhub {

bool isSettingsJsonName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".json";
}

SettingsImportResult readSettingsForImport(const std::filesystem::path& path) {
    if (!isSettingsJsonName(path)) {
        SettingsFileResult read = readSettingsFile(path);
        // Something other than a file (a pipe, a folder) is named as what it is; a missing or
        // damaged file gets the short "Import file error!".
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!read.ok() && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return {std::nullopt, TUNERHUB_MESSAGE("Messages", "%1\n\n%2")
                                      .arg(Message("Messages", kImportErrorText))
                                      .arg(read.detail)};
        if (!read.ok())
            return {std::nullopt, Message("Messages", kImportErrorText)};
        return {std::move(read.contents), {}};
    }
    SettingsJsonResult read = readSettingsJson(path);
    if (read.ok())
        return {std::move(read.contents), {}};
    const std::string name = path.filename().string();
    // A first-generation controller's settings fail the reader at its first unknown member; naming
    // the controller says more than that.
    if (readV1SettingsJson(path).ok())
        return {std::nullopt,
                TUNERHUB_MESSAGE("Messages", "%1\n\n%2: it holds a first-generation controller's "
                                             "settings, which the connected controller does not take.")
                    .arg(Message("Messages", kImportErrorText))
                    .arg(name)};
    // The reader's own words name the member or the place in the file.
    return {std::nullopt, TUNERHUB_MESSAGE("Messages", "%1\n\n%2: %3")
                              .arg(Message("Messages", kImportErrorText))
                              .arg(name)
                              .arg(read.error)};
}

} // namespace tunerhub

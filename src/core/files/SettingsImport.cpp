#include "core/files/SettingsImport.h"

#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"

#include <algorithm>
#include <cctype>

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
        if (!read.ok())
            return {std::nullopt, kImportErrorText};
        return {std::move(read.contents), {}};
    }
    SettingsJsonResult read = readSettingsJson(path);
    if (read.ok())
        return {std::move(read.contents), {}};
    const std::string refused = std::string(kImportErrorText) + "\n\n" + path.filename().string() + ": ";
    // A first-generation controller's settings fail the reader at its first unknown member; naming
    // the controller says more than that.
    if (readV1SettingsJson(path).ok())
        return {std::nullopt, refused + "it holds a first-generation controller's settings, which the "
                                        "connected controller does not take."};
    return {std::nullopt, refused + read.error};
}

} // namespace tunerhub

#pragma once

#include "core/files/SettingsFile.h"
#include "core/model/V1Settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tunerhub {

// What a settings file is, by its name alone, letter case aside: a .DATA image, a readable JSON
// text, or neither (which no settings file is written as).
enum class SettingsFileKind { Data, Json, Other };
SettingsFileKind settingsFileKindOf(const std::filesystem::path& path);

// A settings file of either controller generation: a .DATA image or a readable copy of a current
// controller's set-up, or the JSON text of a first-generation controller's settings (which names
// its controller). Any name that is not a JSON text's is read as a .DATA image.
struct AnySettingsFile {
    std::optional<SettingsFileContents> contents;
    std::optional<V1Settings> v1;
    Message error; // names the file once and says why it was refused; empty on success

    bool ok() const { return contents || v1; }
};
AnySettingsFile readAnySettingsFile(const std::filesystem::path& path);

} // namespace tunerhub

/*
 * Classifies settings files by name and reads any of them. Names ending in .json, in any letter
 * case, go to the JSON readers; all others go to the .DATA reader. A JSON text whose root has a
 * "controller" member is read as first-generation settings, and any other as a current set-up.
 * Every refusal except an unreadable .DATA file is prefixed with the file's path.
 */
#include "core/files/SettingsFileKind.h"

#include "core/files/JsonText.h"
#include "core/files/SettingsImport.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"

#include <algorithm>
#include <cctype>

namespace tunerhub {

SettingsFileKind settingsFileKindOf(const std::filesystem::path& path) {
    if (isSettingsJsonName(path))
        return SettingsFileKind::Json;
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "a.Data" is Data, while "a.DATA.bak" is Other because only the last extension counts.
    return extension == ".data" ? SettingsFileKind::Data : SettingsFileKind::Other;
}

namespace {

// "NAME: why", the file named once before the reason.
Message named(const std::string& name, Message why) {
    return Message::plainTemplate("%1: %2", {Message::plain(name), std::move(why)});
}

} // namespace

AnySettingsFile readAnySettingsFile(const std::filesystem::path& path) {
    // The full path, not just the file name, heads each message.
    const std::string name = path.string();
    if (!isSettingsJsonName(path)) {
        SettingsFileResult read = readSettingsFile(path);
        if (read.ok())
            return {std::move(read.contents), std::nullopt, {}};
        // The system's reason names the file already.
        return {std::nullopt, std::nullopt,
                read.error == SettingsFileError::Unreadable ? read.detail : named(name, read.detail)};
    }
    const TextReadResult read = readSettingsText(path);
    if (!read.ok())
        return {std::nullopt, std::nullopt, read.error};
    // Only a first-generation controller's text names its controller.
    const JsonParseResult parsed = parseJson(read.text);
    // Text that does not parse as JSON falls through to settingsFromJson below.
    if (parsed.ok() && jsonMember(*parsed.value, "controller") != nullptr) {
        V1SettingsJsonResult v1 = v1SettingsFromJson(read.text);
        // The error is added only when v1.ok() is false; the settings are passed on as the reader
        // gave them.
        return {std::nullopt, std::move(v1.settings), v1.ok() ? Message() : named(name, v1.error)};
    }
    SettingsJsonResult current = settingsFromJson(read.text);
    return {std::move(current.contents), std::nullopt, current.ok() ? Message() : named(name, current.error)};
}

} // namespace tunerhub

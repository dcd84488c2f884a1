#pragma once

#include "core/files/FileAccess.h"
#include "core/model/V1Settings.h"
#include "core/state/Message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tunerhub {

// A first-generation controller's settings as readable JSON text, for keeping and sharing a
// set-up of a controller that has no settings file of its own:
// {"format": 1, "controller": "v1", "subtype": 10|11, "settings": {name: {"value", "text"}, ...}}.
// The BEC setting is written for subtype 11 only, as only those controllers have it.
std::string v1SettingsToJson(const V1Settings& settings);

struct V1SettingsJsonResult {
    std::optional<V1Settings> settings;
    Message error; // where and why the text was refused; empty on success

    bool ok() const { return settings.has_value(); }
};

// Reads the text `v1SettingsToJson` writes, checking every part: format 1, controller "v1", a
// subtype of 10 or 11, each setting of that subtype present once with a value in range (and a
// "text", when given, that matches it), nothing unknown.
V1SettingsJsonResult v1SettingsFromJson(std::string_view text);

FileWriteResult writeV1SettingsJson(const std::filesystem::path& path, const V1Settings& settings);
// Reads and checks a file; texts beyond 1 MiB are refused unread.
V1SettingsJsonResult readV1SettingsJson(const std::filesystem::path& path);

} // namespace tunerhub

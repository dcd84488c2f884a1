#pragma once

#include "core/files/FileAccess.h"
#include "core/files/SetUpNotes.h"
#include "core/files/SettingsFile.h"
#include "core/state/Message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tunerhub {

// The readable copy of a settings file: the same settings, run log and curves as JSON text, for
// people to compare set-ups and share them. The .DATA file stays the one the program imports.
inline constexpr int kSettingsJsonFormat = 1;

// {"format": 1, "car": "...", "notes": "...", "settings": {name: {"value", "text"} x 27},
//  "runLog": {name: {"value", "text"} x 4}, "curves": {"throttle": [[x, y], ...], "brake": [...],
//  "boost": [...]}}, one field per line. "car" and "notes" are written only when they hold text.
// A value beyond its option list is written with "text": null. A curve lists its points up to the
// first [100, 100]; its sampled table is not written, it follows from the points.
std::string settingsToJson(const SettingsFileContents& contents, const SetUpNotes& notes = {});

struct SettingsJsonResult {
    std::optional<SettingsFileContents> contents;
    SetUpNotes notes; // empty in a copy written without them
    Message error;    // where and why the text was refused; empty on success

    bool ok() const { return contents.has_value(); }
};

// Reads the text `settingsToJson` writes, checking every part: format 1, each of the 27 settings
// and 4 run-log fields present once with a value in range (and a "text", when given, that matches
// it), "car" and "notes" strings when present, nothing unknown, and curves of 2 to 40 points from [0, 0] to
// [100, 100] with x never falling. Curve tables are sampled from the points, as the curve editor stores a
// curve.
SettingsJsonResult settingsFromJson(std::string_view text);

// NAME.json beside NAME.DATA (the file name loses everything from its last '.').
std::filesystem::path jsonCopyPath(const std::filesystem::path& dataPath);

// Writes the readable copy in place of `path`, atomically.
FileWriteResult writeSettingsJson(const std::filesystem::path& path, const SettingsFileContents& contents,
                                  const SetUpNotes& notes = {});

// Reads and checks a readable copy. Texts beyond 1 MiB are refused unread.
SettingsJsonResult readSettingsJson(const std::filesystem::path& path);

} // namespace tunerhub

#pragma once

#include "core/files/SettingsFile.h"
#include "core/state/Message.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tunerhub {

struct SettingsImportResult {
    std::optional<SettingsFileContents> contents;
    Message error; // what the user is told when the file is refused; empty on success

    bool ok() const { return contents.has_value(); }
};

// Whether a file is taken as a readable copy: its name ends in ".json", in any case.
bool isSettingsJsonName(const std::filesystem::path& path);

// Reads a settings file for the import, checked in full before anything is taken: a .DATA file,
// or a readable copy (NAME.json) under the same checks as the command line's `write FILE.json`.
// A copy of a first-generation controller's settings is refused, as the import is for the
// current controller's pages. A damaged .DATA file gets the short "Import file error!"; one that
// cannot be read, and a refused copy, also say what is wrong.
SettingsImportResult readSettingsForImport(const std::filesystem::path& path);

} // namespace tunerhub

#pragma once

#include "core/files/FileAccess.h"
#include "core/files/SetUpNotes.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/model/V1Settings.h"
#include "core/state/Message.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tunerhub {

// A set-up file as a document: a current controller's set-up (a .DATA file or its readable copy)
// or a first-generation controller's settings (a JSON text), with the racer's notes.
struct SetUpFile {
    std::optional<SettingsFileContents> contents;
    std::optional<V1Settings> v1;
    SetUpNotes notes;
    Message error; // names the file and says why it was refused; empty on success

    bool ok() const { return contents || v1; }
};

// Reads either generation's file. A .DATA file has no room for notes: they come from its readable
// copy beside it, when that one reads.
SetUpFile readSetUpFile(const std::filesystem::path& path);

// Saves a current set-up as export does: the .DATA file, then its readable copy with the notes.
// Each is written beside its target and renamed over it.
FileWriteResult writeSetUpFiles(const ExportFiles& files, const SettingsFileContents& contents,
                                const SetUpNotes& notes);

} // namespace tunerhub

/*
 * Reads a set-up of either generation and takes its notes from the readable JSON copy. Writes a
 * current set-up as a .DATA file followed by that copy.
 */
#include "core/files/SetUpFiles.h"

#include "core/files/SettingsFileKind.h"
#include "core/files/SettingsJson.h"

namespace tunerhub {

SetUpFile readSetUpFile(const std::filesystem::path& path) {
    AnySettingsFile read = readAnySettingsFile(path);
    SetUpFile file{std::move(read.contents), std::move(read.v1), {}, std::move(read.error)};
    // A first-generation file or a refused one returns here without notes.
    if (!file.contents)
        return file;
    // The readable copy is read again for its notes: the reader above keeps only the set-up.
    const std::filesystem::path copy =
        settingsFileKindOf(path) == SettingsFileKind::Json ? path : jsonCopyPath(path);
    std::error_code error;
    if (std::filesystem::is_regular_file(copy, error)) {
        const SettingsJsonResult notes = readSettingsJson(copy);
        // A copy that is missing or does not read leaves the notes empty, and the file still
        // counts as read.
        if (notes.ok())
            file.notes = notes.notes;
    }
    return file;
}

FileWriteResult writeSetUpFiles(const ExportFiles& files, const SettingsFileContents& contents,
                                const SetUpNotes& notes) {
    FileWriteResult written =
        writeSettingsFile(files.data, contents.settings, contents.boost, contents.brake, contents.throttle);
    // The copy is written only once the .DATA file is; otherwise the .DATA file's error is
    // returned and the copy is not touched.
    if (written.ok())
        written = writeSettingsJson(files.json, contents, notes);
    return written;
}

} // namespace tunerhub

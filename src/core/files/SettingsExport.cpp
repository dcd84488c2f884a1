#include "core/files/SettingsExport.h"

#include "core/files/FileAccess.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/state/Translatable.h"

#include <system_error>

namespace tunerhub {

ExportFiles exportFiles(const std::filesystem::path& chosen) {
    const std::filesystem::path data = withDataExtension(chosen);
    return {data, jsonCopyPath(data)};
}

bool replacesSomething(const std::filesystem::path& path) {
    const FileReadResult read = readFileLimited(path, 1);
    std::error_code error;
    // A pipe or a device is not read, but it would be replaced; a folder is not (the write fails
    // and says so).
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    const bool other = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
                       !std::filesystem::is_directory(status);
    return (read.ok() && !read.bytes.empty()) || other;
}

std::vector<std::filesystem::path> filesAnExportWouldReplace(const ExportFiles& files) {
    std::vector<std::filesystem::path> replaced;
    for (const std::filesystem::path& path : {files.data, files.json})
        if (replacesSomething(path))
            replaced.push_back(path);
    return replaced;
}

Message replaceQuestion(const std::vector<std::filesystem::path>& replaced) {
    // An export writes two files, the .DATA file and its .json copy, so one or both are named.
    switch (replaced.size()) {
    case 0:
        return {};
    case 1:
        return TUNERHUB_MESSAGE("Messages", "%1 already exists. Do you want to overwrite it?")
            .arg(replaced[0].filename().string());
    default:
        break;
    }
    return TUNERHUB_MESSAGE("Messages", "%1 and %2 already exist. Do you want to overwrite them?")
        .arg(replaced[0].filename().string())
        .arg(replaced[1].filename().string());
}

} // namespace tunerhub

#include "core/files/SettingsExport.h"

#include "core/files/FileAccess.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"

namespace tunerhub {

ExportFiles exportFiles(const std::filesystem::path& chosen) {
    const std::filesystem::path data = withDataExtension(chosen);
    return {data, jsonCopyPath(data)};
}

std::vector<std::filesystem::path> filesAnExportWouldReplace(const ExportFiles& files) {
    std::vector<std::filesystem::path> replaced;
    for (const std::filesystem::path& path : {files.data, files.json}) {
        const FileReadResult read = readFileLimited(path, 1);
        if (read.ok() && !read.bytes.empty())
            replaced.push_back(path);
    }
    return replaced;
}

std::string replaceQuestion(const std::vector<std::filesystem::path>& replaced) {
    if (replaced.empty())
        return {};
    std::string names;
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        if (i > 0)
            names += i + 1 == replaced.size() ? " and " : ", ";
        names += replaced[i].filename().string();
    }
    if (replaced.size() == 1)
        return names + " already exists. Do you want to overwrite it?";
    return names + " already exist. Do you want to overwrite them?";
}

} // namespace tunerhub

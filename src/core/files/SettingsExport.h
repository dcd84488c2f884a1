#pragma once

#include "core/state/Message.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tunerhub {

// The two files an export writes for the name the user chose: NAME.DATA, and beside it the
// readable copy NAME.json.
struct ExportFiles {
    std::filesystem::path data;
    std::filesystem::path json;
};

ExportFiles exportFiles(const std::filesystem::path& chosen);

// Whether writing `path` replaces something worth a question: a file there that can be read and
// is not empty.
bool replacesSomething(const std::filesystem::path& path);

// Those of the two that can be read and hold something, in the order above: an export replaces
// them only when the user says so. An empty file holds nothing worth a question.
std::vector<std::filesystem::path> filesAnExportWouldReplace(const ExportFiles& files);

// The question that names them by file name, or an empty text when there is nothing to ask.
Message replaceQuestion(const std::vector<std::filesystem::path>& replaced);

} // namespace tunerhub

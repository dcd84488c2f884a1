#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tunerhub {

// A file name as the program's texts hold it: UTF-8 on every system, whatever the system's own
// form of names (UTF-16 on Windows, where path::string() cannot hold every name and throws).
std::string pathText(const std::filesystem::path& path);

// std::fopen by a name the C library's narrow names might not hold (on Windows any name outside
// the code page).
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

} // namespace tunerhub

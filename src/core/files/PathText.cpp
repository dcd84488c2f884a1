/*
 * Gives a path as UTF-8 text via u8string, and opens a file by path: _wfopen with the mode widened
 * byte by byte on Windows, std::fopen elsewhere.
 */
#include "core/files/PathText.h"

#ifdef _WIN32
#include <cstring>
#include <cwchar>
#endif

namespace tunerhub {

std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace tunerhub

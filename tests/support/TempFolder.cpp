/*
 * Makes a folder with a fresh random name in the system temporary directory and deletes it, with
 * everything inside, when the object is destroyed. write() puts text or bytes under it, creating
 * any subfolders the name needs, and returns the full path.
 */
#include "support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace tunerhub {

TempFolder::TempFolder() {
    // A random name is taken only when this call made the folder, so several test programs
    // running at once never share one.
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char name[32];
        // The %08x format gives 8 hexadecimal digits, so the name always fits the 32-byte buffer.
        std::snprintf(name, sizeof name, "tunerhub-test-%08x", static_cast<unsigned>(random()));
        std::error_code error;
        // A false return with no error means the name was taken, so another is tried; any real
        // error throws at once.
        if (std::filesystem::create_directory(base / name, error)) {
            m_path = base / name;
            return;
        }
        if (error)
            throw std::runtime_error("cannot create a temporary folder in " + base.string() + ": " +
                                     error.message());
    }
    // Reached only after 64 names in a row were already taken.
    throw std::runtime_error("cannot find a free temporary folder name in " + base.string());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Errors are swallowed so the destructor never throws.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = m_path / name;
    // A name such as "a/b.json" creates "a" first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name,
                                        std::span<const std::uint8_t> bytes) const {
    // Reinterprets the bytes as characters, so the file holds exactly those bytes.
    return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace tunerhub

#pragma once

#include "core/state/Message.h"
#include <cstddef>
#include <cstdint>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

struct FileReadResult {
    std::vector<std::uint8_t> bytes; // at most the limit asked for
    bool longerThanLimit = false;    // the file holds more than `bytes`
    Message error;                   // why the file could not be read; empty on success

    bool ok() const { return error.empty(); }
};

// Reads at most `limit` bytes of a file and notes whether more follow, so a huge or endless file
// never fills memory.
FileReadResult readFileLimited(const std::filesystem::path& path, std::size_t limit);

struct TextReadResult {
    std::string text;
    Message error; // why the text was not read; empty on success

    bool ok() const { return error.empty(); }
};

// Reads a settings text of up to 1 MiB; a larger file is refused unread, as no settings text
// comes near that size.
TextReadResult readSettingsText(const std::filesystem::path& path);

struct FileWriteResult {
    Message error; // names the file and the system's reason; empty on success

    bool ok() const { return error.empty(); }
};

// Writes `bytes` to a new file beside `target`, flushes it and renames it over `target`, so a
// failure at any point leaves an existing file as it was and no partial file behind.
FileWriteResult writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace tunerhub

#pragma once

#include "core/files/FileAccess.h"
#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"
#include "core/state/Message.h"
#include "core/state/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tunerhub {

// A .DATA file holds one fixed-size image, stored back to front.
inline constexpr std::size_t kSettingsImageSize = 799;
// The import reads into a buffer of this size; anything longer is not read further.
inline constexpr std::size_t kSettingsReadLimit = 800;

// What the user sees when a file is refused, whatever the reason.
inline constexpr const char* kImportErrorText = TUNERHUB_TEXT("Messages", "Import file error!");
inline constexpr const char* kImportErrorCaption = TUNERHUB_TEXT("Messages", "Import");

// Everything a .DATA file carries: fields 1..31 and the three curves. `profile` is not in it.
struct SettingsFileContents {
    EscSettings settings; // fields 1..31 from the file; `profile` and `appliedProfile` 0
    CurveData boost;
    CurveData brake;
    CurveData throttle;

    // Stores fields 1..31 into `record`; its `profile` and `appliedProfile` stay as they are.
    void storeFieldsInto(EscSettings& record) const;
    bool operator==(const SettingsFileContents&) const = default;
};

// Why a file was refused. The user is told "Import file error!" for each of them.
enum class SettingsFileError {
    None,
    Unreadable,     // the file could not be opened or read
    WrongSize,      // not exactly one image long
    BadMagic,       // image bytes 0 and 1 are not 0x10 0xA0
    LengthMismatch, // the length field differs from the file's length
    BadChecksum,
};

struct SettingsFileResult {
    std::optional<SettingsFileContents> contents;
    SettingsFileError error = SettingsFileError::None;
    // Why, in words: the system's reason (naming the file) when it could not be read; otherwise
    // what is wrong with its contents ("the file is 512 bytes long; ...").
    Message detail;

    bool ok() const { return contents.has_value(); }
};

// The 16-bit sum of all image bytes with the checksum's own two bytes (offsets 6, 7) as 0.
std::uint16_t settingsImageChecksum(std::span<const std::uint8_t> image);

// The image in memory order, checksum filled in.
std::array<std::uint8_t, kSettingsImageSize> buildSettingsImage(const EscSettings& settings,
                                                                const CurveData& boost,
                                                                const CurveData& brake,
                                                                const CurveData& throttle);

// The file's bytes: the image reversed.
std::vector<std::uint8_t> buildSettingsFile(const EscSettings& settings, const CurveData& boost,
                                            const CurveData& brake, const CurveData& throttle);

// Reverses a file into its image and checks it: exactly one image long, magic, length field,
// checksum. Never reads past `file`.
SettingsFileResult parseSettingsFile(std::span<const std::uint8_t> file);

// The name a chosen export path is written under: the file name loses everything from its last
// '.' and gains ".DATA". Folder names are left alone, dots and all.
std::filesystem::path withDataExtension(const std::filesystem::path& chosen);

// Reads (at most 800 bytes) and parses a .DATA file.
SettingsFileResult readSettingsFile(const std::filesystem::path& path);

// Writes a .DATA file in place of `path`, atomically.
FileWriteResult writeSettingsFile(const std::filesystem::path& path, const EscSettings& settings,
                                  const CurveData& boost, const CurveData& brake, const CurveData& throttle);

} // namespace tunerhub

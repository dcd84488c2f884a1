#pragma once

#include "core/files/FileAccess.h"
#include "core/model/FirmwareKind.h"
#include "core/state/Message.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

inline constexpr std::size_t kImageBufferSize = 65536; // the largest image the program sends
inline constexpr std::size_t kImageBlockSize = 512;    // block protocol: bytes per block
// ".xut" and ".hgm" files are stored with every byte XORed with this key.
inline constexpr std::uint8_t kImageKey = 0x5A;

// A loaded image, ready to send, or why it must not be sent.
struct FirmwareLoadResult {
    std::vector<std::uint8_t> image;
    Message error;           // empty when the image may be sent
    bool unreadable = false; // the file itself could not be opened or read

    bool ok() const { return error.empty(); }
};

// One ".xup" character pair as a byte: 16·d(first) + d(second), kept to 8 bits, where 'A'..'F'
// count 10..15, '0'..'9' their value and every other character 0. Lenient on purpose: it is
// how the controller's image files have always been read; refusing bad text is the job of
// decodeRecordImage().
std::uint8_t hexPairToByte(char first, char second);

// Reads `text` two characters at a time until fewer than two remain, with hexPairToByte().
std::vector<std::uint8_t> readHexPairs(std::string_view text);

// The wire size (length prefix included) of each record of a record image, in order; nothing
// when the records do not end exactly at the image's end. An empty image has no records.
std::optional<std::vector<std::size_t>> recordSizes(std::span<const std::uint8_t> image);

// A ".xut" or ".hgm" file's bytes, unkeyed. Refused when larger than the image buffer or when
// 512 bytes or shorter: the block sequence always starts with one full block and needs a
// shorter last one after it.
FirmwareLoadResult decodeBlockImage(std::span<const std::uint8_t> fileBytes);

// A ".xup" file's text as an image. Refused unless the text is one unbroken even-length run of
// '0'..'9' and 'A'..'F' (one "\n" or "\r\n" at the very end allowed), the image fits the
// buffer, and its records fill it exactly.
FirmwareLoadResult decodeRecordImage(std::string_view text);

// The block protocol announces the image's length in 16 bits: a longer ".xut" or ".hgm" image
// would go out announced as something else. Why the image at `path` cannot be sent that way, or
// nothing when it can (".xup" images go out as records and have no such limit).
std::optional<Message> blockLengthProblem(FirmwareKind kind, const std::string& path,
                                          std::size_t imageLength);

// What a firmware file's bytes look like, whatever its name says. A record image is hexadecimal
// text; a block image is bytes under the image key, which never make up a text of that length.
enum class FirmwareContent {
    HexText, // hexadecimal digits (either case) with spaces or line ends at most
    Text,    // other printable text
    Binary,  // bytes that are not text
};
FirmwareContent firmwareContentOf(std::span<const std::uint8_t> bytes);

// Reads an image file of the given kind, no more of it than proves it too large.
FileReadResult readFirmwareFile(FirmwareKind kind, const std::filesystem::path& path);
// Decodes what readFirmwareFile() read from `path`. Errors name the file.
FirmwareLoadResult decodeFirmwareFile(FirmwareKind kind, const std::filesystem::path& path,
                                      const FileReadResult& read);
// Both of them.
FirmwareLoadResult loadFirmwareImage(FirmwareKind kind, const std::filesystem::path& path);

} // namespace tunerhub

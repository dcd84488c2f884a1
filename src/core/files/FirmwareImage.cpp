/*
 * Turns firmware files into images that may be sent. A file is first read with a size limit that
 * depends on its kind, then decoded. ".xup" files are decoded as uppercase hexadecimal text whose
 * bytes must split exactly into length-prefixed records; other kinds as raw bytes with the image
 * key XORed off. decodeFirmwareFile puts the path in front of any refusal and marks read failures
 * as unreadable, and loadFirmwareImage chains the read and the decode. firmwareContentOf and
 * blockLengthProblem are separate checks callers may run on a file's bytes or an image's length.
 */
#include "core/files/FirmwareImage.h"

#include "core/state/Translatable.h"

#include <algorithm>

namespace tunerhub {
namespace {

// Each image byte is two characters; one line end may follow the last.
constexpr std::size_t kRecordTextLimit = 2 * kImageBufferSize + 2;
// Each record begins with a two-byte big-endian length that does not count those two bytes.
constexpr std::size_t kRecordHeaderSize = 2;
// The block protocol announces the image's length in 16 bits.
constexpr std::size_t kBlockImageLimit = 0xFFFF;

// Lowercase and other characters give 0 here; decodeRecordImage refuses such text before decoding
// it.
int digitValue(char c) {
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= '0' && c <= '9')
        return c - '0';
    return 0;
}

bool isUpperHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

FirmwareLoadResult refused(Message error) {
    return {{}, std::move(error)};
}

std::string_view withoutFinalLineEnd(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::uint8_t hexPairToByte(char first, char second) {
    return static_cast<std::uint8_t>(16 * digitValue(first) + digitValue(second));
}

std::vector<std::uint8_t> readHexPairs(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    // The i + 1 < size test stops when fewer than two characters are left, so an odd trailing
    // digit is dropped: "0A1" gives one byte, 0x0A.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(hexPairToByte(text[i], text[i + 1]));
    return bytes;
}

std::optional<std::vector<std::size_t>> recordSizes(std::span<const std::uint8_t> image) {
    std::vector<std::size_t> sizes;
    std::size_t offset = 0;
    while (offset < image.size()) {
        if (image.size() - offset < kRecordHeaderSize)
            return std::nullopt;
        // Example: bytes 00 03 41 42 43 00 00 give sizes 5 (header plus three bytes) and 2 (an
        // empty record). Had the first length been 00 09, 9 + 2 would pass the end and nothing
        // would be returned.
        const std::size_t size = kRecordHeaderSize + (std::size_t{image[offset]} << 8 | image[offset + 1]);
        if (size > image.size() - offset)
            return std::nullopt;
        sizes.push_back(size);
        offset += size;
    }
    return sizes;
}

FirmwareLoadResult decodeBlockImage(std::span<const std::uint8_t> fileBytes) {
    if (fileBytes.size() > kImageBufferSize)
        return refused(
            TUNERHUB_MESSAGE("Messages", "The firmware image is %1 bytes long; at most %2 bytes can be sent.")
                .arg(fileBytes.size())
                .arg(kImageBufferSize));
    // Sizes 513 to 65536 pass; exactly 512 is refused too, since it leaves no shorter last block.
    if (fileBytes.size() <= kImageBlockSize)
        return refused(
            TUNERHUB_MESSAGE("Messages",
                             "The firmware image is %1 bytes long; it must be longer than %2 bytes.")
                .arg(fileBytes.size())
                .arg(kImageBlockSize));
    FirmwareLoadResult result;
    result.image.resize(fileBytes.size());
    std::transform(fileBytes.begin(), fileBytes.end(), result.image.begin(),
                   [](std::uint8_t byte) { return static_cast<std::uint8_t>(byte ^ kImageKey); });
    return result;
}

FirmwareLoadResult decodeRecordImage(std::string_view text) {
    // The checks run in this order: a stray character is reported before an odd length, and an
    // empty text, or one holding only a line end, gets the empty message.
    const std::string_view digits = withoutFinalLineEnd(text);
    // The reported position is 1-based, counted in the text without its final line end.
    if (const auto bad = std::find_if_not(digits.begin(), digits.end(), isUpperHexDigit); bad != digits.end())
        return refused(
            TUNERHUB_MESSAGE("Messages",
                             "The firmware file holds a character other than 0-9 and A-F at position %1.")
                .arg(bad - digits.begin() + 1));
    if (digits.size() % 2 != 0)
        return refused(
            TUNERHUB_MESSAGE("Messages", "The firmware file holds an odd number of hexadecimal digits."));
    if (digits.empty())
        return refused(TUNERHUB_MESSAGE("Messages", "The firmware file is empty."));
    // Example: 131072 digits make 65536 bytes and pass; 131074 digits do not.
    if (digits.size() / 2 > kImageBufferSize)
        return refused(
            TUNERHUB_MESSAGE("Messages", "The firmware image is %1 bytes long; at most %2 bytes can be sent.")
                .arg(digits.size() / 2)
                .arg(kImageBufferSize));

    FirmwareLoadResult result;
    result.image = readHexPairs(digits);
    // Records are checked on the decoded bytes, so the length prefixes count image bytes, not
    // characters.
    if (!recordSizes(result.image))
        return refused(TUNERHUB_MESSAGE("Messages", "The firmware image's records do not fill it exactly."));
    return result;
}

FirmwareContent firmwareContentOf(std::span<const std::uint8_t> bytes) {
    // Any byte outside printable ASCII that is not a space, tab or line end returns Binary at
    // once. Otherwise HexText needs at least one hex digit and nothing but hex digits and spaces.
    // Example: "0A 1f\n" is HexText, "hello" is Text because 'h' is no hex digit, and an empty
    // span is Text.
    const auto isSpace = [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto isHexDigit = [](std::uint8_t c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    bool hex = false;
    bool text = true;
    for (const std::uint8_t c : bytes) {
        if (isHexDigit(c))
            hex = true;
        else if (!isSpace(c))
            text = false;
        if (!isSpace(c) && (c < 0x20 || c > 0x7E))
            return FirmwareContent::Binary;
    }
    return hex && text ? FirmwareContent::HexText : FirmwareContent::Text;
}

FileReadResult readFirmwareFile(FirmwareKind kind, const std::filesystem::path& path) {
    // The ".xup" limit covers two characters per byte plus a line end; other kinds are read up to
    // the buffer size itself.
    return readFileLimited(path, kind == FirmwareKind::Xup ? kRecordTextLimit : kImageBufferSize);
}

FirmwareLoadResult decodeFirmwareFile(FirmwareKind kind, const std::filesystem::path& path,
                                      const FileReadResult& read) {
    if (!read.ok()) {
        // Only open or read failures set unreadable, so callers can tell them from a file that was
        // read but refused.
        FirmwareLoadResult unreadable = refused(read.error);
        unreadable.unreadable = true;
        return unreadable;
    }
    if (read.longerThanLimit)
        return refused(TUNERHUB_MESSAGE("Messages", "\"%1\": the firmware image is larger than %2 bytes.")
                           .arg(path.string())
                           .arg(kImageBufferSize));

    // The read bytes are viewed as characters, without a copy, for the text decoder.
    FirmwareLoadResult result =
        kind == FirmwareKind::Xup ? decodeRecordImage(std::string_view(
                                        reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()))
                                  : decodeBlockImage(read.bytes);
    // Decoder messages do not name the file; the path is added here, in front of the message.
    if (!result.ok())
        result.error = TUNERHUB_MESSAGE("Messages", "\"%1\": %2").arg(path.string()).arg(result.error);
    return result;
}

FirmwareLoadResult loadFirmwareImage(FirmwareKind kind, const std::filesystem::path& path) {
    return decodeFirmwareFile(kind, path, readFirmwareFile(kind, path));
}

std::optional<Message> blockLengthProblem(FirmwareKind kind, const std::string& path,
                                          std::size_t imageLength) {
    // kBlockImageLimit is 65535 while the buffer takes 65536, so a 65536-byte block image passes
    // decodeBlockImage yet is reported here.
    if (kind == FirmwareKind::Xup || imageLength <= kBlockImageLimit)
        return std::nullopt;
    return TUNERHUB_MESSAGE("Messages", "\"%1\": the firmware image is %2 bytes long; its length must fit 16 "
                                        "bits, so at most %3 bytes can be sent.")
        .arg(path)
        .arg(imageLength)
        .arg(kBlockImageLimit);
}

} // namespace tunerhub

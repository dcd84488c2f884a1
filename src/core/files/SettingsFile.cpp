/*
 * Converts between the controller's settings and the .DATA file's fixed 799-byte image, which the
 * file stores byte-reversed. The image holds a magic pair, a little-endian length, a checksum and
 * a format marker. The fields follow from offset 16 in parameterOrder() at each one's file width.
 * Three 250-byte curves follow from offset 48, then one trailing byte. buildSettingsImage fills
 * fields and curves before it computes the checksum. parseSettingsFile undoes this after checking
 * size, magic, length and checksum, in that order.
 */
#include "core/files/SettingsFile.h"

#include "core/model/ParameterTable.h"

#include <algorithm>

namespace tunerhub {
namespace {

constexpr std::uint8_t kMagic0 = 0x10;
constexpr std::uint8_t kMagic1 = 0xA0;
constexpr std::size_t kLengthOffset = 2;
constexpr std::size_t kChecksumOffset = 6;
// Only byte 9 is set, to 0x01; the parser does not check these eight bytes.
constexpr std::size_t kFormatOffset = 8; // 0x00 0x01, then six zero bytes
constexpr std::size_t kFieldsOffset = 16;
constexpr std::size_t kCurvesOffset = 48;
constexpr std::size_t kCurveSize = 250;

// 48 + 3 × 250 + 1 = 799; the one byte after the throttle curve is left zero when an image is
// built.
static_assert(kCurvesOffset + 3 * kCurveSize + 1 == kSettingsImageSize);
// The curve copies below take table, pointX and pointY back to back, so their sizes must add up to
// the 250 bytes each curve occupies.
static_assert(sizeof(CurveData) == kCurveSize);

using Image = std::array<std::uint8_t, kSettingsImageSize>;

// Writes the three arrays in the same order getCurve reads them; changing one order without the
// other mixes up the curve's parts.
void putCurve(Image& image, std::size_t offset, const CurveData& curve) {
    auto out = image.begin() + static_cast<std::ptrdiff_t>(offset);
    out = std::copy(curve.table.begin(), curve.table.end(), out);
    out = std::copy(curve.pointX.begin(), curve.pointX.end(), out);
    std::copy(curve.pointY.begin(), curve.pointY.end(), out);
}

CurveData getCurve(const Image& image, std::size_t offset) {
    CurveData curve;
    auto in = image.begin() + static_cast<std::ptrdiff_t>(offset);
    std::copy_n(in, curve.table.size(), curve.table.begin());
    in += static_cast<std::ptrdiff_t>(curve.table.size());
    std::copy_n(in, curve.pointX.size(), curve.pointX.begin());
    in += static_cast<std::ptrdiff_t>(curve.pointX.size());
    std::copy_n(in, curve.pointY.size(), curve.pointY.begin());
    return curve;
}

SettingsFileResult refused(SettingsFileError error, Message detail) {
    SettingsFileResult result;
    result.error = error;
    result.detail = std::move(detail);
    return result;
}

// The checks of the image say what is wrong in English only, as a technical detail.
SettingsFileResult refused(SettingsFileError error, std::string detail) {
    return refused(error, Message::plain(std::move(detail)));
}

std::string sizeDetail(std::size_t size) {
    return "the file is " + std::to_string(size) + " bytes long; a settings file is exactly " +
           std::to_string(kSettingsImageSize) + " bytes";
}

} // namespace

// Copies only the fields parameterOrder() lists, the same ones the file carries, so every other
// field of `record` keeps its value.
void SettingsFileContents::storeFieldsInto(EscSettings& record) const {
    for (const FieldDescriptor& descriptor : parameterOrder())
        record.*descriptor.field = settings.*descriptor.field;
}

// Works on the image in memory order, not file order. Skipping offsets 6 and 7 lets the same sum
// check an image whose checksum is already filled in. Each addition wraps at 16 bits.
std::uint16_t settingsImageChecksum(std::span<const std::uint8_t> image) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
        if (i != kChecksumOffset && i != kChecksumOffset + 1)
            sum = static_cast<std::uint16_t>(sum + image[i]);
    return sum;
}

std::array<std::uint8_t, kSettingsImageSize> buildSettingsImage(const EscSettings& settings,
                                                                const CurveData& boost,
                                                                const CurveData& brake,
                                                                const CurveData& throttle) {
    Image image{};
    image[0] = kMagic0;
    image[1] = kMagic1;
    // The length is little-endian: 799 is 0x031F, so bytes 2 to 5 hold 0x1F 0x03 0x00 0x00.
    for (std::size_t i = 0; i < 4; ++i)
        image[kLengthOffset + i] = static_cast<std::uint8_t>(kSettingsImageSize >> (8 * i));
    image[kFormatOffset + 1] = 0x01;

    std::size_t offset = kFieldsOffset;
    // Each field takes fileWidth bytes, low byte first; a value wider than that loses its high
    // bytes.
    for (const FieldDescriptor& descriptor : parameterOrder()) {
        const std::uint32_t value = settings.*descriptor.field;
        for (std::size_t i = 0; i < descriptor.fileWidth; ++i)
            image[offset++] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    putCurve(image, kCurvesOffset, boost);
    putCurve(image, kCurvesOffset + kCurveSize, brake);
    putCurve(image, kCurvesOffset + 2 * kCurveSize, throttle);

    // The checksum is computed last because it covers every other byte, the fields and curves
    // included.
    const std::uint16_t checksum = settingsImageChecksum(image);
    image[kChecksumOffset] = static_cast<std::uint8_t>(checksum);
    image[kChecksumOffset + 1] = static_cast<std::uint8_t>(checksum >> 8);
    return image;
}

std::vector<std::uint8_t> buildSettingsFile(const EscSettings& settings, const CurveData& boost,
                                            const CurveData& brake, const CurveData& throttle) {
    const Image image = buildSettingsImage(settings, boost, brake, throttle);
    // Reverse iterators give the file's back-to-front order: image byte 0 becomes the file's last
    // byte.
    return {image.rbegin(), image.rend()};
}

SettingsFileResult parseSettingsFile(std::span<const std::uint8_t> file) {
    // Anything but one whole image would leave fields unread or overrun the image.
    if (file.size() != kSettingsImageSize)
        return refused(SettingsFileError::WrongSize, sizeDetail(file.size()));
    Image image{};
    // Reversing first lets every check and read below use image offsets.
    std::reverse_copy(file.begin(), file.end(), image.begin());

    if (image[0] != kMagic0 || image[1] != kMagic1)
        return refused(SettingsFileError::BadMagic, "the file does not begin as a settings file does");
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
        length |= static_cast<std::uint32_t>(image[kLengthOffset + i]) << (8 * i);
    // After the size check this amounts to requiring that the stored length be 799.
    if (length != file.size())
        return refused(SettingsFileError::LengthMismatch,
                       "the length the file gives (" + std::to_string(length) + " bytes) is not its own");
    // Stored low byte first, as buildSettingsImage writes it.
    const auto stored =
        static_cast<std::uint16_t>(image[kChecksumOffset] | (image[kChecksumOffset + 1] << 8));
    if (stored != settingsImageChecksum(image))
        return refused(SettingsFileError::BadChecksum,
                       "the checksum does not match the contents: the file is damaged");

    SettingsFileContents contents;
    std::size_t offset = kFieldsOffset;
    for (const FieldDescriptor& descriptor : parameterOrder()) {
        std::uint32_t value = 0;
        // Fields are read back with the same widths and order they were written in, so a file this
        // code builds parses to the same settings, apart from bytes cut off by narrow widths.
        for (std::size_t i = 0; i < descriptor.fileWidth; ++i)
            value |= static_cast<std::uint32_t>(image[offset++]) << (8 * i);
        contents.settings.*descriptor.field = value;
    }
    contents.boost = getCurve(image, kCurvesOffset);
    contents.brake = getCurve(image, kCurvesOffset + kCurveSize);
    contents.throttle = getCurve(image, kCurvesOffset + 2 * kCurveSize);

    SettingsFileResult result;
    result.contents = std::move(contents);
    return result;
}

// For example, "run.v2.data" becomes "run.v2.DATA", "tune" becomes "tune.DATA", and ".hidden"
// becomes ".DATA".
std::filesystem::path withDataExtension(const std::filesystem::path& chosen) {
    std::string name = chosen.filename().string();
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return chosen.parent_path() / (name + ".DATA");
}

SettingsFileResult readSettingsFile(const std::filesystem::path& path) {
    const FileReadResult read = readFileLimited(path, kSettingsReadLimit);
    if (!read.ok())
        return refused(SettingsFileError::Unreadable, read.error);
    // A file longer than the limit is refused here. One within it still meets parseSettingsFile's
    // size check, which takes only 799 bytes.
    if (read.longerThanLimit)
        return refused(SettingsFileError::WrongSize, "the file is longer than a settings file (" +
                                                         std::to_string(kSettingsImageSize) + " bytes)");
    return parseSettingsFile(read.bytes);
}

FileWriteResult writeSettingsFile(const std::filesystem::path& path, const EscSettings& settings,
                                  const CurveData& boost, const CurveData& brake, const CurveData& throttle) {
    // The whole file is built in memory before writeFileAtomically touches the disk.
    return writeFileAtomically(path, buildSettingsFile(settings, boost, brake, throttle));
}

} // namespace tunerhub

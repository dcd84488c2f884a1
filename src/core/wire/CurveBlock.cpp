/*
 * Packs a curve's first 40 table, pointX and pointY entries into the 134-byte block sent after a
 * write command, and checks and unpacks the 123-byte block a controller returns. Both directions
 * use curveChecksum, so a built block carries the q and r that decodeCurveBlock demands of a
 * received one. A decoded CurveBlockContents changes no curve until copyInto writes it over the
 * first 40 entries of a CurveData.
 */
#include "core/wire/CurveBlock.h"

#include <algorithm>

namespace tunerhub {
namespace {

// Twelve bytes: 134 less the 120 data bytes and the two checksum bytes.
constexpr std::size_t kCurveBlockPadding = kSentCurveBlockSize - kCurveDataBytes - 2;
constexpr std::uint8_t kPaddingByte = 0x01;

} // namespace

CurveChecksum curveChecksum(std::span<const std::uint8_t, kCurveDataBytes> data) {
    std::int32_t sum = 0;
    for (std::uint8_t byte : data)
        sum += static_cast<std::int8_t>(byte);
    // A negative sum wraps: 120 bytes of 0xFF give -120, read as 4294967176, so q is 42949671 cut
    // to 8 bits, 39, and r is 76.
    const auto unsignedSum = static_cast<std::uint32_t>(sum);
    return {static_cast<std::uint8_t>(unsignedSum / 100), static_cast<std::uint8_t>(unsignedSum % 100)};
}

void CurveBlockContents::copyInto(CurveData& curve) const {
    std::copy(table.begin(), table.end(), curve.table.begin());
    std::copy(pointX.begin(), pointX.end(), curve.pointX.begin());
    std::copy(pointY.begin(), pointY.end(), curve.pointY.begin());
}

std::array<std::uint8_t, kSentCurveBlockSize> buildCurveBlock(const CurveData& curve) {
    std::array<std::uint8_t, kSentCurveBlockSize> block{};
    auto out = block.begin();
    out = std::copy_n(curve.table.begin(), kCurveEntries, out);
    out = std::copy_n(curve.pointX.begin(), kCurveEntries, out);
    out = std::copy_n(curve.pointY.begin(), kCurveEntries, out);
    const CurveChecksum checksum = curveChecksum(std::span(block).first<kCurveDataBytes>());
    *out++ = checksum.quotient;
    *out++ = checksum.remainder;
    std::fill_n(out, kCurveBlockPadding, kPaddingByte);
    return block;
}

std::optional<CurveBlockContents> decodeCurveBlock(std::span<const std::uint8_t> block) {
    if (block.size() < kReceivedCurveBlockSize)
        return std::nullopt;
    // Byte 0, the marker, is not checked; the data runs from byte 1 to byte 120.
    const auto data = block.subspan<1, kCurveDataBytes>();
    const CurveChecksum expected = curveChecksum(data);
    const int quotient = static_cast<std::int8_t>(block[1 + kCurveDataBytes]);
    const int remainder = static_cast<std::int8_t>(block[2 + kCurveDataBytes]);
    if (quotient != expected.quotient || remainder != expected.remainder)
        return std::nullopt;

    CurveBlockContents contents;
    std::copy_n(data.begin(), kCurveEntries, contents.table.begin());
    std::copy_n(data.begin() + kCurveEntries, kCurveEntries, contents.pointX.begin());
    std::copy_n(data.begin() + 2 * kCurveEntries, kCurveEntries, contents.pointY.begin());
    return contents;
}

} // namespace tunerhub

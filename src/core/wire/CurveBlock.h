#pragma once

#include "core/model/CurveData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tunerhub {

inline constexpr std::size_t kCurveEntries = 40;            // table, pointX and pointY each carry 40
inline constexpr std::size_t kCurveDataBytes = 120;         // the three runs of 40 the checksum covers
inline constexpr std::size_t kSentCurveBlockSize = 134;     // data, q, r, then twelve 0x01
inline constexpr std::size_t kReceivedCurveBlockSize = 123; // marker, data, q, r

struct CurveChecksum {
    std::uint8_t quotient = 0;  // q
    std::uint8_t remainder = 0; // r
    bool operator==(const CurveChecksum&) const = default;
};

// The controller's checksum over the 120 data bytes: S is their sum, each byte read as signed
// 8-bit; S read as unsigned 32-bit gives q = (S / 100) cut to 8 bits and r = S % 100.
CurveChecksum curveChecksum(std::span<const std::uint8_t, kCurveDataBytes> data);

// The 40 entries of each run that a curve block carries; the rest of a CurveData is not sent.
struct CurveBlockContents {
    std::array<std::uint8_t, kCurveEntries> table{};
    std::array<std::uint8_t, kCurveEntries> pointX{};
    std::array<std::uint8_t, kCurveEntries> pointY{};

    // Writes the 40 entries of each run into `curve`, leaving entries 40 and above alone.
    void copyInto(CurveData& curve) const;
    bool operator==(const CurveBlockContents&) const = default;
};

// The 134 bytes that follow a curve's write command.
std::array<std::uint8_t, kSentCurveBlockSize> buildCurveBlock(const CurveData& curve);

// A received block: marker, 120 data bytes, q, r. It is taken only when byte 121 and byte 122,
// each read as signed 8-bit, equal q and r; a q of 128 or more therefore never passes. Fewer
// than 123 bytes fail like a wrong checksum; bytes beyond 123 are ignored.
std::optional<CurveBlockContents> decodeCurveBlock(std::span<const std::uint8_t> block);

} // namespace tunerhub

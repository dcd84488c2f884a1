#pragma once

#include "core/model/CurveData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The device side of the wire format, kept apart from the program's codecs on purpose: the
// simulated controller is an independent party, so a codec fault shows up as a disagreement.
namespace tunerhub::simwire {

inline constexpr std::size_t kCurveEntries = 40;
inline constexpr std::size_t kCurveDataBytes = 120;
inline constexpr std::size_t kCurveReadSize = 123;  // marker, data, q, r
inline constexpr std::size_t kCurveWriteSize = 134; // data, q, r, twelve filler bytes
inline constexpr std::uint8_t kCurveMarker = 0x80;
inline constexpr std::uint8_t kAck = 0x01;
inline constexpr std::uint8_t kFrameEndTag = 0xAF;

struct CurveSum {
    std::uint8_t q = 0;
    std::uint8_t r = 0;
};

// Sum of the data bytes read as signed 8-bit, taken as unsigned 32-bit: q = (S / 100) & 0xFF,
// r = S % 100.
CurveSum curveSum(std::span<const std::uint8_t> data);

// The 120 data bytes of a curve: table, pointX, pointY, 40 entries each.
std::array<std::uint8_t, kCurveDataBytes> curveDataBytes(const CurveData& curve);
// Writes 120 data bytes back into the first 40 entries of each run.
void storeCurveDataBytes(std::span<const std::uint8_t, kCurveDataBytes> data, CurveData& curve);

// A straight curve from (0, 0) to (100, 100), sampled at x = 2, 5, 7, 10, ..., 97, 100.
CurveData linearCurve();

// The controller's tag of each of the 27 parameters, in parameter order.
const std::array<std::uint8_t, 27>& settingsTags();

// V1 cut-off voltage choice 0..5 and its wire code.
std::uint8_t v1CutoffCode(std::uint32_t cutoffIndex);
std::optional<std::uint32_t> v1CutoffIndex(std::uint8_t code);

} // namespace tunerhub::simwire

/*
 * Converts between simulated controller data and wire bytes: curve layout and checksum, a default
 * straight curve, the settings tag order and the V1 cutoff code table.
 */
#include "core/sim/SimWire.h"

#include <algorithm>

namespace tunerhub::simwire {
namespace {
constexpr std::array<std::uint8_t, 6> kCutoffCodes{0x26, 0x28, 0x2A, 0x2C, 0x2E, 0x2F};
}

CurveSum curveSum(std::span<const std::uint8_t> data) {
    std::int32_t sum = 0;
    // Each byte counts as signed, so 0xF0 adds -16.
    for (std::uint8_t byte : data)
        sum += static_cast<std::int8_t>(byte);
    const auto unsignedSum = static_cast<std::uint32_t>(sum);
    // A sum of 250 gives quotient 2 and remainder 50. A sum of -5 wraps to 4294967291, giving 40
    // and 91.
    return {static_cast<std::uint8_t>((unsignedSum / 100) & 0xFF),
            static_cast<std::uint8_t>(unsignedSum % 100)};
}

std::array<std::uint8_t, kCurveDataBytes> curveDataBytes(const CurveData& curve) {
    std::array<std::uint8_t, kCurveDataBytes> data{};
    // The layout is the table, then pointX, then pointY, kCurveEntries bytes each;
    // storeCurveDataBytes reads the same layout back.
    std::copy_n(curve.table.begin(), kCurveEntries, data.begin());
    std::copy_n(curve.pointX.begin(), kCurveEntries, data.begin() + kCurveEntries);
    std::copy_n(curve.pointY.begin(), kCurveEntries, data.begin() + 2 * kCurveEntries);
    return data;
}

void storeCurveDataBytes(std::span<const std::uint8_t, kCurveDataBytes> data, CurveData& curve) {
    std::copy_n(data.begin(), kCurveEntries, curve.table.begin());
    std::copy_n(data.begin() + kCurveEntries, kCurveEntries, curve.pointX.begin());
    std::copy_n(data.begin() + 2 * kCurveEntries, kCurveEntries, curve.pointY.begin());
}

CurveData linearCurve() {
    CurveData curve;
    for (std::size_t i = 0; i < kCurveEntries; ++i)
        curve.table[i] = static_cast<std::uint8_t>((i + 1) * 5 / 2);
    curve.pointX[1] = 100;
    curve.pointY[1] = 100;
    return curve;
}

const std::array<std::uint8_t, 27>& settingsTags() {
    static constexpr std::array<std::uint8_t, 27> tags{
        0xA4, 0xE8, 0xEC, 0xEF, 0xE7, 0xEA, 0xE6, 0xEB, 0xE9, 0xE4, 0xE3, 0xED, 0xEE, 0xA6,
        0xA7, 0xE1, 0xE5, 0xA3, 0xA8, 0xA9, 0xAA, 0xA1, 0xAB, 0xA2, 0xAC, 0xAD, 0xA5,
    };
    return tags;
}

std::uint8_t v1CutoffCode(std::uint32_t cutoffIndex) {
    // An index outside the table gives 0x00.
    return cutoffIndex < kCutoffCodes.size() ? kCutoffCodes[cutoffIndex] : 0x00;
}

std::optional<std::uint32_t> v1CutoffIndex(std::uint8_t code) {
    const auto* found = std::find(kCutoffCodes.begin(), kCutoffCodes.end(), code);
    if (found == kCutoffCodes.end())
        return std::nullopt;
    return static_cast<std::uint32_t>(found - kCutoffCodes.begin());
}

} // namespace tunerhub::simwire

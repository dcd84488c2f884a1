#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tunerhub {

// Samples the polyline through the first n points into table[0..39] at x = 2, 5, 7, 10, ..., 97, 100
// (floor(2.5 * (k + 1)) for entry k), the way the controller expects its table. Interpolation runs
// in single precision so that the table matches what the controller has always been sent.
void sampleCurve(std::span<const std::uint8_t> pointX, std::span<const std::uint8_t> pointY, std::uint32_t n,
                 std::array<std::uint8_t, 50>& table);

} // namespace tunerhub

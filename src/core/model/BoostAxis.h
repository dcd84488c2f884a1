#pragma once

#include "core/model/EscSettings.h"

#include <array>
#include <cstdint>
#include <string>

namespace tunerhub {

// The rpm labels of the boost editor's vertical axis, bottom to top, before the page first sets them.
inline constexpr std::array<const char*, 5> kInitialBoostAxisLabels{"2000", "4500", "7000", "9500", "12000"};

// The rightmost curve x a boost point may take: 100 curve units span 64 degrees. A timing above
// 64 (from a file or a controller) gives the full width, 100.
std::uint32_t boostTimingLimit(std::uint32_t boostTiming);

// Recomputes the boost editor's five rpm labels (bottom to top) and keeps the end speed at least
// 1000 rpm above the start speed by raising `boostEndRpm`.
std::array<std::string, 5> updateBoostAxisLabels(EscSettings& settings);

} // namespace tunerhub

#pragma once

#include "core/model/EscSettings.h"

#include <cstdint>

namespace tunerhub {

// The rightmost curve x a boost point may take: 100 curve units span 64 degrees. A timing above
// 64 (from a file or a controller) gives the full width, 100.
std::uint32_t boostTimingLimit(std::uint32_t boostTiming);

// The boost curve's vertical axis runs from the start speed (curve y 0) to the end speed (y 100).
struct BoostRpmRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// The speeds of the record's START and END RPM, with the end at least 1000 rpm above the start as
// `keepBoostEndAboveStart` leaves it.
BoostRpmRange boostRpmRange(const EscSettings& settings);

// Raises `boostEndRpm` until the end speed lies at least 1000 rpm above the start speed; returns
// whether it changed.
bool keepBoostEndAboveStart(EscSettings& settings);

// The boost curve's axes in their own units: degrees across, rpm up.
double boostDegreesAt(double curveX);
std::int64_t boostRpmAt(double curveY, const EscSettings& settings);

} // namespace tunerhub

#pragma once

#include "core/model/EscSettings.h"

#include <cstdint>
#include <optional>

namespace tunerhub {

// Where a whole number of degrees lies on the boost curve's x axis, where 100 curve units span 64
// degrees: floor(degrees * 100 / 64), so 8 degrees lie at 12 and 20 at 31. Each whole degree has a
// position of its own; above 64 degrees (from a file or a controller) the full width, 100.
std::uint32_t boostPositionOf(std::uint32_t degrees);

// The rightmost curve x a boost point may take: the position of the BOOST TIMING.
std::uint32_t boostTimingLimit(std::uint32_t boostTiming);

// The whole degrees whose position `curveX` is; none for a position between two of them (as a
// file or a controller may hold).
std::optional<std::uint32_t> boostWholeDegreesAt(std::int64_t curveX);

// The position of the whole degree nearest to `curveX` (curve units, unrounded).
std::uint32_t nearestBoostPosition(double curveX);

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

// The boost curve's axes in their own units: degrees across (64 over 100 units), rpm up.
double boostDegreesAt(double curveX);
// Where a boost point is drawn and read across, in curve units: a whole degree's position on that
// degree's line (12, the position of 8 degrees, at 12.5), any other x where it is.
double boostDrawnX(std::int64_t curveX);
std::int64_t boostRpmAt(double curveY, const EscSettings& settings);

} // namespace tunerhub

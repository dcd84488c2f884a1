/*
 * Converts boost curve units to the controller's degrees and rpm and back. Across, 100 units span
 * 64 degrees, and each whole degree sits at the floor of its scaled position. Up, curve y maps
 * linearly onto the rpm range that the START and END RPM option indices give.
 */
#include "core/model/BoostAxis.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

// Speed is base plus 500 rpm per option index; for example, a start index of 2 gives 2000 rpm.
constexpr std::int64_t kStartRpmBase = 1000;
constexpr std::int64_t kEndRpmBase = 3000;
constexpr std::int64_t kRpmPerStep = 500;
constexpr std::int64_t kMinimumRange = 1000;
constexpr std::uint64_t kFullScaleDegrees = 64;
constexpr std::uint64_t kFullScale = 100;

} // namespace

std::uint32_t boostPositionOf(std::uint32_t degrees) {
    // A timing above 64 degrees (from a file or a controller) must not put points off the graph.
    const std::uint64_t position = std::uint64_t{degrees} * kFullScale / kFullScaleDegrees;
    // For example, 70 degrees gives 109, which is clamped to 100.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(position, kFullScale));
}

std::uint32_t boostTimingLimit(std::uint32_t boostTiming) {
    return boostPositionOf(boostTiming);
}

std::optional<std::uint32_t> boostWholeDegreesAt(std::int64_t curveX) {
    if (curveX < 0 || curveX > static_cast<std::int64_t>(kFullScale))
        return std::nullopt;
    // The position of d degrees rounds d * 100 / 64 down by less than one unit, so the degree
    // of a position is its x * 64 / 100 rounded up.
    const auto x = static_cast<std::uint64_t>(curveX);
    // This is a ceiling division. For x 12, (768 + 99) / 100 gives 8, and 8 maps back to 12. For x
    // 13 it gives 9, but 9 maps to 14, so x 13 has no whole degree.
    const auto degrees = static_cast<std::uint32_t>((x * kFullScaleDegrees + kFullScale - 1) / kFullScale);
    if (boostPositionOf(degrees) != x)
        return std::nullopt;
    return degrees;
}

std::uint32_t nearestBoostPosition(double curveX) {
    const double degrees = std::clamp(boostDegreesAt(curveX), 0.0, static_cast<double>(kFullScaleDegrees));
    // For example, x 13 is 8.32 degrees, which rounds to 8 and so gives position 12.
    return boostPositionOf(static_cast<std::uint32_t>(std::lround(degrees)));
}

BoostRpmRange boostRpmRange(const EscSettings& settings) {
    const std::int64_t low = kStartRpmBase + kRpmPerStep * std::int64_t{settings.boostStartRpm};
    const std::int64_t high = kEndRpmBase + kRpmPerStep * std::int64_t{settings.boostEndRpm};
    // With a start index of 4 (3000 rpm) and an end index of 0 (3000 rpm), high becomes 4000.
    return {low, high <= low ? low + kMinimumRange : high};
}

bool keepBoostEndAboveStart(EscSettings& settings) {
    const BoostRpmRange range = boostRpmRange(settings);
    // Working back from the example above, (4000 - 3000) / 500 gives an end index of 2.
    const auto end = static_cast<std::uint32_t>((range.high - kEndRpmBase) / kRpmPerStep);
    if (end == settings.boostEndRpm)
        return false;
    settings.boostEndRpm = end;
    return true;
}

double boostDegreesAt(double curveX) {
    return curveX * static_cast<double>(kFullScaleDegrees) / static_cast<double>(kFullScale);
}

double boostDrawnX(std::int64_t curveX) {
    // For example, x 12 is 8 degrees, so it is drawn at 12.5.
    if (const std::optional<std::uint32_t> degrees = boostWholeDegreesAt(curveX))
        return static_cast<double>(*degrees) * static_cast<double>(kFullScale) /
               static_cast<double>(kFullScaleDegrees);
    return static_cast<double>(curveX);
}

std::int64_t boostRpmAt(double curveY, const EscSettings& settings) {
    const BoostRpmRange range = boostRpmRange(settings);
    // For example, y 50 over a 2000 to 4000 range gives 3000 rpm.
    return range.low + std::llround(curveY * static_cast<double>(range.high - range.low) /
                                    static_cast<double>(kFullScale));
}

} // namespace tunerhub

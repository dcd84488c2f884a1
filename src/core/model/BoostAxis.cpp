#include "core/model/BoostAxis.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

constexpr std::int64_t kStartRpmBase = 1000;
constexpr std::int64_t kEndRpmBase = 3000;
constexpr std::int64_t kRpmPerStep = 500;
constexpr std::int64_t kMinimumRange = 1000;
constexpr std::uint64_t kFullScaleDegrees = 64;
constexpr std::uint64_t kFullScale = 100;

} // namespace

std::uint32_t boostTimingLimit(std::uint32_t boostTiming) {
    // A timing above 64 degrees (from a file or a controller) must not put points off the graph.
    const std::uint64_t limit = std::uint64_t{boostTiming} * 100 / kFullScaleDegrees;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(limit, kFullScale));
}

BoostRpmRange boostRpmRange(const EscSettings& settings) {
    const std::int64_t low = kStartRpmBase + kRpmPerStep * std::int64_t{settings.boostStartRpm};
    const std::int64_t high = kEndRpmBase + kRpmPerStep * std::int64_t{settings.boostEndRpm};
    return {low, high <= low ? low + kMinimumRange : high};
}

bool keepBoostEndAboveStart(EscSettings& settings) {
    const BoostRpmRange range = boostRpmRange(settings);
    const auto end = static_cast<std::uint32_t>((range.high - kEndRpmBase) / kRpmPerStep);
    if (end == settings.boostEndRpm)
        return false;
    settings.boostEndRpm = end;
    return true;
}

double boostDegreesAt(double curveX) {
    return curveX * static_cast<double>(kFullScaleDegrees) / static_cast<double>(kFullScale);
}

std::int64_t boostRpmAt(double curveY, const EscSettings& settings) {
    const BoostRpmRange range = boostRpmRange(settings);
    return range.low + std::llround(curveY * static_cast<double>(range.high - range.low) /
                                    static_cast<double>(kFullScale));
}

} // namespace tunerhub

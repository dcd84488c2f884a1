#include "core/model/BoostAxis.h"

#include <algorithm>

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

std::array<std::string, 5> updateBoostAxisLabels(EscSettings& settings) {
    const std::int64_t low = kStartRpmBase + kRpmPerStep * std::int64_t{settings.boostStartRpm};
    std::int64_t high = kEndRpmBase + kRpmPerStep * std::int64_t{settings.boostEndRpm};
    if (high <= low) {
        high = low + kMinimumRange;
        settings.boostEndRpm = static_cast<std::uint32_t>((high - kEndRpmBase) / kRpmPerStep);
    }
    const std::int64_t step = (high - low) / 4;
    return {std::to_string(low), std::to_string(low + step), std::to_string(low + 2 * step),
            std::to_string(low + 3 * step), std::to_string(high)};
}

} // namespace tunerhub

#pragma once

#include "core/model/CurveData.h"
#include "core/model/CurveSampling.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tunerhub {

// A curve of its own for each seed, unlike any controller's default: four points off the
// straight line, (0,0), (20+seed, 40+seed), (70,80), (100,100), and their sampled table, as the
// editor would store it.
inline CurveData bentCurve(std::uint8_t seed) {
    CurveData curve;
    const std::uint8_t xs[] = {0, static_cast<std::uint8_t>(20 + seed), 70, 100};
    const std::uint8_t ys[] = {0, static_cast<std::uint8_t>(40 + seed), 80, 100};
    std::copy(std::begin(xs), std::end(xs), curve.pointX.begin());
    std::copy(std::begin(ys), std::end(ys), curve.pointY.begin());
    sampleCurve(curve.pointX, curve.pointY, 4, curve.table);
    return curve;
}

} // namespace tunerhub

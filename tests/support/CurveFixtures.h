#pragma once

#include "core/model/CurveData.h"
#include "core/model/CurveSampling.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tunerhub {

// A curve as the editor stores it: the points, zeros after them, the table sampled from them.
inline CurveData shapedCurve(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& points) {
    CurveData curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        curve.pointX[i] = points[i].first;
        curve.pointY[i] = points[i].second;
    }
    sampleCurve(curve.pointX, curve.pointY, static_cast<std::uint32_t>(points.size()), curve.table);
    return curve;
}

// A curve of its own for each seed, unlike any controller's default: four points off the
// straight line, (0,0), (20+seed, 40+seed), (70,80), (100,100).
inline CurveData bentCurve(std::uint8_t seed) {
    return shapedCurve({{0, 0},
                        {static_cast<std::uint8_t>(20 + seed), static_cast<std::uint8_t>(40 + seed)},
                        {70, 80},
                        {100, 100}});
}

} // namespace tunerhub

#include "core/model/CurveSampling.h"

#include <algorithm>
#include <cmath>

namespace tunerhub {

namespace {

constexpr int kFirstSample = 2;
constexpr int kLastSample = 100;

} // namespace

void sampleCurve(std::span<const std::uint8_t> pointX, std::span<const std::uint8_t> pointY, std::uint32_t n,
                 std::array<std::uint8_t, 50>& table) {
    // The walk looks one point ahead, so it never takes more points than the arrays hold minus one.
    const std::size_t stored = std::min(pointX.size(), pointY.size());
    const std::uint32_t count =
        stored == 0 ? 0 : static_cast<std::uint32_t>(std::min<std::size_t>(n, stored - 1));

    std::uint32_t k = 0;
    int t = kFirstSample;
    std::uint32_t i = 0;
    while (i < count) {
        while (t <= kLastSample) {
            const int x0 = pointX[i];
            bool sampled = true;
            if (x0 > t) {
                ++i;
                sampled = false;
            } else if (x0 == t) {
                table[k] = pointY[i];
            } else if (pointX[i + 1] < t) {
                ++i;
                sampled = false;
            } else if (pointX[i + 1] == t) {
                table[k] = pointY[i + 1];
            } else {
                const float slope = (static_cast<float>(pointY[i + 1]) - static_cast<float>(pointY[i])) /
                                    (static_cast<float>(pointX[i + 1]) - static_cast<float>(x0));
                const float rise = slope * (static_cast<float>(t) - static_cast<float>(x0));
                table[k] = static_cast<std::uint8_t>(pointY[i] + std::lround(rise));
            }
            if (sampled) {
                ++k;
                t += 2 + static_cast<int>(k % 2);
            }
            // A list that runs out before x = 100 leaves the rest of the table, ends included, as it was.
            if (i >= count)
                return;
        }
        ++i;
    }
    table[39] = 100;
    table[0] = 0;
}

} // namespace tunerhub

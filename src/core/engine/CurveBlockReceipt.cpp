/*
 * Turns a collected curve block into the curve's points, or falls back to a straight line when the
 * block does not decode.
 */
#include "core/engine/CurveBlockReceipt.h"

#include "core/wire/CurveBlock.h"

namespace tunerhub {
namespace {

constexpr std::uint8_t kCurveEnd = 100;

} // namespace

bool takeCurveBlock(CurveData& curve, std::span<const std::uint8_t> collected) {
    if (const auto contents = decodeCurveBlock(collected)) {
        contents->copyInto(curve);
        return true;
    }
    // On failure only the first two points change, becoming (0,0) and (100,100); every other point
    // keeps its old value.
    curve.pointX[0] = 0;
    curve.pointY[0] = 0;
    curve.pointX[1] = kCurveEnd;
    curve.pointY[1] = kCurveEnd;
    return false;
}

} // namespace tunerhub

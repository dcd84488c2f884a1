// The receipt of a curve block as the engine collects it: decoded and stored into the curve, or
// dropped with the straight line left in its first points. The first byte picks the curve the
// block lands on.
#include "core/engine/CurveBlockReceipt.h"
#include "core/model/CurveData.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    if (size == 0)
        return 0;
    CurveSet curves;
    const auto curve = static_cast<CurveId>(1 + data[0] % 3);
    takeCurveBlock(curveOf(curves, curve), std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}

#pragma once

#include "core/model/CurveData.h"

#include <cstdint>
#include <span>

namespace tunerhub {

// Takes a collected curve block into `curve`: a good block replaces the 40 entries of each run.
// A failed checksum (or a short collection) drops the bytes and leaves the straight line in the
// curve's first two points, as the editor's reset does. Returns whether the block was good.
bool takeCurveBlock(CurveData& curve, std::span<const std::uint8_t> collected);

} // namespace tunerhub

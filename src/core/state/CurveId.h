#pragma once

#include <cstdint>

namespace tunerhub {

// The three curves in the order they are read, written and stored: boost is curve 1,
// brake curve 2, throttle curve 3.
enum class CurveId : std::uint8_t { Boost = 1, Brake = 2, Throttle = 3 };

} // namespace tunerhub

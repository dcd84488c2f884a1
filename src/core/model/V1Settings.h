#pragma once

#include <cstdint>

namespace tunerhub {

// The subtype of the controllers that have a BEC voltage setting.
inline constexpr std::uint32_t kV1SubtypeWithBec = 11;

// A first-generation controller's settings: option indexes into the V1 screen's lists.
struct V1Settings {
    std::uint32_t v1RunningMode = 0;
    std::uint32_t v1BrakePercent = 0;
    std::uint32_t v1DragBrake = 0;
    std::uint32_t v1MotorTiming = 0;
    std::uint32_t v1InitialAcceleration = 0;
    std::uint32_t v1ThrottleLimit = 0;
    std::uint32_t v1ReversePercent = 0;
    std::uint32_t v1NeutralRange = 0;
    std::uint32_t v1MotorRotation = 0;
    std::uint32_t v1CutoffVoltage = 0;
    std::uint32_t v1BecVoltage = 0;
    // 10, or 11 for a controller with a BEC setting.
    std::uint32_t v1Subtype = 10;

    bool operator==(const V1Settings&) const = default;
};

} // namespace tunerhub

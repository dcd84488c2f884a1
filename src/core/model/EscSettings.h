#pragma once

#include <cstdint>

namespace tunerhub {

// The controller's settings record: 27 parameters and the 4-field run log, in parameter order.
// Every field is an option index (the position in the option list the page shows), never a
// physical quantity. In memory each is 32 bits; the controller and the files carry the low byte.
struct EscSettings {
    // General, throttle and brake parameters (No. 1 to 16)
    std::uint32_t runningMode = 0;
    std::uint32_t reverseSpeed = 0;
    std::uint32_t cutoffVoltage = 0;
    std::uint32_t escOverheatProtection = 0;
    std::uint32_t motorOverheatProtection = 0;
    std::uint32_t throttleSwitchPoint = 0;
    std::uint32_t punchRate1 = 0;
    std::uint32_t punchRate2 = 0;
    std::uint32_t throttleCurve = 0;
    std::uint32_t dragBrake = 0;
    std::uint32_t brakeStrength = 0;
    std::uint32_t initialBrake = 0;
    std::uint32_t brakeSwitchPoint = 0;
    std::uint32_t brakeRate1 = 0;
    std::uint32_t brakeRate2 = 0;
    std::uint32_t brakeCurve = 0;
    // Boost and turbo parameters (No. 17 to 27)
    std::uint32_t boostTiming = 0;
    std::uint32_t boostStartRpm = 0;
    std::uint32_t boostEndRpm = 0;
    std::uint32_t boostSlope = 0;
    std::uint32_t stabilityAssist = 0;
    std::uint32_t turboTiming = 0;
    std::uint32_t turboActivation = 0;
    std::uint32_t turboDelay = 0;
    std::uint32_t turboStartRpm = 0;
    std::uint32_t turboSlopeOn = 0;
    std::uint32_t turboSlopeOff = 0;
    // Run log (No. 28 to 31): reported by the controller, shown, saved and loaded, never sent.
    std::uint32_t minBatteryVoltage = 0;
    std::uint32_t maxEscTemperature = 0;
    std::uint32_t maxMotorTemperature = 0;
    std::uint32_t maxMotorRpm = 0;

    // Never leave the program: the chosen preset and the one the pages last showed.
    std::uint32_t profile = 0;
    std::uint32_t appliedProfile = 0;

    bool operator==(const EscSettings&) const = default;
};

} // namespace tunerhub

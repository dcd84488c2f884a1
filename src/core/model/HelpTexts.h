#pragma once

namespace tunerhub::help {

// The help box texts of the settings pages, one per value box. They name other settings by their
// captions and options by their list texts, as the pages show them. "\r\n" is a line break in the
// help box.

extern const char* const profile;
extern const char* const runningMode;
extern const char* const cutoffVoltage;
extern const char* const escOverheatProtection;
extern const char* const motorOverheatProtection;
extern const char* const punchRate1;
extern const char* const punchRate2;
extern const char* const throttleSwitchPoint;
extern const char* const throttleCurve;
extern const char* const initialBrake;
extern const char* const dragBrake;
extern const char* const brakeStrength;
extern const char* const brakeRate1;
extern const char* const brakeRate2;
extern const char* const brakeSwitchPoint;
extern const char* const brakeCurve;
extern const char* const boostTiming;
extern const char* const boostStartRpm;
extern const char* const boostEndRpm;
extern const char* const stabilityAssist;
extern const char* const boostSlope;
extern const char* const turboTiming;
extern const char* const turboActivation;
extern const char* const turboDelay;
extern const char* const turboStartRpm;
extern const char* const turboSlopeOn;
extern const char* const turboSlopeOff;
extern const char* const minBatteryVoltage;
extern const char* const maxEscTemperature;
extern const char* const maxMotorTemperature;
extern const char* const maxMotorRpm;
extern const char* const reverseSpeed;

} // namespace tunerhub::help

#pragma once

#include "core/model/EscSettings.h"
#include "core/pending/ControllerSetUp.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace tunerhub {

// The four figures a controller keeps of its last run, as it reports them: the voltage in tenths
// of a volt, the temperatures in degrees Celsius, the speed in thousands of rpm.
struct RunFigures {
    std::uint32_t minBatteryVoltage = 0;
    std::uint32_t maxEscTemperature = 0;
    std::uint32_t maxMotorTemperature = 0;
    std::uint32_t maxMotorRpm = 0;

    bool operator==(const RunFigures&) const = default;

    static RunFigures of(const EscSettings& settings) {
        return {settings.minBatteryVoltage, settings.maxEscTemperature, settings.maxMotorTemperature,
                settings.maxMotorRpm};
    }
    // A controller whose memory was cleared reports nothing but zeros: no run to keep.
    bool recorded() const { return *this != RunFigures{}; }
};

// One run in the run-log history: when it was read, from which controller, its figures and the
// set-up the controller held at that read.
struct RunLogEntry {
    std::string date;       // local time of the read, "YYYY-MM-DD HH:MM:SS"
    std::string controller; // the kind: "current"
    std::string version;    // the controller's version text as read, e.g. "V3.18_231021"
    std::string car;        // the car's name; empty until settings files carry one
    RunFigures figures;
    // The 27 settings and the three curves (as their points); `figures` holds the run, so the
    // settings' run-log fields stay 0, as does the preset choice, which never reaches a controller.
    ControllerSetUp setUp;

    bool operator==(const RunLogEntry&) const = default;
};

// The controller kind the history names a current controller by.
inline constexpr const char* kCurrentControllerKind = "current";

// The entry of a completed read of a current controller; nothing when the controller reports no
// run (every figure zero).
std::optional<RunLogEntry> runLogEntryOfRead(const ControllerSetUp& read, const std::string& version,
                                             std::time_t now);

// Whether `next` reports the run `newest` already holds: the same controller and the same four
// figures. A read without a run in between reports the same figures, even when a send changed
// the set-up meanwhile; the run stays kept with the set-up it was driven on.
bool sameRun(const RunLogEntry& newest, const RunLogEntry& next);

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string localDateText(std::time_t when);

} // namespace tunerhub

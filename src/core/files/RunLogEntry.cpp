/*
 * Turns a completed controller read into a run-log entry, tells whether two entries hold the same
 * run, and formats local times for the entries' dates.
 */
#include "core/files/RunLogEntry.h"

#include "core/files/RunLogCsv.h"
#include "core/pending/SetUpDifference.h"

#include <array>

namespace tunerhub {

std::optional<RunLogEntry> runLogEntryOfRead(const ControllerSetUp& read, const std::string& version,
                                             std::time_t now) {
    const RunFigures figures = RunFigures::of(read.settings);
    if (!figures.recorded())
        return std::nullopt;
    RunLogEntry entry;
    entry.date = localDateText(now);
    entry.controller = kCurrentControllerKind;
    entry.version = version;
    entry.figures = figures;
    entry.setUp = read;
    // The history keeps a curve as its points; the entry is what reading the history gives back.
    for (CurveData* curve :
         {&entry.setUp.curves.boost, &entry.setUp.curves.brake, &entry.setUp.curves.throttle})
        *curve = curveFromPointsText(curvePointsText(*curve)).value_or(CurveData{});
    // The run's figures live in `figures`, and the CSV columns carry neither these settings nor
    // the profile fields, so they are zeroed to match an entry read back from the history.
    entry.setUp.settings.minBatteryVoltage = 0;
    entry.setUp.settings.maxEscTemperature = 0;
    entry.setUp.settings.maxMotorTemperature = 0;
    entry.setUp.settings.maxMotorRpm = 0;
    entry.setUp.settings.profile = 0;
    entry.setUp.settings.appliedProfile = 0;
    return entry;
}

bool sameRun(const RunLogEntry& newest, const RunLogEntry& next) {
    return newest.controller == next.controller && newest.version == next.version &&
           newest.figures == next.figures;
}

std::string localDateText(std::time_t when) {
    std::tm local{};
#ifdef _WIN32
    // The reentrant forms fill `local` instead of using the shared static result of
    // std::localtime.
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    // The 19-character result fits with room; strftime returns 0 when text does not fit, which
    // would give an empty string.
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text.data(), length);
}

} // namespace tunerhub

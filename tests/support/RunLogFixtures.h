#pragma once

#include "core/files/RunLogEntry.h"
#include "core/model/SettingsModel.h"
#include "support/CurveFixtures.h"

#include <cstdint>
#include <string>

namespace tunerhub {

// A run as a read of a current controller keeps it: the factory set-up with straight curves, the
// figures and boost timing given, dated one minute after the previous run of the same test.
inline RunLogEntry runEntry(int minute, RunFigures figures, std::uint32_t boostTiming = 0) {
    RunLogEntry entry;
    entry.date = "2024-05-01 14:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00";
    entry.controller = kCurrentControllerKind;
    entry.version = "V3.18_231021";
    entry.figures = figures;
    entry.setUp.settings = factoryDefaults();
    entry.setUp.settings.boostTiming = boostTiming;
    const CurveData straight = shapedCurve({{0, 0}, {100, 100}});
    entry.setUp.curves = {straight, straight, straight};
    return entry;
}

} // namespace tunerhub

#pragma once

#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h" // curveTypeField

#include <cstdint>
#include <span>

namespace tunerhub {

struct AppState;
class EngineHost;

// Takes a collected curve block into the program. A failed checksum (or a short collection)
// resets that curve's editor and drops the bytes. A good block replaces the 40 entries of each
// run and, for a curve marked custom, sets its type to exactly 1 and reloads the editor. The
// throttle curve is read last, so it ends the first read either way: the pages show the new
// settings and the user hears it. The main window's controls are refreshed in every case.
void parseCurveBlock(AppState& app, EngineHost& host, CurveId curve, std::span<const std::uint8_t> collected);

} // namespace tunerhub

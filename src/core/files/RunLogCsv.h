#pragma once

#include "core/files/RunLogEntry.h"
#include "core/model/CurveData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

// The run-log history as a spreadsheet opens it: CSV (RFC 4180) in UTF-8, a header line naming the
// columns, then one run a line, oldest first. Columns, by name:
//   date                   local time of the read, "YYYY-MM-DD HH:MM:SS"
//   controller, version    the controller's kind ("current") and version text
//   car                    the car's name; empty until settings files carry one
//   minBatteryVoltage_V    volts, one decimal ("7.4")
//   maxEscTemperature_C, maxMotorTemperature_C   degrees Celsius
//   maxMotorRpm            rpm ("38000")
//   runningMode ... turboSlopeOff   the 27 settings as option positions, as .DATA files hold them
//   throttleCurvePoints, brakeCurvePoints, boostCurvePoints   "(0,0) (30,45) (100,100)"
// Columns are found by their names, so a file with more columns (or in another order) reads too.

// The header line, without its line end.
std::string runLogCsvHeader();
// One entry's line, without its line end.
std::string runLogCsvLine(const RunLogEntry& entry);
// The header and every entry, each line ended by "\n".
std::string runLogCsv(std::span<const RunLogEntry> entries);

struct RunLogParse {
    std::vector<RunLogEntry> entries;  // the readable lines, in file order
    std::vector<std::string> warnings; // "line N: why" for each line skipped
    bool headerFound = false;          // false: the text is not a run log (nothing could be read)
};

// Reads a history. A damaged line is skipped with a warning; a text without the header reads as
// no entries. Empty lines are ignored; "\r\n" line ends are taken as "\n".
RunLogParse parseRunLogCsv(std::string_view text);

// A curve as its point list "(x,y) (x,y) ..." gives it (curvePointsText), with its table sampled
// from the points; nothing for a text that is no such list of 1 to 40 points, or that goes on
// after a (100,100), where a curve ends.
std::optional<CurveData> curveFromPointsText(std::string_view text);

} // namespace tunerhub

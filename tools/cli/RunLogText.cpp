/*
 * Formats the run-log history for `log`, as fixed-width columns in runLogTable or as one JSON
 * array in runLogJson. Both start at index first, and after each run they list runLogChanges for
 * that index over the whole history, so a run's changes are found even when the run before it is
 * not printed. The JSON reuses the settings .json text: contentsOf rebuilds a run as file
 * contents, settingsToJson writes them and parseJson reads them back, and the runLog, settings and
 * curves sections are copied out.
 */
#include "RunLogText.h"

#include "core/files/JsonText.h"
#include "core/files/SettingsJson.h"
#include "core/present/RunChartModel.h"

#include <cstdio>

namespace tunerhub {
namespace {

// Pads text to the width. Text as wide as the column or wider gets one space so columns never run
// together. Example: "abc" at width 5 gives "abc  ".
std::string column(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The value is in tenths of a volt: 123 gives 12.3 and 7 gives 0.7.
std::string volts(std::uint32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A run as a settings file holds it, for the .json copy's way of writing it.
SettingsFileContents contentsOf(const RunLogEntry& entry) {
    SettingsFileContents contents;
    contents.settings = entry.setUp.settings;
    // The run's four figures replace those in the stored set-up's settings, so the rebuilt text
    // carries this run's figures.
    contents.settings.minBatteryVoltage = entry.figures.minBatteryVoltage;
    contents.settings.maxEscTemperature = entry.figures.maxEscTemperature;
    contents.settings.maxMotorTemperature = entry.figures.maxMotorTemperature;
    contents.settings.maxMotorRpm = entry.figures.maxMotorRpm;
    contents.boost = entry.setUp.curves.boost;
    contents.brake = entry.setUp.curves.brake;
    contents.throttle = entry.setUp.curves.throttle;
    return contents;
}

} // namespace

std::string runLogTable(std::span<const RunLogEntry> history, std::size_t first) {
    constexpr std::size_t kDate = 21, kVersion = 15, kVolts = 7, kTemperature = 7, kRpm = 8;
    std::string out = column("date", kDate) + column("version", kVersion) + column("min V", kVolts) +
                      column("ESC C", kTemperature) + column("motor C", kTemperature + 1) +
                      column("max rpm", kRpm) + "car\n";
    for (std::size_t i = first; i < history.size(); ++i) {
        const RunLogEntry& entry = history[i];
        // maxMotorRpm is multiplied by 1000 for display: a stored 45 is shown as 45000.
        std::string line = column(entry.date, kDate) + column(entry.version, kVersion) +
                           column(volts(entry.figures.minBatteryVoltage), kVolts) +
                           column(std::to_string(entry.figures.maxEscTemperature), kTemperature) +
                           column(std::to_string(entry.figures.maxMotorTemperature), kTemperature + 1) +
                           column(std::to_string(entry.figures.maxMotorRpm * 1000), kRpm) + entry.car;
        // Trailing padding is trimmed, so a run with an empty car name ends at its rpm figure.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
        for (const FieldDifference& change : runLogChanges(history, i))
            out += "    " + differenceLine(change) + "\n";
    }
    return out;
}

std::string runLogJson(std::span<const RunLogEntry> history, std::size_t first) {
    Json runs = Json::array();
    for (std::size_t i = first; i < history.size(); ++i) {
        const RunLogEntry& entry = history[i];
        // The copy's own text is the one way settings are written as JSON; it is taken apart here.
        const JsonParseResult copy = parseJson(settingsToJson(contentsOf(entry)));
        Json run = Json::object();
        run["date"] = entry.date;
        run["controller"] = entry.controller;
        run["version"] = entry.version;
        run["car"] = entry.car;
        run["runLog"] = copy.value->at("runLog");
        run["settings"] = copy.value->at("settings");
        run["curves"] = copy.value->at("curves");
        Json changes = Json::array();
        for (const FieldDifference& change : runLogChanges(history, i))
            changes.push_back({{"name", change.name},
                               {"caption", change.caption},
                               {"from", change.from},
                               {"to", change.to}});
        run["changes"] = changes;
        runs.push_back(run);
    }
    return runs.dump(2) + "\n";
}

} // namespace tunerhub

/*
 * Builds, on first use, the table of the 31 settings fields in parameter order, plus a separate
 * PROMODE profile descriptor, and finds descriptors by member pointer or by curve. Each field is
 * written as a Row whose OptionList holds both the option texts and the messages the window shows,
 * and descriptorOf splits that list into a FieldDescriptor. Option lists come from small
 * generators: numbered ranges with a plain suffix or a translatable unit template, explicit lists
 * with "Instant" added, and fixed lists for cutoff voltages and heat protection. Each generator
 * flags one entry as the default, and defaultIndex later finds it by scanning the texts. Row order
 * matters: presets index the first 27 rows by position.
 */
#include "core/model/ParameterTable.h"

#include "core/model/OptionList.h"
#include "core/state/Translatable.h"

#include "core/model/HelpTexts.h"

#include <cstdio>
#include <stdexcept>

namespace tunerhub {
namespace {

using Options = OptionList;

// Only the default entry goes through markedAsDefault; every other option is returned unchanged.
Message withMarker(Message option, bool isDefault) {
    return isDefault ? markedAsDefault(std::move(option)) : option;
}

// "first".."last" in steps, each written by `format`, the entry equal to `marked` flagged.
template <typename Format> Options numbered(int first, int last, int step, int marked, Format format) {
    Options options;
    // `last` is included only when it falls on the step. For example, suffixed(1000, 35000, 500,
    // 15000, "rpm") gives 69 entries from 1000rpm to 35000rpm, with 15000rpm flagged at index 28.
    // If `marked` is not on the grid, nothing is flagged and defaultIndex falls back to 0.
    for (int v = first; v <= last; v += step)
        options.add(withMarker(format(v), v == marked));
    return options;
}

// Gives the plain base-10 text of v, with no padding, for the non-negative values passed in here.
std::string decimal(int v) {
    return std::to_string(v);
}

// These options are plain, untranslated text: the number followed by `suffix`. An empty suffix
// gives bare numbers, as the punch and brake rate lists use. For example, suffixed(1, 99, 1, 50,
// "%") gives "1%" to "99%", with "50%" at index 49.
Options suffixed(int first, int last, int step, int marked, const char* suffix) {
    return numbered(first, last, step, marked,
                    [suffix](int v) { return Message::plain(decimal(v) + suffix); });
}

// Units a translation writes its own way ("10deg" reads "10°" in Chinese): each option is filled in
// from its unit's template, which the window recognises and translates.
constexpr const char* kDegrees = TUNERHUB_TEXT("Options", "%1deg");
constexpr const char* kSeconds = TUNERHUB_TEXT("Options", "%1S");
constexpr const char* kDegreesPerTenth = TUNERHUB_TEXT("Options", "%1deg/0.1S");

// Works like suffixed, but each option is a message built from the `unit` template with the number
// as its argument. For example, inUnits(0, 64, 1, 10, kDegrees) gives 65 entries, with the one for
// 10 at index 10.
Options inUnits(int first, int last, int step, int marked, const char* unit) {
    return numbered(first, last, step, marked,
                    [unit](int v) { return Message("Options", unit).arg(decimal(v)); });
}

// "Instant" first or last, the numbers in `unit`, the one at `marked` flagged.
Options inUnits(const std::vector<std::string>& numbers, const std::string& marked, const char* unit) {
    // The numbers are passed as strings so that fractional steps such as "0.05" keep their exact
    // spelling. `marked` is matched by string equality, so it must be written exactly as in the
    // list.
    Options options;
    for (const std::string& number : numbers)
        options.add(withMarker(Message("Options", unit).arg(number), number == marked));
    return options;
}

// Which end "Instant" goes to shifts the indexes. turboDelay puts it first, so its 15 timed
// entries move up by one and the "0.3" default lands at index 6. The two slope lists put it last,
// at index 10 after ten numbered entries (3 to 30) and at index 5 after five (6 to 30).
Options withInstant(Options options, bool first) {
    Message instant("Options", TUNERHUB_TEXT("Options", "Instant"));
    if (first)
        options.insertFirst(std::move(instant));
    else
        options.add(std::move(instant));
    return options;
}

// Two fixed entries come first, then every tenth of a volt from 3.0v to 11.1v, 84 options in all.
// Auto at index 1 is the default. The voltage for t tenths sits at index t − 28, so 3.5v is at
// index 7.
Options cutoffVoltages() {
    Options options{TUNERHUB_TEXT("Options", "Disable"), TUNERHUB_TEXT("Options", "Auto(*)")};
    for (int tenths = 30; tenths <= 111; ++tenths) {
        char text[16];
        // Integer division splits the tenths into whole volts and the decimal digit, so 111
        // becomes "11.1v".
        std::snprintf(text, sizeof text, "%d.%dv", tenths / 10, tenths % 10);
        options.add(Message::plain(text));
    }
    return options;
}

// Both the ESC and the motor heat rows call this, and each gets its own list. The 105 degree entry
// at index 1 is the default.
Options heatProtection() {
    return {TUNERHUB_TEXT("Options", "85 degree Celsius"), TUNERHUB_TEXT("Options", "105 degree Celsius(*)"),
            TUNERHUB_TEXT("Options", "125 degree Celsius"), "Disable"};
}

// A field as the table writes it: its options with the messages the window shows for them.
struct Row {
    const char* name;
    // The member pointer lets the code read and write the field generically; describe and
    // curveTypeField match on it.
    std::uint32_t EscSettings::*field;
    const char* label;
    // Holds the texts and their shown messages together until descriptorOf splits them apart.
    OptionList options;
    const char* helpText;
    // These trailing members have defaults so that run-log rows can stop after the help text,
    // taking CollectsPage, no curve, tag 0 and a one-byte file width.
    ChoiceEffect choice = ChoiceEffect::CollectsPage;
    std::optional<CurveId> customOpens{};
    std::uint8_t wireTag = 0;
    std::uint8_t fileWidth = 1;
};

// The row is taken by value so its option vectors can be moved out. The texts become `options` and
// the messages become `shownOptions`, which is FieldDescriptor's last member and so comes last in
// the braced list.
FieldDescriptor descriptorOf(Row row) {
    return {
        row.name,        row.field,   row.label,     std::move(row.options.texts),   row.helpText, row.choice,
        row.customOpens, row.wireTag, row.fileWidth, std::move(row.options.messages)};
}

// Rows are listed in parameter order. Each of the first 27 carries a nonzero wire tag, and the
// last four are the run log with tag 0.
std::vector<FieldDescriptor> buildParameterOrder() {
    using enum ChoiceEffect;
    // This is the empty list the four run-log rows share, since they offer no choices.
    const Options noOptions;
    // Name, field, caption, options, help text, when a choice reaches the record, the curve editor
    // behind TUNERHUB_TEXT("Options", "Custom"), the controller's tag and the width in a .DATA file.
    std::vector<Row> rows{
        {"runningMode",
         &EscSettings::runningMode,
         TUNERHUB_TEXT("Settings", "RUN MODE"),
         {TUNERHUB_TEXT("Options", "Forward/Brake(*)"), TUNERHUB_TEXT("Options", "Forward/Brake/Reverse"),
          TUNERHUB_TEXT("Options", "Forward/Reverse")},
         help::runningMode,
         WaitsForCollect,
         {},
         0xA4},
        {"reverseSpeed",
         &EscSettings::reverseSpeed,
         TUNERHUB_TEXT("Settings", "THREVERSE SPD"),
         {"25%(*)", "50%", "75%", "100%"},
         help::reverseSpeed,
         CollectsPage,
         {},
         0xE8},
        {"cutoffVoltage",
         &EscSettings::cutoffVoltage,
         TUNERHUB_TEXT("Settings", "VOLTAGE CUTOFF"),
         cutoffVoltages(),
         help::cutoffVoltage,
         WaitsForCollect,
         {},
         0xEC},
        {"escOverheatProtection",
         &EscSettings::escOverheatProtection,
         TUNERHUB_TEXT("Settings", "ESC HEAT PROTECT"),
         heatProtection(),
         help::escOverheatProtection,
         WaitsForCollect,
         {},
         0xEF},
        {"motorOverheatProtection",
         &EscSettings::motorOverheatProtection,
         TUNERHUB_TEXT("Settings", "MOT HEAT PROTECT"),
         heatProtection(),
         help::motorOverheatProtection,
         WaitsForCollect,
         {},
         0xE7},
        {"throttleSwitchPoint",
         &EscSettings::throttleSwitchPoint,
         TUNERHUB_TEXT("Settings", "SWITCHPOINT"),
         suffixed(1, 99, 1, 50, "%"),
         help::throttleSwitchPoint,
         CollectsPage,
         {},
         0xEA},
        {"punchRate1",
         &EscSettings::punchRate1,
         TUNERHUB_TEXT("Settings", "PUNCH RATE1"),
         suffixed(1, 30, 1, 15, ""),
         help::punchRate1,
         CollectsPage,
         {},
         0xE6},
        {"punchRate2",
         &EscSettings::punchRate2,
         TUNERHUB_TEXT("Settings", "PUNCH RATE2"),
         suffixed(1, 30, 1, 15, ""),
         help::punchRate2,
         CollectsPage,
         {},
         0xEB},
        {"throttleCurve",
         &EscSettings::throttleCurve,
         TUNERHUB_TEXT("Settings", "THCURVE"),
         {TUNERHUB_TEXT("Options", "Linear(*)"), TUNERHUB_TEXT("Options", "Custom")},
         help::throttleCurve,
         CollectsPage,
         CurveId::Throttle,
         0xE9},
        {"dragBrake",
         &EscSettings::dragBrake,
         TUNERHUB_TEXT("Settings", "DRAG BRAKE"),
         suffixed(0, 100, 1, 10, "%"),
         help::dragBrake,
         CollectsPage,
         {},
         0xE4},
        {"brakeStrength",
         &EscSettings::brakeStrength,
         TUNERHUB_TEXT("Settings", "BRAKE STRENGTH"),
         {"0%", "12.5%", "25%", "37.5%", "50%", "62.5%", "75%(*)", "87.5%", "100%"},
         help::brakeStrength,
         CollectsPage,
         {},
         0xE3},
        {"initialBrake",
         &EscSettings::initialBrake,
         TUNERHUB_TEXT("Settings", "INITIAL BRAKE"),
         {TUNERHUB_TEXT("Options", "=Drag Brake(*)"), "0%", "20%", "30%", "40%"},
         help::initialBrake,
         CollectsPage,
         {},
         0xED},
        {"brakeSwitchPoint",
         &EscSettings::brakeSwitchPoint,
         TUNERHUB_TEXT("Settings", "SWITCH POINT"),
         suffixed(1, 99, 1, 50, "%"),
         help::brakeSwitchPoint,
         CollectsPage,
         {},
         0xEE},
        {"brakeRate1",
         &EscSettings::brakeRate1,
         TUNERHUB_TEXT("Settings", "BRAKE RATE1"),
         suffixed(1, 20, 1, 20, ""),
         help::brakeRate1,
         CollectsPage,
         {},
         0xA6},
        {"brakeRate2",
         &EscSettings::brakeRate2,
         TUNERHUB_TEXT("Settings", "BRAKE RATE2"),
         suffixed(1, 20, 1, 20, ""),
         help::brakeRate2,
         CollectsPage,
         {},
         0xA7},
        {"brakeCurve",
         &EscSettings::brakeCurve,
         TUNERHUB_TEXT("Settings", "BRAKE CURVE"),
         {TUNERHUB_TEXT("Options", "Linear(*)"), "Custom"},
         help::brakeCurve,
         CollectsPage,
         CurveId::Brake,
         0xE1},
        {"boostTiming",
         &EscSettings::boostTiming,
         TUNERHUB_TEXT("Settings", "BOOST TIMING"),
         inUnits(0, 64, 1, 0, kDegrees),
         help::boostTiming,
         CollectsPage,
         {},
         0xE5},
        {"boostStartRpm",
         &EscSettings::boostStartRpm,
         TUNERHUB_TEXT("Settings", "START RPM"),
         suffixed(1000, 35000, 500, 15000, "rpm"),
         help::boostStartRpm,
         CollectsPage,
         {},
         0xA3},
        {"boostEndRpm",
         &EscSettings::boostEndRpm,
         TUNERHUB_TEXT("Settings", "END RPM"),
         suffixed(3000, 60000, 500, 25000, "rpm"),
         help::boostEndRpm,
         CollectsPage,
         {},
         0xA8},
        {"boostSlope",
         &EscSettings::boostSlope,
         TUNERHUB_TEXT("Settings", "SLOPE"),
         {TUNERHUB_TEXT("Options", "Linear(*)"), "Custom"},
         help::boostSlope,
         CollectsPage,
         CurveId::Boost,
         0xA9},
        {"stabilityAssist",
         &EscSettings::stabilityAssist,
         TUNERHUB_TEXT("Settings", "STABILITY ASSIST"),
         {TUNERHUB_TEXT("Options", "Yes(*)"), TUNERHUB_TEXT("Options", "No")},
         help::stabilityAssist,
         CollectsPage,
         {},
         0xAA},
        {"turboTiming",
         &EscSettings::turboTiming,
         TUNERHUB_TEXT("Settings", "TURBO TIMING"),
         inUnits(0, 64, 1, 10, kDegrees),
         help::turboTiming,
         CollectsPage,
         {},
         0xA1},
        {"turboActivation",
         &EscSettings::turboActivation,
         TUNERHUB_TEXT("Settings", "ACTIVATION METHOD"),
         {TUNERHUB_TEXT("Options", "Full TH(*)"), TUNERHUB_TEXT("Options", "RPM"),
          TUNERHUB_TEXT("Options", "Full TH+RPM")},
         help::turboActivation,
         CollectsPage,
         {},
         0xAB},
        {"turboDelay",
         &EscSettings::turboDelay,
         TUNERHUB_TEXT("Settings", "TURBO DELAY"),
         withInstant(inUnits({"0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5",
                              "0.6", "0.7", "0.8", "0.9", "1.0"},
                             "0.3", kSeconds),
                     true),
         help::turboDelay,
         WaitsForCollect,
         {},
         0xA2},
        {"turboStartRpm",
         &EscSettings::turboStartRpm,
         TUNERHUB_TEXT("Settings", "START RPM"),
         suffixed(8000, 50000, 1000, 20000, "rpm"),
         help::turboStartRpm,
         WaitsForCollect,
         {},
         0xAC},
        {"turboSlopeOn",
         &EscSettings::turboSlopeOn,
         TUNERHUB_TEXT("Settings", "TURBO SLOPE \"ON\""),
         withInstant(inUnits(3, 30, 3, 15, kDegreesPerTenth), false),
         help::turboSlopeOn,
         WaitsForCollect,
         {},
         0xAD},
        {"turboSlopeOff",
         &EscSettings::turboSlopeOff,
         TUNERHUB_TEXT("Settings", "TURBO SLOPE \"OFF\""),
         withInstant(inUnits(6, 30, 6, 24, kDegreesPerTenth), false),
         help::turboSlopeOff,
         WaitsForCollect,
         {},
         0xA5},
        // The run log: shown, saved and loaded, never sent. The top speed takes two bytes in a file.
        {"minBatteryVoltage", &EscSettings::minBatteryVoltage, TUNERHUB_TEXT("Settings", "BATT MIN VOLTAGE"),
         noOptions, help::minBatteryVoltage},
        {"maxEscTemperature", &EscSettings::maxEscTemperature, TUNERHUB_TEXT("Settings", "ESC MAX TEMP"),
         noOptions, help::maxEscTemperature},
        {"maxMotorTemperature", &EscSettings::maxMotorTemperature, TUNERHUB_TEXT("Settings", "MOT MAX TEMP"),
         noOptions, help::maxMotorTemperature},
        {"maxMotorRpm",
         &EscSettings::maxMotorRpm,
         TUNERHUB_TEXT("Settings", "MOT MAX RPM"),
         noOptions,
         help::maxMotorRpm,
         CollectsPage,
         {},
         0,
         2},
    };
    // Catches a row that was added or dropped without kFieldCount being changed to match. Because
    // the throw happens while the static in parameterOrder is being initialised, that static is
    // left unset and the next call tries again.
    if (rows.size() != kFieldCount)
        throw std::logic_error("parameter table out of step with the record");
    std::vector<FieldDescriptor> table;
    // Each row is moved from here, so `rows` is not read again after this loop.
    for (Row& row : rows)
        table.push_back(descriptorOf(std::move(row)));
    return table;
}

} // namespace

// Looks for a bare '*' rather than the whole marker, so the first text with an asterisk anywhere
// wins. Lists without one, such as the profile names and the run log, give 0. For cutoffVoltage
// the result is 1 (Auto).
std::uint32_t FieldDescriptor::defaultIndex() const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].find('*') != std::string::npos)
            return static_cast<std::uint32_t>(i);
    return 0;
}

// The table is built on the first call and kept for the rest of the program. The returned span
// points into that static vector, so it stays valid from call to call.
std::span<const FieldDescriptor> parameterOrder() {
    static const std::vector<FieldDescriptor> table = buildParameterOrder();
    return table;
}

// No profile option carries a marker, so defaultIndex is 0 ("Modify"). The row leaves out the
// trailing members, so its wire tag stays 0.
const FieldDescriptor& profileDescriptor() {
    // Choosing a profile collects the General page and then applies the preset.
    static const FieldDescriptor profile =
        descriptorOf(Row{"profile",
                         &EscSettings::profile,
                         TUNERHUB_TEXT("Settings", "PROMODE"),
                         {TUNERHUB_TEXT("Options", "Modify"), TUNERHUB_TEXT("Options", "Zero Timing"),
                          TUNERHUB_TEXT("Options", "Practice"), TUNERHUB_TEXT("Options", "Sport"),
                          TUNERHUB_TEXT("Options", "Stock 10.5T"), TUNERHUB_TEXT("Options", "Stock 13.5T"),
                          TUNERHUB_TEXT("Options", "Stock 17.5T"), TUNERHUB_TEXT("Options", "Buggy&SCT"),
                          TUNERHUB_TEXT("Options", "Crawler"), TUNERHUB_TEXT("Options", "Drift")},
                         help::profile});
    return profile;
}

// Searches the parameter table for the row whose Custom option opens `curve`. Only throttleCurve,
// brakeCurve and boostSlope set customOpens, and a curve with no matching row throws
// invalid_argument.
std::uint32_t EscSettings::*curveTypeField(CurveId curve) {
    for (const FieldDescriptor& descriptor : parameterOrder())
        if (descriptor.customOpens == curve)
            return descriptor.field;
    throw std::invalid_argument("no field opens this curve");
}

// Checks profile first because it is not in parameterOrder. Any other pointer that matches none of
// the 31 rows throws invalid_argument, and a found descriptor is a reference into static storage.
const FieldDescriptor& describe(std::uint32_t EscSettings::*field) {
    if (field == &EscSettings::profile)
        return profileDescriptor();
    for (const FieldDescriptor& descriptor : parameterOrder())
        if (descriptor.field == field)
            return descriptor;
    throw std::invalid_argument("field is not part of the settings record");
}

} // namespace tunerhub

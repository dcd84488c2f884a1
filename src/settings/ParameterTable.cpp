/*
 * Builds the table of settings fields, where each descriptor ties a member of EscSettings to a
 * settings page, a caption and its option texts, with the default option flagged. The table is
 * built once on first use and served in a fixed order by parameterOrder. describe turns a member
 * pointer back into its descriptor, and the profile field is kept apart from that table.
 * defaultIndex picks out the flagged option of a list.
 */
#include "settings/ParameterTable.h"

#include <cstdio>
#include <stdexcept>

namespace tunerhub {
namespace {

using Options = std::vector<std::string>;

// Appends kDefaultMarker only to the default entry, so a generated list flags its default the same
// way the literal lists below do.
std::string withMarker(std::string text, bool isDefault) {
    return isDefault ? text + kDefaultMarker : text;
}

// "first".."last" in steps, each written by `format`, the entry equal to `marked` flagged.
template <typename Format>
Options numbered(int first, int last, int step, int marked, Format format) {
    // Walks v from first while it is at most last, so last is included only when (last - first) is
    // a multiple of step. When no v equals marked, no entry is flagged.
    Options options;
    for (int v = first; v <= last; v += step)
        options.push_back(withMarker(format(v), v == marked));
    return options;
}

std::string decimal(int v) { return std::to_string(v); }

// Example: suffixed(1000, 35000, 500, 15000, "rpm") gives 69 entries from "1000rpm" to "35000rpm".
// The entry at index (15000 - 1000) / 500 = 28 is the flagged one.
Options suffixed(int first, int last, int step, int marked, const char* suffix) {
    return numbered(first, last, step, marked, [suffix](int v) { return decimal(v) + suffix; });
}

// Two fixed entries come first, then one entry for every tenth of a volt from 30 to 111 tenths, 84
// entries in all. No numeric entry is flagged, so the default is the literal "Auto(*)".
Options cutoffVoltages() {
    Options options{"Disable", "Auto(*)"};
    for (int tenths = 30; tenths <= 111; ++tenths) {
        char text[16];
        // Splits tenths into whole and tenth digits, so 30 becomes "3.0v" and 111 becomes "11.1v".
        std::snprintf(text, sizeof text, "%d.%dv", tenths / 10, tenths % 10);
        options.emplace_back(text);
    }
    return options;
}

// Shared by the ESC and motor heat protection fields, so both show the same choices and the same
// default.
Options heatProtection() {
    return {"85 degree Celsius", "105 degree Celsius(*)", "125 degree Celsius", "Disable"};
}

// The order of the entries is the order parameterOrder hands out. The fields on the Data page have
// empty option lists, which tells the UI to show their run-log values instead of choosing from a
// list.
std::vector<FieldDescriptor> buildParameterOrder() {
    using S = SettingsPage;
    std::vector<FieldDescriptor> table{
        {"runningMode", &EscSettings::runningMode, S::General, "RUN MODE",
         {"Forward/Brake(*)", "Forward/Brake/Reverse", "Forward/Reverse"}},
        {"reverseSpeed", &EscSettings::reverseSpeed, S::Throttle, "THREVERSE SPD",
         {"25%(*)", "50%", "75%", "100%"}},
        {"cutoffVoltage", &EscSettings::cutoffVoltage, S::General, "VOLTAGE CUTOFF", cutoffVoltages()},
        {"escOverheatProtection", &EscSettings::escOverheatProtection, S::General, "ESC HEAT PROTECT",
         heatProtection()},
        {"motorOverheatProtection", &EscSettings::motorOverheatProtection, S::General, "MOT HEAT PROTECT",
         heatProtection()},
        {"throttleSwitchPoint", &EscSettings::throttleSwitchPoint, S::Throttle, "SWITCHPOINT",
         suffixed(1, 99, 1, 50, "%")},
        {"punchRate1", &EscSettings::punchRate1, S::Throttle, "PUNCH RATE1", suffixed(1, 30, 1, 15, "")},
        {"punchRate2", &EscSettings::punchRate2, S::Throttle, "PUNCH RATE2", suffixed(1, 30, 1, 15, "")},
        {"throttleCurve", &EscSettings::throttleCurve, S::Throttle, "THCURVE", {"Linear(*)", "Custom"}},
        {"dragBrake", &EscSettings::dragBrake, S::Brake, "DRAG BRAKE", suffixed(0, 100, 1, 10, "%")},
        {"brakeStrength", &EscSettings::brakeStrength, S::Brake, "BRAKE STRENGTH",
         {"0%", "12.5%", "25%", "37.5%", "50%", "62.5%", "75%(*)", "87.5%", "100%"}},
        {"initialBrake", &EscSettings::initialBrake, S::Brake, "INITIAL BRAKE",
         {"=Drag Brake(*)", "0%", "20%", "30%", "40%"}},
        {"brakeSwitchPoint", &EscSettings::brakeSwitchPoint, S::Brake, "SWITCH POINT",
         suffixed(1, 99, 1, 50, "%")},
        {"brakeRate1", &EscSettings::brakeRate1, S::Brake, "BRAKE RATE1", suffixed(1, 20, 1, 20, "")},
        {"brakeRate2", &EscSettings::brakeRate2, S::Brake, "BRAKE RATE2", suffixed(1, 20, 1, 20, "")},
        {"brakeCurve", &EscSettings::brakeCurve, S::Brake, "BRAKE CURVE", {"Liner(*)", "Custom"}},
        {"boostTiming", &EscSettings::boostTiming, S::Boost, "BOOST TIMING", suffixed(0, 64, 1, 0, "deg")},
        {"boostStartRpm", &EscSettings::boostStartRpm, S::Boost, "START RPM",
         suffixed(1000, 35000, 500, 15000, "rpm")},
        {"boostEndRpm", &EscSettings::boostEndRpm, S::Boost, "END RPM",
         suffixed(3000, 60000, 500, 25000, "rpm")},
        {"boostSlope", &EscSettings::boostSlope, S::Boost, "SLOPE", {"Liner(*)", "Custom"}},
        {"stabilityAssist", &EscSettings::stabilityAssist, S::Boost, "STABLITY ASSSIST", {"Yes(*)", "No"}},
        {"turboTiming", &EscSettings::turboTiming, S::Turbo, "TURBO TIMING", suffixed(0, 64, 1, 10, "deg")},
        {"turboActivation", &EscSettings::turboActivation, S::Turbo, "ACTIVATION METHOD",
         {"Full TH(*)", "RPM", "Full TH+RPM"}},
        {"turboDelay", &EscSettings::turboDelay, S::Turbo, "TURBO DELAY",
         {"Instant", "0.05S", "0.1S", "0.15S", "0.2S", "0.25S", "0.3S(*)", "0.35S", "0.4S", "0.45S", "0.5S",
          "0.6S", "0.7S", "0.8S", "0.9S", "1.0S"}},
        {"turboStartRpm", &EscSettings::turboStartRpm, S::Turbo, "START RPM",
         suffixed(8000, 50000, 1000, 20000, "rpm")},
        {"turboSlopeOn", &EscSettings::turboSlopeOn, S::Turbo, "TURBO SLOPE \"ON\"",
         {"3deg/0.1S", "6deg/0.1S", "9deg/0.1S", "12deg/0.1S", "15deg/0.1S(*)", "18deg/0.1S", "21deg/0.1S",
          "24deg/0.1S", "27deg/0.1S", "30deg/0.1S", "Instant"}},
        {"turboSlopeOff", &EscSettings::turboSlopeOff, S::Turbo, "TURBO SLOPE \"OFF\"",
         {"6deg/0.1S", "12deg/0.1S", "18deg/0.1S", "24deg/0.1S(*)", "30deg/0.1S", "Instant"}},
        {"minBatteryVoltage", &EscSettings::minBatteryVoltage, S::Data, "BATT MIN VOLTAGE", {}},
        {"maxEscTemperature", &EscSettings::maxEscTemperature, S::Data, "ESC MAX TEMP", {}},
        {"maxMotorTemperature", &EscSettings::maxMotorTemperature, S::Data, "MOT MAX TEMP", {}},
        {"maxMotorRpm", &EscSettings::maxMotorRpm, S::Data, "MOT MAX RPM", {}},
    };
    // The row count must match kFieldCount. A mismatch throws on the first call of parameterOrder
    // instead of leaving a field without a descriptor. By the language's rules for local statics,
    // the next call tries the build again.
    if (table.size() != kFieldCount)
        throw std::logic_error("parameter table out of step with the record");
    return table;
}

} // namespace

// Returns the index of the first option that contains '*'. It returns 0 both when no option is
// flagged and when the list is empty, as it is for the Data fields.
std::uint32_t FieldDescriptor::defaultIndex() const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].find('*') != std::string::npos)
            return static_cast<std::uint32_t>(i);
    return 0;
}

std::span<const FieldDescriptor> parameterOrder() {
    // Built on the first call only, and the language makes that start-up thread-safe. The returned
    // span points into this static vector, so it stays valid for the whole program.
    static const std::vector<FieldDescriptor> table = buildParameterOrder();
    return table;
}

// The profile field is not in the ordered table, so it has its own descriptor here. describe
// checks for it before searching the table.
const FieldDescriptor& profileDescriptor() {
    static const FieldDescriptor profile{
        "profile",
        &EscSettings::profile,
        SettingsPage::General,
        "PROMODE",
        {"Modify", "Zero Timing", "Practice", "Sport", "Stock 10.5T", "Stock 13.5T", "Stock17.5T", "Buggy&SCT",
         "Crawler", "Drift"}};
    return profile;
}

const FieldDescriptor& describe(std::uint32_t EscSettings::*field) {
    if (field == &EscSettings::profile)
        return profileDescriptor();
    for (const FieldDescriptor& descriptor : parameterOrder())
        if (descriptor.field == field)
            return descriptor;
    throw std::invalid_argument("field is not part of the settings record");
}

} // namespace tunerhub

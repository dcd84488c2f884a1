/*
 * Text helpers for settings: finding a setting by name, turning option text into an index, and
 * writing options, refusals and tables. Fields without options are run-log figures rather than
 * settings, so findSetting skips them and valueText formats them through formatRunLog.
 * compactOptions writes runs of options as a range with a step and names any default inside a run.
 * refusedOptionText builds on it to explain why an option was rejected.
 */
#include "SettingsText.h"

#include "core/model/SettingsModel.h"
#include "core/pending/SetUpDifference.h"

#include <cstdio>

namespace tunerhub {
namespace {

bool isSetting(const FieldDescriptor& field) {
    return !field.options.empty();
}

// The ellipsis a range is written with.
constexpr const char* kThrough = " \u2026 ";

} // namespace

// Returns the first setting whose name matches exactly, or nullptr when none does, figures
// included.
const FieldDescriptor* findSetting(const std::string& name) {
    for (const FieldDescriptor& field : parameterOrder())
        if (isSetting(field) && name == field.name)
            return &field;
    return nullptr;
}

std::optional<std::uint32_t> findOption(const std::vector<std::string>& options, const std::string& written) {
    return lookUpOption(options, written).index;
}

std::string compactOptions(std::span<const std::string> options) {
    std::string text;
    for (const OptionRun& run : optionRuns(options)) {
        if (!text.empty())
            text += ", ";
        // A run of one option is written as is, with its default marker intact.
        if (run.first == run.last) {
            text += options[run.first];
            continue;
        }
        text += withoutDefaultMarker(options[run.first]) + kThrough +
                withoutDefaultMarker(options[run.last]) + " in steps of " + run.step;
        // An option counts as the default when withoutDefaultMarker changes its text, and each
        // such option in the run is named after the range.
        for (std::uint32_t i = run.first; i <= run.last; ++i)
            if (withoutDefaultMarker(options[i]) != options[i])
                text += " (default " + withoutDefaultMarker(options[i]) + ")";
    }
    return text;
}

std::string alternatives(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

std::string refusedOptionText(const std::vector<std::string>& options, const std::string& written) {
    const OptionLookup lookup = lookUpOption(options, written);
    std::vector<std::string> nearest;
    for (const std::uint32_t i : lookup.nearest)
        nearest.push_back(options[i]);
    if (lookup.ambiguous)
        return "it is the number of " + alternatives(nearest) + "; write the option's unit too";
    // Positions run from #0 to one below the count: eight options give #0 … #7.
    std::string text = "its options are " + compactOptions(options) + ", or #0" + kThrough + "#" +
                       std::to_string(options.size() - 1) + " by position";
    if (!nearest.empty())
        text += "; nearest: " + alternatives(nearest);
    // A bare position where the options have no numbers: it was most likely meant as one.
    const bool digitsOnly = !written.empty() && written.find_first_not_of("0123456789") == std::string::npos;
    // The position is named only for up to four digits, a value below the option count, and
    // options that carry no number. The four-digit limit keeps stoul in range. Example: "2"
    // against unnumbered options A, B, C adds "; #2 is C".
    if (digitsOnly && written.size() <= 4 && std::stoul(written) < options.size()) {
        bool numbered = false;
        for (const std::string& option : options)
            numbered = numbered || optionNumber(option).has_value();
        if (!numbered)
            text += "; #" + written + " is " + options[std::stoul(written)];
    }
    return text;
}

std::string valueText(const FieldDescriptor& field, std::uint32_t value) {
    if (!isSetting(field))
        return formatRunLog(field.field, value);
    // A value beyond the options is written as text instead of being used as an index.
    if (value >= field.optionCount())
        return "(no option " + std::to_string(value) + ")";
    return field.options[value];
}

std::string settingsTable(const SettingsFileContents& contents) {
    std::string table;
    // Each row is formatted into 200 bytes, and snprintf cuts a longer row short.
    char line[200];
    for (const FieldDescriptor& field : parameterOrder()) {
        const std::uint32_t value = contents.settings.*(field.field);
        std::snprintf(line, sizeof line, "%-24s %-20s %3u  %s\n", field.name, field.label, value,
                      valueText(field, value).c_str());
        table += line;
    }
    // The curves follow the table in throttle, brake, boost order.
    table += "throttle curve: " + curvePointsText(contents.throttle) + "\n";
    table += "brake curve: " + curvePointsText(contents.brake) + "\n";
    table += "boost curve: " + curvePointsText(contents.boost) + "\n";
    return table;
}

} // namespace tunerhub

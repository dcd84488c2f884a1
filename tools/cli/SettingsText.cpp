#include "SettingsText.h"

#include "core/model/OptionSpellings.h"
#include "core/model/SettingsModel.h"

#include <cstdio>
#include <cstdlib>

namespace tunerhub {
namespace {

bool isSetting(const FieldDescriptor& field) {
    return !field.options.empty();
}

std::string withoutMarker(std::string text) {
    const std::string marker = kDefaultMarker;
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) {
        text.erase(at, marker.size());
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
    }
    return text;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string curveText(const CurveData& curve) {
    std::string text;
    for (std::size_t i = 0; i < curve.pointX.size(); ++i) {
        text += " (" + std::to_string(curve.pointX[i]) + "," + std::to_string(curve.pointY[i]) + ")";
        if (curve.pointX[i] == 100 && curve.pointY[i] == 100)
            break;
    }
    return text;
}

} // namespace

const FieldDescriptor* findSetting(const std::string& name) {
    for (const FieldDescriptor& field : parameterOrder())
        if (isSetting(field) && name == field.name)
            return &field;
    return nullptr;
}

std::optional<std::uint32_t> findOptionIn(const std::vector<std::string>& options,
                                          const std::string& option) {
    // A position only with its '#': a bare number is an option's text, as "20" in a list that
    // starts at "1".
    if (option.size() > 1 && option[0] == '#' && option.size() <= 4 &&
        option.find_first_not_of("0123456789", 1) == std::string::npos) {
        const unsigned long index = std::strtoul(option.c_str() + 1, nullptr, 10);
        if (index < options.size())
            return static_cast<std::uint32_t>(index);
        return std::nullopt;
    }
    // Old spellings of an option's text still name it, in any case.
    const std::string wanted = lowerCase(currentOptionSpelling(option));
    for (std::size_t i = 0; i < options.size(); ++i)
        if (wanted == lowerCase(options[i]) || wanted == lowerCase(withoutMarker(options[i])))
            return static_cast<std::uint32_t>(i);
    return std::nullopt;
}

std::optional<std::uint32_t> findOption(const FieldDescriptor& field, const std::string& option) {
    return findOptionIn(field.options, option);
}

std::string optionListOf(const std::vector<std::string>& options) {
    std::string list;
    for (std::size_t i = 0; i < options.size(); ++i)
        list += (i == 0 ? "#" : ", #") + std::to_string(i) + " \"" + options[i] + "\"";
    return list;
}

std::string optionList(const FieldDescriptor& field) {
    return optionListOf(field.options);
}

std::string valueText(const FieldDescriptor& field, std::uint32_t value) {
    if (!isSetting(field))
        return formatRunLog(field.field, value);
    if (value >= field.optionCount())
        return "(no option " + std::to_string(value) + ")";
    return field.options[value];
}

std::string settingsTable(const SettingsFileContents& contents) {
    std::string table;
    char line[200];
    for (const FieldDescriptor& field : parameterOrder()) {
        const std::uint32_t value = contents.settings.*(field.field);
        std::snprintf(line, sizeof line, "%-24s %-20s %3u  %s\n", field.name, field.label, value,
                      valueText(field, value).c_str());
        table += line;
    }
    table += "throttle curve:" + curveText(contents.throttle) + "\n";
    table += "brake curve:" + curveText(contents.brake) + "\n";
    table += "boost curve:" + curveText(contents.boost) + "\n";
    return table;
}

std::vector<std::string> differences(const SettingsFileContents& sent, const SettingsFileContents& read) {
    std::vector<std::string> lines;
    for (const FieldDescriptor& field : parameterOrder()) {
        if (!isSetting(field))
            continue; // the run log is the controller's, never sent
        const std::uint32_t a = sent.settings.*(field.field);
        const std::uint32_t b = read.settings.*(field.field);
        if (a != b)
            lines.push_back(std::string(field.name) + ": sent " + std::to_string(a) + " \"" +
                            valueText(field, a) + "\", read back " + std::to_string(b) + " \"" +
                            valueText(field, b) + "\"");
    }
    const std::pair<const char*, CurveData SettingsFileContents::*> curves[] = {
        {"throttle curve", &SettingsFileContents::throttle},
        {"brake curve", &SettingsFileContents::brake},
        {"boost curve", &SettingsFileContents::boost}};
    for (const auto& [name, curve] : curves)
        if (curveText(sent.*curve) != curveText(read.*curve))
            lines.push_back(std::string(name) + ": sent" + curveText(sent.*curve) + ", read back" +
                            curveText(read.*curve));
    return lines;
}

} // namespace tunerhub

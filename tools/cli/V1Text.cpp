/*
 * Turns the first-generation field table from v1Fields into text for the command line. It can find
 * one setting by name, list the setting names, or build a table of name, label, raw value and
 * option text. Each of these walks the table in order and skips fields that appliesTo rejects for
 * the controller's subtype.
 */
#include "V1Text.h"

#include <cstdio>

namespace tunerhub {
namespace {

std::string optionText(const V1FieldDescriptor& field, std::uint32_t value) {
    // A value past the end of the option list is shown as "(no option 7)" for a value of 7, rather
    // than indexing outside the list.
    if (value >= field.options.size())
        return "(no option " + std::to_string(value) + ")";
    return field.options[value];
}

} // namespace

// Returns the first field in table order whose name matches and which this subtype has, or nullptr
// when there is none.
const V1FieldDescriptor* findV1Setting(const std::string& name, std::uint32_t subtype) {
    for (const V1FieldDescriptor& field : v1Fields())
        if (name == field.name && field.appliesTo(subtype))
            return &field;
    return nullptr;
}

std::string v1SettingNames(std::uint32_t subtype) {
    std::string names;
    for (const V1FieldDescriptor& field : v1Fields())
        if (field.appliesTo(subtype))
            names += (names.empty() ? "" : ", ") + std::string(field.name);
    return names;
}

std::string v1SettingsTable(const V1Settings& settings) {
    std::string table;
    char line[200];
    for (const V1FieldDescriptor& field : v1Fields()) {
        if (!field.appliesTo(settings.v1Subtype))
            continue;
        // field.field is a pointer to a member of V1Settings, so this reads that field's raw value
        // from settings.
        const std::uint32_t value = settings.*(field.field);
        // Pads the name to 24 columns, the label to 26 and the value to 3, then adds the option
        // text; snprintf cuts any longer line to 199 characters.
        std::snprintf(line, sizeof line, "%-24s %-26s %3u  %s\n", field.name, field.label, value,
                      optionText(field, value).c_str());
        table += line;
    }
    return table;
}

} // namespace tunerhub

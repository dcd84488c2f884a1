#pragma once

#include "core/files/SettingsFile.h"
#include "core/model/ParameterTable.h"

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// The settings field called `name` (as in the readable file: "runningMode"), or nothing.
const FieldDescriptor* findSetting(const std::string& name);

// The option `option` names among `options`: its text in any case, with or without the default
// marker "(*)", or its position written as "#N".
std::optional<std::uint32_t> findOptionIn(const std::vector<std::string>& options, const std::string& option);
std::optional<std::uint32_t> findOption(const FieldDescriptor& field, const std::string& option);

// "#0 \"Forward/Brake\", #1 ..." for messages that list what is allowed.
std::string optionListOf(const std::vector<std::string>& options);
std::string optionList(const FieldDescriptor& field);

// A field's value as its option text or run-log reading.
std::string valueText(const FieldDescriptor& field, std::uint32_t value);

// The human table: settings, run log and curves.
std::string settingsTable(const SettingsFileContents& contents);

// Every difference between what was sent and what came back, one line each: "name: sent X, read Y".
std::vector<std::string> differences(const SettingsFileContents& sent, const SettingsFileContents& read);

} // namespace tunerhub

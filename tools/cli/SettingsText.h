#pragma once

#include "core/files/SettingsFile.h"
#include "core/model/OptionLookup.h"
#include "core/model/ParameterTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// The settings field called `name` (as in the readable file: "runningMode"), or nothing.
const FieldDescriptor* findSetting(const std::string& name);

// The option `written` names among `options` (see lookUpOption), or nothing.
std::optional<std::uint32_t> findOption(const std::vector<std::string>& options, const std::string& written);

// Why `written` names no option of `options`, for "NAME has no option ...: ": the options written
// compactly ("0% … 100% in steps of 1% (default 10%), or #0 … #100 by position") and those the
// user most likely meant.
std::string refusedOptionText(const std::vector<std::string>& options, const std::string& written);

// "0% … 100% in steps of 1% (default 10%)", "Forward/Brake(*), Forward/Brake/Reverse, ...".
std::string compactOptions(std::span<const std::string> options);

// "a, b or c", for lists of suggestions.
std::string alternatives(const std::vector<std::string>& words);

// A field's value as its option text or run-log reading.
std::string valueText(const FieldDescriptor& field, std::uint32_t value);

// The human table: settings, run log and curves.
std::string settingsTable(const SettingsFileContents& contents);

} // namespace tunerhub

#pragma once

#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"

#include <string>
#include <vector>

namespace tunerhub {

// The record as the pages leave it once they are created: every parameter at the option that
// carries the "(*)" marker, `profile` and `appliedProfile` 0 ("Modify"), the run log 0.
EscSettings factoryDefaults();

// Whether a field is one of the three curve types, which `loadDefaults()` always sets to linear.
bool isCurveType(std::uint32_t EscSettings::*field);

// The option text a page shows for a field's value (after clamping, as `showSettings()` does).
const std::string& optionText(const FieldDescriptor& field, std::uint32_t value);

// The Data page's text of a run-log field, unit included: " 7.40V", "85degree celsius", "42000rpm".
std::string formatRunLog(std::uint32_t EscSettings::*field, std::uint32_t value);
// The same as the window shows them: the option's message, and the run-log value's.
const Message& optionMessage(const FieldDescriptor& field, std::uint32_t value);
Message runLogMessage(std::uint32_t EscSettings::*field, std::uint32_t value);

} // namespace tunerhub

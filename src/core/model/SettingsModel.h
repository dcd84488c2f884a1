#pragma once

#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"

#include <string>
#include <vector>

namespace tunerhub {

// The fields a settings page shows, in page order. The General page lists `profile` first.
std::vector<const FieldDescriptor*> fieldsOfPage(SettingsPage page);

// The record as the pages leave it once they are created: every parameter at the option that
// carries the "(*)" marker, `profile` and `appliedProfile` 0 ("Modify"), the run log 0.
EscSettings factoryDefaults();

// The clamping of a page's `showSettings()`: each field of the page at or beyond its option
// count becomes the last option's index. The run log is never clamped.
void clampPage(EscSettings& settings, SettingsPage page);

// The record side of a page's `loadDefaults()`: the page's entries of `defaults` are copied into
// the record; curve types (`throttleCurve`, `brakeCurve`, `boostSlope`) become 0 in both.
// The General page also resets `profile`. Ends with the page's clamping, as `showSettings()` does.
void loadPageDefaults(EscSettings& settings, EscSettings& defaults, SettingsPage page);

// Whether a field is one of the three curve types, which `loadDefaults()` always sets to linear.
bool isCurveType(std::uint32_t EscSettings::*field);

// The option text a page shows for a field's value (after clamping, as `showSettings()` does).
const std::string& optionText(const FieldDescriptor& field, std::uint32_t value);

// The Data page's text of a run-log field, unit included: " 7.40V", "85degree celsius", "42000rpm".
std::string formatRunLog(std::uint32_t EscSettings::*field, std::uint32_t value);

} // namespace tunerhub

#pragma once

#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"

#include <vector>

namespace tunerhub {

// The settings work a page does over its own fields, which its layout table lists.

// The settings page that a page number from General to Data names (see `Page`).
SettingsPage settingsPageOf(std::uint32_t pageNumber);

// The fields a settings page shows, in page order. The General page lists `profile` first.
std::vector<const FieldDescriptor*> fieldsOfPage(SettingsPage page);

// The clamping of a page's `showSettings()`: each field of the page at or beyond its option
// count becomes the last option's index. The run log is never clamped.
void clampPage(EscSettings& settings, SettingsPage page);

// The record side of a page's `loadDefaults()`: the page's entries of `defaults` are copied into
// the record; curve types (`throttleCurve`, `brakeCurve`, `boostSlope`) become 0 in both.
// The General page also resets `profile`. Ends with the page's clamping, as `showSettings()` does.
void loadPageDefaults(EscSettings& settings, EscSettings& defaults, SettingsPage page);

} // namespace tunerhub

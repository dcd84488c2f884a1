#pragma once

#include "core/model/V1OptionTable.h"

#include <string>
#include <vector>

namespace tunerhub {

// The first-generation setting called `name` ("v1RunningMode") that a controller of `subtype` has.
const V1FieldDescriptor* findV1Setting(const std::string& name, std::uint32_t subtype);

// The setting names a controller of `subtype` has, for messages that list what is allowed.
std::string v1SettingNames(std::uint32_t subtype);

// The human table of a first-generation controller's settings.
std::string v1SettingsTable(const V1Settings& settings);

} // namespace tunerhub

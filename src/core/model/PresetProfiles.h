#pragma once

#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"

#include <array>
#include <cstdint>

namespace tunerhub {

inline constexpr std::uint32_t kProfileCount = 10;

// One factory preset: a value for each of the 27 parameters, in parameter order.
using PresetRow = std::array<std::uint8_t, kParameterCount>;

// The ten presets, indexed by `profile`: "Modify", "Zero Timing", "Practice", "Sport",
// "Stock 10.5T", "Stock 13.5T", "Stock 17.5T", "Buggy&SCT", "Crawler", "Drift".
extern const std::array<PresetRow, kProfileCount> presetProfiles;

// Writes the preset row that `settings.profile` selects into the 27 parameters. Leaves `profile`,
// `appliedProfile` and the run log alone; a profile outside 0..9 writes nothing.
void applyProfile(EscSettings& settings);

// Whether the 27 parameters are exactly preset `profile`'s values; never for a profile outside 0..9.
bool holdsPreset(const EscSettings& settings, std::uint32_t profile);

// The preset PROMODE names: the chosen one while the parameters are still its values, and
// "Modify" (0), the racer's own set-up, once any of them was changed or undone. Choosing the
// preset it names changes nothing; any other is applied.
std::uint32_t presetShown(const EscSettings& settings);

// The option a page shows for `field`: the setting's own, and for PROMODE the preset it names.
std::uint32_t settingShown(const EscSettings& settings, std::uint32_t EscSettings::*field);

} // namespace tunerhub

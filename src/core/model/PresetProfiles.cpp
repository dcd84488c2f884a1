/*
 * Holds the ten factory presets as rows of 27 option indexes and copies or compares them against a
 * settings record. Both operations walk the first 27 entries of parameterOrder, so column i of
 * every row belongs to parameter-order row i. presetShown and settingShown build on holdsPreset to
 * decide which preset PROMODE displays.
 */
#include "core/model/PresetProfiles.h"

namespace tunerhub {

// Rows are profiles, columns the parameters No. 1 to 27.
const std::array<PresetRow, kProfileCount> presetProfiles{{
    // Modify
    {0, 0, 1, 1, 1, 49, 14, 14, 0, 10, 6, 0, 49, 19, 19, 0, 0, 28, 48, 0, 0, 10, 0, 6, 12, 4, 3},
    // Zero Timing
    {0, 0, 1, 1, 1, 49, 29, 29, 0, 5, 8, 0, 49, 9, 9, 0, 0, 10, 39, 0, 0, 0, 0, 6, 12, 3, 3},
    // Practice
    {1, 0, 1, 1, 1, 49, 19, 19, 0, 5, 8, 0, 49, 19, 9, 0, 0, 10, 39, 0, 0, 10, 0, 6, 12, 3, 3},
    // Sport
    {0, 0, 1, 1, 1, 49, 19, 19, 0, 5, 8, 0, 49, 19, 9, 0, 0, 10, 39, 0, 0, 10, 0, 6, 12, 3, 3},
    // Stock 10.5T
    {0, 0, 1, 1, 1, 49, 29, 29, 0, 5, 6, 0, 49, 19, 9, 0, 20, 10, 30, 0, 0, 25, 0, 6, 12, 5, 2},
    // Stock 13.5T
    {0, 0, 1, 1, 1, 49, 29, 29, 0, 5, 5, 0, 49, 19, 9, 0, 30, 6, 24, 0, 1, 25, 0, 4, 12, 7, 2},
    // Stock 17.5T
    {0, 0, 1, 1, 1, 49, 29, 29, 0, 0, 5, 0, 49, 19, 9, 0, 36, 2, 18, 0, 1, 28, 0, 4, 12, 7, 2},
    // Buggy&SCT
    {0, 0, 1, 1, 1, 39, 9, 19, 0, 0, 6, 0, 49, 9, 9, 0, 0, 10, 39, 0, 0, 10, 0, 0, 12, 2, 3},
    // Crawler
    {2, 3, 1, 1, 1, 49, 19, 19, 0, 100, 8, 0, 49, 19, 19, 0, 0, 10, 39, 0, 0, 0, 0, 6, 12, 3, 3},
    // Drift
    {0, 0, 1, 1, 1, 49, 19, 19, 0, 0, 4, 0, 49, 9, 9, 0, 0, 10, 39, 0, 0, 0, 0, 6, 12, 3, 3},
}};

void applyProfile(EscSettings& settings) {
    // A profile out of range returns before any row is indexed, leaving the record untouched.
    if (settings.profile >= kProfileCount)
        return;
    const PresetRow& row = presetProfiles[settings.profile];
    const auto fields = parameterOrder();
    // Each uint8 preset value widens into its uint32 field. Only indexes 0 to 26 are written, so
    // the run log and the profile fields are never reached.
    for (std::size_t i = 0; i < kParameterCount; ++i)
        settings.*(fields[i].field) = row[i];
}

bool holdsPreset(const EscSettings& settings, std::uint32_t profile) {
    if (profile >= kProfileCount)
        return false;
    const PresetRow& row = presetProfiles[profile];
    const auto fields = parameterOrder();
    // Stops at the first mismatch, so a single differing parameter makes the result false.
    for (std::size_t i = 0; i < kParameterCount; ++i)
        if (settings.*(fields[i].field) != row[i])
            return false;
    return true;
}

std::uint32_t presetShown(const EscSettings& settings) {
    // Falls back to 0 once the parameters stop matching the chosen preset; for profile 0 the
    // result is 0 either way.
    return holdsPreset(settings, settings.profile) ? settings.profile : 0;
}

std::uint32_t settingShown(const EscSettings& settings, std::uint32_t EscSettings::*field) {
    // Only PROMODE is redirected; every other field shows its stored index.
    return field == &EscSettings::profile ? presetShown(settings) : settings.*field;
}

} // namespace tunerhub

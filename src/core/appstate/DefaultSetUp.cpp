/*
 * Puts the edit back to factory values: the five setting pages take their defaults from
 * `settingDefaults`, then the three curves become the straight line and are stored.
 */
#include "core/appstate/DefaultSetUp.h"

#include "core/layout/PageFields.h"

#include <array>

namespace tunerhub {

void loadDefaultSetUp(AppState& state) {
    for (SettingsPage page : {SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                              SettingsPage::Boost, SettingsPage::Turbo})
        loadPageDefaults(state.settings, state.settingDefaults, page);
    for (CurveEditorModel* curve : {&state.boostCurve, &state.brakeCurve, &state.throttleCurve})
        curve->resetCurve();
    // All three are reset before any is stored, and storing fills each table from its points.
    for (CurveEditorModel* curve : {&state.boostCurve, &state.brakeCurve, &state.throttleCurve})
        curve->storeCurve();
}

} // namespace tunerhub

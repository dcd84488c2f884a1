#include "ui/pages/GeneralPage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {

GeneralPage::GeneralPage(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::General, state, skins, parent) {
    // No profile carries the marker: "Modify" is chosen and applied, its box stays empty until
    // the page first shows the record.
    state.settings.profile = 0;
    state.settingDefaults.profile = 0;
    state.settings.appliedProfile = 0;
}

void GeneralPage::onChosen(Row& row) {
    if (row.descriptor->field != &EscSettings::profile) {
        SettingsPageWidget::onChosen(row); // the other four wait for the next collect
        return;
    }
    collectSettings();
    emit presetChosen(state().settings.profile);
}

} // namespace tunerhub

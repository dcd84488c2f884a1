#include "ui/pages/GeneralPage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {

// No profile carries the marker: its box stays empty until the page first shows the record.
GeneralPage::GeneralPage(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::General, state, skins, parent) {}

void GeneralPage::onChosen(Row& row) {
    if (row.descriptor->field != &EscSettings::profile) {
        SettingsPageWidget::onChosen(row); // the other four wait for the next collect
        return;
    }
    collectSettings();
    emit presetChosen(state().settings.profile);
}

} // namespace tunerhub

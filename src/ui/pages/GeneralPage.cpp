#include "ui/pages/GeneralPage.h"

#include "core/appstate/AppState.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"

namespace tunerhub {

// No profile carries the marker: its box stays empty until the page first shows the edit.
GeneralPage::GeneralPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                         QWidget* parent)
    : SettingsPageWidget(SettingsPage::General, session, std::move(browsing), skins, parent) {}

void GeneralPage::onChosen(Row& row) {
    if (row.descriptor->field != &EscSettings::profile) {
        SettingsPageWidget::onChosen(row); // the other four change only their own box
        return;
    }
    // The session applies the preset; the other boxes show it on the next tick.
    emit presetChosen(static_cast<std::uint32_t>(row.position));
}

void GeneralPage::editChanged() {
    const Row& preset = row(&EscSettings::profile);
    // Before the page first showed the edit, the box stays empty.
    if (preset.valueText.isEmpty())
        return;
    const std::uint32_t shown = presetShown(state().settings);
    if (preset.valueText != QString::fromStdString(optionText(*preset.descriptor, shown)))
        showSettings();
}

} // namespace tunerhub

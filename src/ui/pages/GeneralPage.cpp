#include "ui/pages/GeneralPage.h"

#include "core/appstate/AppState.h"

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

} // namespace tunerhub

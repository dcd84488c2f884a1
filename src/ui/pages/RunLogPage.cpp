#include "ui/pages/RunLogPage.h"

namespace tunerhub {

RunLogPage::RunLogPage(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::Data, state, skins, parent) {}

} // namespace tunerhub

#include "ui/pages/RunLogPage.h"

namespace tunerhub {

RunLogPage::RunLogPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                       QWidget* parent)
    : SettingsPageWidget(SettingsPage::Data, session, std::move(browsing), skins, parent) {}

} // namespace tunerhub

#include "ui/pages/SettingsPages.h"

#include "ui/pages/BoostPage.h"
#include "ui/pages/BrakePage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/RunLogPage.h"
#include "ui/pages/ThrottlePage.h"
#include "ui/pages/TurboPage.h"

namespace tunerhub {

SettingsPageWidget* createSettingsPage(SettingsPage page, AppState& state, const SkinLibrary& skins,
                                       QWidget* parent) {
    switch (page) {
    case SettingsPage::General:
        return new GeneralPage(state, skins, parent);
    case SettingsPage::Throttle:
        return new ThrottlePage(state, skins, parent);
    case SettingsPage::Brake:
        return new BrakePage(state, skins, parent);
    case SettingsPage::Boost:
        return new BoostPage(state, skins, parent);
    case SettingsPage::Turbo:
        return new TurboPage(state, skins, parent);
    case SettingsPage::Data:
        break;
    }
    return new RunLogPage(state, skins, parent);
}

} // namespace tunerhub

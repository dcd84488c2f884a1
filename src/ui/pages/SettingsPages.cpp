#include "ui/pages/SettingsPages.h"

#include "ui/pages/CBoost.h"
#include "ui/pages/CBrake.h"
#include "ui/pages/CData.h"
#include "ui/pages/CGeneral.h"
#include "ui/pages/CThrottle.h"
#include "ui/pages/CTurbo.h"

namespace tunerhub {

SettingsPageWidget* createSettingsPage(SettingsPage page, AppState& state, const SkinLibrary& skins,
                                       QWidget* parent) {
    switch (page) {
    case SettingsPage::General:
        return new CGeneral(state, skins, parent);
    case SettingsPage::Throttle:
        return new CThrottle(state, skins, parent);
    case SettingsPage::Brake:
        return new CBrake(state, skins, parent);
    case SettingsPage::Boost:
        return new CBoost(state, skins, parent);
    case SettingsPage::Turbo:
        return new CTurbo(state, skins, parent);
    case SettingsPage::Data:
        break;
    }
    return new CData(state, skins, parent);
}

} // namespace tunerhub

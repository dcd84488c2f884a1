/*
 * Maps a settings page to the widget class that shows it.
 */
#include "settings/ui/SettingsPages.h"

#include "settings/ui/CBoost.h"
#include "settings/ui/CBrake.h"
#include "settings/ui/CData.h"
#include "settings/ui/CGeneral.h"
#include "settings/ui/CThrottle.h"
#include "settings/ui/CTurbo.h"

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
    // Data leaves the switch and reaches the return below it. So does any enum value outside the
    // listed cases, which means every call gets a widget and Data is the fallback.
    case SettingsPage::Data:
        break;
    }
    return new CData(state, skins, parent);
}

} // namespace tunerhub

/*
 * Builds the widget for one settings page: each page value selects its own page class, and the
 * session, the `browsing` test, the skins and the parent pass unchanged to that class's
 * constructor, which returns a new page.
 */
#include "ui/pages/SettingsPages.h"

#include "ui/pages/BoostPage.h"
#include "ui/pages/BrakePage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/RunLogPage.h"
#include "ui/pages/ThrottlePage.h"
#include "ui/pages/TurboPage.h"

namespace tunerhub {

SettingsPageWidget* createSettingsPage(SettingsPage page, Session& session, std::function<bool()> browsing,
                                       const SkinLibrary& skins, QWidget* parent) {
    switch (page) {
    case SettingsPage::General:
        return new GeneralPage(session, std::move(browsing), skins, parent);
    case SettingsPage::Throttle:
        return new ThrottlePage(session, std::move(browsing), skins, parent);
    case SettingsPage::Brake:
        return new BrakePage(session, std::move(browsing), skins, parent);
    case SettingsPage::Boost:
        return new BoostPage(session, std::move(browsing), skins, parent);
    case SettingsPage::Turbo:
        return new TurboPage(session, std::move(browsing), skins, parent);
    case SettingsPage::Data:
        break;
    }
    // The Data page, and any value outside the listed cases, falls through to the run-log page.
    return new RunLogPage(session, std::move(browsing), skins, parent);
}

} // namespace tunerhub

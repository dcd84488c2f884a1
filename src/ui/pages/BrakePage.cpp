/*
 * On the Brake page, captions and value boxes show or hide together, and after a page switch the
 * brake curve editor's state decides which.
 */
#include "ui/pages/BrakePage.h"

#include "core/appstate/AppState.h"

#include <QListWidget>

namespace tunerhub {

BrakePage::BrakePage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                     QWidget* parent)
    : SettingsPageWidget(SettingsPage::Brake, session, std::move(browsing), skins, parent) {
    showValueBoxes();
}

void BrakePage::showValueBoxes() {
    showLabels(true);
    SettingsPageWidget::showValueBoxes();
}

void BrakePage::hideValueBoxes() {
    showLabels(false);
    SettingsPageWidget::hideValueBoxes();
    // The switch-point list is hidden too; optionList builds that list if it was never made.
    optionList(&EscSettings::brakeSwitchPoint)->hide();
}

void BrakePage::afterPageSwitch() {
    if (state().pages.brakeCurveEditorState == CurveEditorState::Open)
        hideValueBoxes();
    else
        showValueBoxes();
    // Every list closes after the switch, whichever state was found.
    hideOptionLists();
}

} // namespace tunerhub

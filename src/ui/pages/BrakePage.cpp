#include "ui/pages/BrakePage.h"

#include "core/appstate/AppState.h"

#include <QListWidget>

namespace tunerhub {

CBrake::CBrake(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::Brake, state, skins, parent) {
    showValueBoxes();
}

void CBrake::showValueBoxes() {
    showLabels(true);
    SettingsPageWidget::showValueBoxes();
}

void CBrake::hideValueBoxes() {
    showLabels(false);
    SettingsPageWidget::hideValueBoxes();
    optionList(&EscSettings::brakeSwitchPoint)->hide();
}

void CBrake::afterPageSwitch() {
    if (state().pages.brakeCurveEditorState == CurveEditorState::Open)
        hideValueBoxes();
    else
        showValueBoxes();
    hideOptionLists();
}

} // namespace tunerhub

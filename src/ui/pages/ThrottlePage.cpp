#include "ui/pages/ThrottlePage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {

ThrottlePage::ThrottlePage(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::Throttle, state, skins, parent) {}

void ThrottlePage::afterPageSwitch() {
    if (state().pages.throttleCurveEditorState == CurveEditorState::Open)
        hideOptionLists();
    else
        showValueBoxes();
}

} // namespace tunerhub

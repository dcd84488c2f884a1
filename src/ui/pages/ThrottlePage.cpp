#include "ui/pages/ThrottlePage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {

CThrottle::CThrottle(AppState& state, const SkinLibrary& skins, QWidget* parent)
    : SettingsPageWidget(SettingsPage::Throttle, state, skins, parent) {}

void CThrottle::afterPageSwitch() {
    if (state().pages.throttleCurveEditorState == CurveEditorState::Open)
        hideOptionLists();
    else
        showValueBoxes();
}

} // namespace tunerhub

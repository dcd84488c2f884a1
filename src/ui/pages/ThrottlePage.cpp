/*
 * Adds to the shared page behaviour only what a switch to the Throttle page needs while its curve
 * editor may be open.
 */
#include "ui/pages/ThrottlePage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {

ThrottlePage::ThrottlePage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                           QWidget* parent)
    : SettingsPageWidget(SettingsPage::Throttle, session, std::move(browsing), skins, parent) {}

void ThrottlePage::afterPageSwitch() {
    // While the throttle curve editor is open the value boxes stay hidden and only the option
    // lists close; otherwise the boxes show again.
    if (state().pages.throttleCurveEditorState == CurveEditorState::Open)
        hideOptionLists();
    else
        showValueBoxes();
}

} // namespace tunerhub

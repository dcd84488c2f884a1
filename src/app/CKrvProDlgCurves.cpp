// The three curve editors: created over their pages, hidden on page switches, and kept showing
// what the record holds when APPLY, DEFAULT, a profile change or a transfer changes a curve.

#include "app/CKrvProDlg.h"

#include "curves/ui/CBoostLine.h"
#include "curves/ui/CBrakeLine.h"
#include "curves/ui/CThrottleLine.h"
#include "protocol/AppState.h"
#include "settings/ui/SettingsPageWidget.h"

namespace tunerhub {
namespace {

std::size_t slotOf(CurveId curve) {
    return static_cast<std::size_t>(curve) - static_cast<std::size_t>(CurveId::Boost);
}

} // namespace

void CKrvProDlg::createCurveEditors() {
    auto place = [this](CurveId curve, CurveEditorWidget* editor) {
        editor->move(0, 0); // the top-left corner of its page
        editor->hide();
        m_curveEditors[slotOf(curve)] = editor;
    };
    place(CurveId::Throttle, new CThrottleLine(m_state.throttleCurve, m_state.settings, m_skins,
                                               m_buttonContext, page(Page::Throttle)));
    place(CurveId::Brake,
          new CBrakeLine(m_state.brakeCurve, m_state.settings, m_skins, m_buttonContext, page(Page::Brake)));
    place(CurveId::Boost,
          new CBoostLine(m_state.boostCurve, m_state.settings, m_skins, m_buttonContext, page(Page::Boost)));

    // "Custom" on a page opens its editor: the page has set the editor state and hidden its
    // controls; the editor loads the stored curve and takes the focus.
    settingsPage(Page::Throttle)->setCurveEditorWindow(curveEditor(CurveId::Throttle));
    settingsPage(Page::Brake)->setCurveEditorWindow(curveEditor(CurveId::Brake));
    settingsPage(Page::Boost)->setCurveEditorWindow(curveEditor(CurveId::Boost));
    for (SettingsPageWidget* settingsPage : m_settingsPages)
        connect(settingsPage, &SettingsPageWidget::curveEditorRequested, this, [this](CurveId curve) {
            if (CurveEditorWidget* editor = curveEditor(curve))
                editor->openEditor();
        });
}

CurveEditorWidget* CKrvProDlg::curveEditor(CurveId curve) const {
    const std::size_t slot = slotOf(curve);
    return slot < m_curveEditors.size() ? m_curveEditors[slot] : nullptr;
}

void CKrvProDlg::hideCurveEditors() {
    for (CurveEditorWidget* editor : m_curveEditors)
        if (editor != nullptr)
            editor->closeForPageSwitch();
}

void CKrvProDlg::refreshCurveEditors() {
    for (CurveEditorWidget* editor : m_curveEditors)
        if (editor != nullptr)
            editor->refresh();
}

} // namespace tunerhub

// The three curve editors: created over their pages, hidden on page switches, and kept showing
// what the record holds when APPLY, DEFAULT, a profile change or a transfer changes a curve.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "ui/curves/BoostCurveEditor.h"
#include "ui/curves/BrakeCurveEditor.h"
#include "ui/curves/ThrottleCurveEditor.h"
#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {
namespace {

std::size_t slotOf(CurveId curve) {
    return static_cast<std::size_t>(curve) - static_cast<std::size_t>(CurveId::Boost);
}

} // namespace

void MainWindow::createCurveEditors() {
    // The editors are made when first opened (or asked for): most starts never open one, and
    // building all three cost the start time and memory. "Custom" on a page opens its editor:
    // the page has set the editor state and hidden its controls; the editor loads the stored
    // curve and takes the focus.
    for (SettingsPageWidget* settingsPage : m_settingsPages)
        connect(settingsPage, &SettingsPageWidget::curveEditorRequested, this, [this](CurveId curve) {
            if (CurveEditorWidget* editor = curveEditor(curve))
                editor->openEditor();
        });
}

CurveEditorWidget* MainWindow::curveEditor(CurveId curve) {
    const std::size_t slot = slotOf(curve);
    if (slot >= m_curveEditors.size())
        return nullptr;
    if (m_curveEditors[slot] != nullptr)
        return m_curveEditors[slot];
    CurveEditorWidget* editor = nullptr;
    std::uint32_t pageNumber = Page::Throttle;
    switch (curve) {
    case CurveId::Throttle:
        editor = new ThrottleCurveEditor(m_state.throttleCurve, m_state.settings, m_skins, m_buttonContext,
                                         page(Page::Throttle));
        break;
    case CurveId::Brake:
        pageNumber = Page::Brake;
        editor = new BrakeCurveEditor(m_state.brakeCurve, m_state.settings, m_skins, m_buttonContext,
                                      page(pageNumber));
        break;
    case CurveId::Boost:
        pageNumber = Page::Boost;
        editor = new BoostCurveEditor(m_state.boostCurve, m_state.settings, m_skins, m_buttonContext,
                                      page(pageNumber));
        break;
    }
    editor->move(0, 0); // the top-left corner of its page
    editor->hide();
    editor->refresh();
    m_curveEditors[slot] = editor;
    settingsPage(pageNumber)->setCurveEditorWindow(editor);
    return editor;
}

void MainWindow::hideCurveEditors() {
    for (CurveEditorWidget* editor : m_curveEditors)
        if (editor != nullptr)
            editor->closeForPageSwitch();
}

void MainWindow::refreshCurveEditors() {
    for (CurveEditorWidget* editor : m_curveEditors)
        if (editor != nullptr)
            editor->refresh();
}

} // namespace tunerhub

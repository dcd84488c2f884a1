/*
 * Makes each curve editor the first time it is asked for, over its settings page, and keeps the
 * three in a slot array counted from CurveId::Boost. Making one wires its close to the page's
 * restore and then to the closed listener, and the page's axis changes to its labels. It then
 * replays the last unsent list, so a late editor carries the same marks. markUnsent, refresh and
 * closeForPageSwitch touch only editors already made.
 */
#include "ui/window/CurveEditors.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "ui/curves/BoostCurveEditor.h"
#include "ui/curves/BrakeCurveEditor.h"
#include "ui/curves/ThrottleCurveEditor.h"
#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {
namespace {

// Counted from CurveId::Boost; an id below Boost wraps to a huge size_t and fails the bounds check
// in editor().
std::size_t slotOf(CurveId curve) {
    return static_cast<std::size_t>(curve) - static_cast<std::size_t>(CurveId::Boost);
}

} // namespace

CurveEditors::CurveEditors(Session& session, const SkinLibrary& skins, const ButtonContext& buttons,
                           std::function<SettingsPageWidget*(std::uint32_t)> page)
    : m_session(session), m_skins(skins), m_buttons(buttons), m_page(std::move(page)) {}

CurveEditorWidget* CurveEditors::editor(CurveId curve) {
    const std::size_t slot = slotOf(curve);
    if (slot >= m_editors.size())
        return nullptr;
    // Already made: the same editor is returned, so each curve has at most one.
    if (m_editors[slot] != nullptr)
        return m_editors[slot];
    CurveEditorWidget* editor = nullptr;
    // Throttle unless the switch below sets Brake or Boost; the same number picks the page it is
    // wired to.
    std::uint32_t pageNumber = Page::Throttle;
    switch (curve) {
    case CurveId::Throttle:
        editor = new ThrottleCurveEditor(m_session.curve(curve), m_session.state().settings, m_skins,
                                         m_buttons, m_page(pageNumber));
        break;
    case CurveId::Brake:
        pageNumber = Page::Brake;
        editor = new BrakeCurveEditor(m_session.curve(curve), m_session.state().settings, m_skins, m_buttons,
                                      m_page(pageNumber));
        break;
    case CurveId::Boost:
        pageNumber = Page::Boost;
        editor = new BoostCurveEditor(m_session.curve(curve), m_session.state().settings, m_skins, m_buttons,
                                      m_page(pageNumber));
        break;
    }
    // Made hidden and filled from the edit's curve before anyone shows it.
    editor->move(0, 0); // the top-left corner of its page
    editor->hide();
    editor->refresh();
    m_editors[slot] = editor;
    SettingsPageWidget* page = m_page(pageNumber);
    page->setCurveEditorWindow(editor);
    // Qt runs slots in connection order, so the page gets its controls back before the closed
    // listener runs.
    QObject::connect(editor, &CurveEditorWidget::closed, page, &SettingsPageWidget::restoreAfterCurveEditor);
    QObject::connect(page, &SettingsPageWidget::curveAxesChanged, editor, &CurveEditorWidget::showAxisLabels);
    QObject::connect(editor, &CurveEditorWidget::closed, page, [this] {
        if (m_closedListener)
            m_closedListener();
    });
    // Replays the stored list, which also refreshes the marks on the other editors already made.
    markUnsent(m_unsent);
    return editor;
}

void CurveEditors::closeForPageSwitch() {
    for (CurveEditorWidget* editor : m_editors)
        if (editor != nullptr)
            editor->closeForPageSwitch();
}

void CurveEditors::markUnsent(const std::vector<FieldDifference>& unsent) {
    m_unsent = unsent;
    for (CurveId curve : {CurveId::Boost, CurveId::Brake, CurveId::Throttle}) {
        CurveEditorWidget* editor = m_editors[slotOf(curve)];
        if (editor == nullptr)
            continue;
        bool marked = false;
        // Marked when any difference concerns this curve.
        for (const FieldDifference& difference : unsent)
            marked = marked || difference.curve == curve;
        // The editor weighs a curve being shaped against the controller's own.
        std::optional<CurveData> held;
        // With no set-up held from the controller, held stays empty.
        if (const std::optional<ControllerSetUp>& controller = m_session.controller().setUp())
            held = curve == CurveId::Boost   ? controller->curves.boost
                   : curve == CurveId::Brake ? controller->curves.brake
                                             : controller->curves.throttle;
        editor->setUnsent(marked, held);
    }
}

void CurveEditors::refresh() {
    for (CurveEditorWidget* editor : m_editors)
        if (editor != nullptr)
            editor->refresh();
}

} // namespace tunerhub

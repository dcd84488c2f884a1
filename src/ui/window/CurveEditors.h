#pragma once

#include "core/pending/SetUpDifference.h"
#include "core/state/CurveId.h"

#include <array>
#include <functional>
#include <vector>

namespace tunerhub {

class Session;
struct ButtonContext;
class CurveEditorWidget;
class SettingsPageWidget;
class SkinLibrary;

// The three curve editors, each a hidden child of its page, made when first opened or asked for:
// most starts never open one, and building all three cost start time and memory. They work on the
// edit's curves, are hidden on page switches and kept showing what the edit holds when DEFAULT, a
// preset, a file or a read changes a curve. Each one's close gives its page its controls back.
class CurveEditors {
public:
    // `page` gives the settings page of a page number (making it if need be): an editor lies over
    // its page.
    CurveEditors(Session& session, const SkinLibrary& skins, const ButtonContext& buttons,
                 std::function<SettingsPageWidget*(std::uint32_t)> page);

    // The editor of `curve`, made over its page the first time it is asked for.
    CurveEditorWidget* editor(CurveId curve);
    void closeForPageSwitch();
    void refresh();
    // The editors whose curve is among `unsent` say so; an editor made later learns it when made.
    void markUnsent(const std::vector<FieldDifference>& unsent);
    // Run after any editor closed, once its page has its controls back.
    void setClosedListener(std::function<void()> listener) { m_closedListener = std::move(listener); }

private:
    Session& m_session;
    const SkinLibrary& m_skins;
    const ButtonContext& m_buttons;
    std::function<SettingsPageWidget*(std::uint32_t)> m_page;
    std::vector<FieldDifference> m_unsent;
    std::function<void()> m_closedListener;
    std::array<CurveEditorWidget*, 3> m_editors{}; // by CurveId: boost, brake, throttle; null until made
};

} // namespace tunerhub

#pragma once

#include "core/state/ConnectionState.h"

#include <cstdint>

namespace tunerhub {

// The editor's open/closed handshake with its page.
enum class CurveEditorState : std::uint8_t {
    Closed = 0,     // hidden
    JustClosed = 1, // OK or CANCEL pressed; the page has yet to take its controls back
    Open = 2,
};

// Which page is chosen and whether a curve editor covers it: the window, its pages and the curve
// editors choose; the transfer engine starts the choice over when a controller is read or goes.
struct PageState {
    std::uint32_t currentPage = Page::NoneChosen;
    std::uint32_t previousPage = Page::NoPrevious;
    std::uint8_t curveEditorOpen = 0;

    CurveEditorState throttleCurveEditorState = CurveEditorState::Closed;
    CurveEditorState brakeCurveEditorState = CurveEditorState::Closed;
    CurveEditorState boostCurveEditorState = CurveEditorState::Closed;
};

} // namespace tunerhub

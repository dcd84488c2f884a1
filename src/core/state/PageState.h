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

// Which page is chosen and whether the user may switch: shared by the main window, the pages,
// the curve editors and the transfer engine.
struct PageState {
    std::uint32_t currentPage = Page::NoneChosen;
    std::uint32_t previousPage = Page::NoPrevious;
    std::uint32_t activeCommand = Command::None;
    bool pageButtonPressed = false;
    std::uint8_t curveEditorOpen = 0;

    CurveEditorState throttleCurveEditorState = CurveEditorState::Closed;
    CurveEditorState brakeCurveEditorState = CurveEditorState::Closed;
    CurveEditorState boostCurveEditorState = CurveEditorState::Closed;
};

} // namespace tunerhub

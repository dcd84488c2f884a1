#pragma once

#include "curves/CurveData.h"
#include "protocol/ConnectionState.h"

#include <cstdint>

namespace tunerhub {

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

#pragma once

#include "core/model/V1Settings.h"

#include <cstdint>
#include <span>

namespace tunerhub {

// A place on the V1 screen in dialog units, relative to the screen's top-left corner.
struct V1Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One setting's caption and drop-down list, with their control ids.
struct V1FieldPlace {
    std::uint32_t V1Settings::*field; // its caption is the field's label in the option table
    int labelId;
    V1Rect label;
    int listId;
    V1Rect list;
};

// Where every control of the first-generation controller's screen sits. The screen widget and
// the artwork generator both read it, so the skin's slots stay under the controls.
struct V1ScreenLayout {
    V1Rect screen;            // the whole screen inside the main window's client area
    V1Rect secondScreen;      // the second, never shown V1 screen
    V1Rect connectionCaption; // "Connection"
    V1Rect escLabel;
    V1Rect escLamp;
    V1Rect usbLabel;
    V1Rect usbLamp;
    std::span<const V1FieldPlace> fields; // in screen order: Running Mode, BEC, Motor Timing, ...
    V1Rect groupCaption;                  // "Settings Control"
    V1Rect readButton;
    V1Rect sendButton;
    V1Rect updateButton;
    V1Rect statusBox;
};

const V1ScreenLayout& v1ScreenLayout();

} // namespace tunerhub

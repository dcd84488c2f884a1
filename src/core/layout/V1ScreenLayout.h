#pragma once

#include "core/layout/DuRect.h"
#include "core/model/V1Settings.h"

#include <cstdint>
#include <span>

namespace tunerhub {

// One setting's caption and drop-down list, with their control ids.
struct V1FieldPlace {
    std::uint32_t V1Settings::*field; // its caption is the field's label in the option table
    int labelId;
    DuRect label;
    int listId;
    DuRect list;
};

// Where every control of the first-generation controller's screen sits. The screen widget and
// the artwork generator both read it, so the skin's slots stay under the controls.
struct V1ScreenLayout {
    DuRect screen;            // the whole screen inside the main window's client area
    DuRect secondScreen;      // the second, never shown V1 screen
    DuRect connectionCaption; // "Connection"
    DuRect escLabel;
    DuRect escLamp;
    DuRect usbLabel;
    DuRect usbLamp;
    std::span<const V1FieldPlace> fields; // in screen order: Running Mode, BEC, Motor Timing, ...
    DuRect groupCaption;                  // "Settings Control"
    DuRect readButton;
    DuRect sendButton;
    DuRect updateButton;
    DuRect statusBox;
};

const V1ScreenLayout& v1ScreenLayout();

} // namespace tunerhub

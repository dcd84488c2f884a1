#pragma once

#include "core/layout/ButtonPictures.h"
#include "core/layout/PageLayouts.h"
#include "core/state/Translatable.h"

#include <array>
#include <vector>

namespace tunerhub {

// Where the main window and the Firmware page put their fixed controls, in dialog units. The
// window builds itself from these tables and the artwork generator leaves room for the same places.

struct ButtonPlace {
    int id;
    DuRect rect;
};

// A white caption and the read-only value box it names.
struct CaptionedBox {
    const char* caption;
    DuRect captionRect;
    DuRect boxRect;
};

struct MainWindowLayout {
    DuRect client;
    // The thirteen picture buttons in the order they are attached (and the page buttons shown).
    std::array<ButtonPlace, 13> buttons;
    DuRect escCaption; // above the ESC lamp
    DuRect usbCaption; // above the USB lamp
    DuRect pageArea;   // the settings pages, the Firmware page and the curve editors
    DuRect v1Screen;   // its background is V1.bmp, or Cn0V1.bmp in Chinese
    DuRect homeHint;   // the words on the start screen's pill, which the window writes
    DuRect notice;     // a passing notice ("Settings sent ..."), between the button row and the page
};

inline constexpr MainWindowLayout kMainWindowLayout{
    {0, 0, 424, 292},
    {{
        {ButtonId::EscLamp, {401, 208, 18, 18}},
        {ButtonId::UsbLamp, {401, 236, 18, 18}},
        {ButtonId::Turbo, {233, 12, 37, 41}},
        {ButtonId::Throttle, {113, 12, 37, 41}},
        {ButtonId::General, {73, 12, 37, 41}},
        {ButtonId::Default, {353, 12, 37, 41}},
        {ButtonId::Data, {273, 12, 37, 41}},
        {ButtonId::Brake, {153, 12, 37, 41}},
        {ButtonId::Boost, {193, 12, 37, 41}},
        {ButtonId::Apply, {313, 12, 37, 41}},
        {ButtonId::Firmware, {33, 12, 37, 41}},
        {ButtonId::Chinese, {402, 138, 16, 48}},
        {ButtonId::English, {402, 87, 16, 48}},
    }},
    {403, 200, 15, 8},
    {402, 228, 16, 8},
    {0, 79, 395, 223},
    {0, 45, 424, 255},
    {91, 243, 224, 19},
    {98, 62, 200, 15},
};

// The place of one of the main window's picture buttons; an empty rectangle for any other id.
DuRect buttonPlace(int id);

// The seven page buttons and APPLY and DEFAULT, left to right as they stand in the window's top row.
std::vector<ButtonPlace> topButtonRow();

struct FirmwarePageLayout {
    const char* backgroundFile; // the controller's picture; the LCD programme box has its own
    CaptionedBox device;
    CaptionedBox hardware;
    CaptionedBox software;
    DuRect infoBox;
    DuRect updateButton;
};

inline constexpr FirmwarePageLayout kFirmwarePageLayout{
    "b0.bmp",
    {TUNERHUB_TEXT("Window", "DEVICE"), {73, 44, 61, 8}, {123, 43, 80, 14}},
    {TUNERHUB_TEXT("Window", "HARDWARE"), {73, 80, 58, 8}, {123, 84, 80, 14}},
    {TUNERHUB_TEXT("Window", "SOFTWARE"), {73, 124, 57, 8}, {123, 126, 80, 12}},
    {303, 21, 79, 151},
    {140, 147, 47, 15},
};

// The help box at the right of every settings page, where the Firmware page has its information box.
inline constexpr DuRect kPageHelpBox = kFirmwarePageLayout.infoBox;

} // namespace tunerhub

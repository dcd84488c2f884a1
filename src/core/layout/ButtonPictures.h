#pragma once

#include "core/state/PageState.h"

#include <functional>

namespace tunerhub {

// Control ids of the picture buttons.
namespace ButtonId {
inline constexpr int Firmware = 1000;
inline constexpr int General = 1001;
inline constexpr int Throttle = 1002;
inline constexpr int Brake = 1003;
inline constexpr int Boost = 1004;
inline constexpr int Turbo = 1005;
inline constexpr int Data = 1006;
inline constexpr int Apply = 1007;
inline constexpr int Default = 1008;
inline constexpr int English = 1010;
inline constexpr int Chinese = 1012;
inline constexpr int EscLamp = 1104;
inline constexpr int UsbLamp = 1105;
inline constexpr int Reset = 1039;
inline constexpr int Ok = 1107;
inline constexpr int Cancel = 1106;
inline constexpr int Update = 1034;
inline constexpr int ReadSettings = 1213;
inline constexpr int SendSettings = 1024;
inline constexpr int UpdateFirmware = 1025;
} // namespace ButtonId

// What a press records: a page button makes its page current, APPLY and DEFAULT become the
// active command (one of `Command`). Only while the window is not busy; other buttons record
// nothing.
void recordButtonPress(int controlId, PageState& pages, std::uint32_t& activeCommand);

// The built-in picture a button shows, by its id, whether it is held down, the chosen page, the
// active command and the lamp rules. 0 for an id without a picture.
int pictureFor(int controlId, bool pressed, const PageState& pages, std::uint32_t activeCommand,
               bool escLampOn, bool usbLampOn);

// The picture of a language tab: the tab of the language in use carries the marker.
int languageTabPicture(int controlId, bool chineseInUse);

// The page number a page button selects (1 to 7), or 0 for other buttons.
std::uint32_t pageOfButton(int controlId);

// The button of a page number (1 to 7), or 0.
int buttonOfPage(std::uint32_t page);

} // namespace tunerhub

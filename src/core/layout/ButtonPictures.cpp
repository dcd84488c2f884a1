/*
 * Maps picture-button control ids to the built-in picture numbers they show, and page buttons to
 * page numbers and back. Page buttons, APPLY and DEFAULT show their highlighted picture while held
 * or while their page or command is current. The fixed buttons change only while held, and the two
 * lamps follow their on flags. recordButtonPress stores the current page and the active command
 * that pictureFor reads later.
 */
#include "core/layout/ButtonPictures.h"

#include <array>

namespace tunerhub {
namespace {

// The pictures of a button that stays lit while its page or command is current.
struct PagePictures {
    int controlId;
    int normal;
    int highlighted;
};

// FIRMWARE, GENERAL, THROTTLE, BRAKE, BOOST, TURBO, DATA; then APPLY and DEFAULT.
constexpr std::array<PagePictures, 7> kPageButtons{{
    {ButtonId::Firmware, 162, 166},
    {ButtonId::General, 141, 173},
    {ButtonId::Throttle, 160, 174},
    {ButtonId::Brake, 137, 170},
    {ButtonId::Boost, 136, 169},
    {ButtonId::Turbo, 129, 175},
    {ButtonId::Data, 139, 171},
}};
constexpr PagePictures kApply{ButtonId::Apply, 134, 167};
constexpr PagePictures kDefault{ButtonId::Default, 140, 172};

struct FixedPictures {
    int controlId;
    int pressed;
    int released;
};

// Where pressed and released are the same number, the picture does not change while the button is
// held.
constexpr std::array<FixedPictures, 9> kFixedButtons{{
    {ButtonId::English, 187, 187},
    {ButtonId::Chinese, 186, 186},
    {ButtonId::Reset, 154, 154},
    {ButtonId::Ok, 152, 152},
    {ButtonId::Cancel, 138, 138},
    {ButtonId::Update, 176, 176},
    // The V1 screen's buttons lose their caption while held down.
    {ButtonId::ReadSettings, 190, 191},
    {ButtonId::SendSettings, 192, 193},
    {ButtonId::UpdateFirmware, 194, 195},
}};

constexpr int kLampOn = 143;
constexpr int kLampOff = 153;

} // namespace

// Any id other than English gets a Chinese tab picture.
int languageTabPicture(int controlId, bool chineseInUse) {
    if (controlId == ButtonId::English)
        return chineseInUse ? 188 : 187;
    return chineseInUse ? 189 : 186;
}

// Relies on the page button ids running in a row from Firmware to Data; e.g. Brake (1003) gives
// page 4.
std::uint32_t pageOfButton(int controlId) {
    if (controlId >= ButtonId::Firmware && controlId <= ButtonId::Data)
        return static_cast<std::uint32_t>(controlId - ButtonId::Firmware + 1);
    return 0;
}

// The reverse of pageOfButton for a page in range; e.g. page 4 gives 1003.
int buttonOfPage(std::uint32_t page) {
    if (page >= Page::Firmware && page <= Page::Data)
        return ButtonId::Firmware + static_cast<int>(page) - 1;
    return 0;
}

// A page button changes only the page and leaves the command; APPLY and DEFAULT change only the
// command; any other id changes nothing.
void recordButtonPress(int controlId, PageState& pages, std::uint32_t& activeCommand) {
    if (const std::uint32_t page = pageOfButton(controlId))
        pages.currentPage = page;
    else if (controlId == ButtonId::Apply)
        activeCommand = Command::Apply;
    else if (controlId == ButtonId::Default)
        activeCommand = Command::Default;
}

// Checks page buttons, then APPLY and DEFAULT, then the fixed buttons, then the lamps; an id that
// none of them matches gets 0.
int pictureFor(int controlId, bool pressed, const PageState& pages, std::uint32_t activeCommand,
               bool escLampOn, bool usbLampOn) {
    for (const PagePictures& button : kPageButtons)
        if (button.controlId == controlId)
            return pressed || pages.currentPage == pageOfButton(controlId) ? button.highlighted
                                                                           : button.normal;
    if (controlId == kApply.controlId)
        return pressed || activeCommand == Command::Apply ? kApply.highlighted : kApply.normal;
    if (controlId == kDefault.controlId)
        return pressed || activeCommand == Command::Default ? kDefault.highlighted : kDefault.normal;
    for (const FixedPictures& button : kFixedButtons)
        if (button.controlId == controlId)
            return pressed ? button.pressed : button.released;
    if (controlId == ButtonId::EscLamp)
        return escLampOn ? kLampOn : kLampOff;
    if (controlId == ButtonId::UsbLamp)
        return usbLampOn ? kLampOn : kLampOff;
    return 0;
}

} // namespace tunerhub

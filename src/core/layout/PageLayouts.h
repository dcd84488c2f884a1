#pragma once

#include "core/layout/DuRect.h"
#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"

#include <vector>

namespace tunerhub {

// Where one field sits on its page: caption, value box and option list, with their control ids.
// The Data page's fields have no option list (id 0).
struct FieldLayout {
    std::uint32_t EscSettings::*field; // its caption is the field's descriptor label
    int labelId;                       // 0 where the template gives none
    DuRect labelRect;
    int valueBoxId;
    DuRect valueBoxRect;
    int optionListId;
    DuRect optionListRect;
    int optionSourceId;
};

// What typing into a page's help box may enter.
enum class HelpInput { DigitsOnly, AnyCharacter };

// Every settings page: 395 x 223 units, placed at (0, 79) in the main window, its help box at
// the same place on the right.
inline constexpr DuRect kPageRect{0, 79, 395, 223};
inline constexpr DuRect kHelpBoxRect{303, 21, 79, 151};

// One settings page: its template, background, help box and fields. A field belongs to the page
// whose layout lists it; this is the only place that says so.
struct PageLayout {
    SettingsPage page;
    int templateId;
    const char* backgroundFile;
    int helpBoxId;
    HelpInput helpInput;
    std::vector<FieldLayout> fields; // in the page's own order
    DuRect pageRect = kPageRect;
    DuRect helpBoxRect = kHelpBoxRect;
};

const PageLayout& pageLayout(SettingsPage page);

// The six page layouts, in creation order.
const std::vector<PageLayout>& pageLayouts();

} // namespace tunerhub

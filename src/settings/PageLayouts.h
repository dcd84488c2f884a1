#pragma once

#include "settings/EscSettings.h"
#include "settings/ParameterTable.h"

#include <vector>

namespace tunerhub {

struct DuRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where one field sits on its page: caption, value box and option list, with their control ids.
// The Data page's fields have no option list (id 0).
struct FieldLayout {
    std::uint32_t EscSettings::*field; // its caption is the field's descriptor label
    int labelId; // 0 where the template gives none
    DuRect labelRect;
    int valueBoxId;
    DuRect valueBoxRect;
    int optionListId;
    DuRect optionListRect;
    int optionSourceId;
};

struct PageLayout {
    SettingsPage page;
    const char* backgroundFile;
    int helpBoxId;
    std::vector<FieldLayout> fields; // in the page's own order
};

const PageLayout& pageLayout(SettingsPage page);

} // namespace tunerhub

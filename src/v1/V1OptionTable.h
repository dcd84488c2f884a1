#pragma once

#include "v1/V1Settings.h"

#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// One setting of a first-generation controller: its caption and option texts, in screen order.
struct V1FieldDescriptor {
    std::uint32_t V1Settings::*field;
    const char* label;
    int listId;
    std::vector<std::string> options; // the default carries "(*)"

    std::uint32_t defaultIndex() const;
};

std::span<const V1FieldDescriptor> v1Fields();

// The V1 settings with every field at its marked default.
V1Settings v1Defaults();

} // namespace tunerhub

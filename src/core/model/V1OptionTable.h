#pragma once

#include "core/model/V1Settings.h"
#include "core/state/Message.h"

#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// One setting of a first-generation controller: its name in files and on the command line, its
// caption and option texts, in screen order.
struct V1FieldDescriptor {
    std::uint32_t V1Settings::*field;
    const char* name;
    const char* label;
    int listId;
    std::vector<std::string> options;    // the default carries "(*)"
    std::vector<Message> shownOptions{}; // each option as the window shows it, in `options` order

    std::uint32_t defaultIndex() const;
    // Whether a controller of `subtype` has this setting: only subtype 11 has the BEC voltage.
    bool appliesTo(std::uint32_t subtype) const;
};

std::span<const V1FieldDescriptor> v1Fields();

// The V1 settings with every field at its marked default.
V1Settings v1Defaults();

} // namespace tunerhub

#pragma once

#include "core/model/V1OptionTable.h"
#include "core/model/V1Settings.h"

#include <cstdint>

namespace tunerhub {

// A first-generation set-up with every setting at a real option other than its default (the one
// after it in the list), so that whatever carries it, the wire, the screen or a file, shows each
// field changed.
inline V1Settings distinctV1Settings(std::uint32_t subtype) {
    V1Settings v1;
    for (const V1FieldDescriptor& field : v1Fields())
        v1.*field.field = static_cast<std::uint32_t>((field.defaultIndex() + 1) % field.options.size());
    v1.v1Subtype = subtype;
    return v1;
}

} // namespace tunerhub

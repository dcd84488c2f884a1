#pragma once

#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tunerhub {

// One NAME=OPTION of `set` and `file set`, checked against the settings of the generation it names.
struct Edit {
    std::string name;
    std::string option;
    const FieldDescriptor* field = nullptr;     // a current controller's setting
    const V1FieldDescriptor* v1Field = nullptr; // or a first-generation one
    std::uint32_t value = 0;
};

// Reads NAME=OPTION words by the option-text rules of `set`; Done, or the usage failure said.
// All of them name settings of one generation.
int parseEdits(const std::vector<std::string>& args, std::vector<Edit>& edits);

} // namespace tunerhub

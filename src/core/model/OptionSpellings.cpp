#include "core/model/OptionSpellings.h"

#include "core/model/ParameterTable.h"

#include <array>
#include <utility>

namespace tunerhub {
namespace {

// Old spelling, new spelling; each stands for the whole option text, before its marker.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kRenamedOptions{{
    {"Liner", "Linear"},
}};

} // namespace

std::string currentOptionSpelling(std::string_view text) {
    const std::string_view marker = kDefaultMarker;
    const bool marked = text.ends_with(marker);
    const std::string_view bare = marked ? text.substr(0, text.size() - marker.size()) : text;
    for (const auto& [old, current] : kRenamedOptions)
        if (bare == old)
            return std::string(current) + (marked ? std::string(marker) : std::string());
    return std::string(text);
}

} // namespace tunerhub

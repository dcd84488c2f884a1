#include "core/model/OptionSpellings.h"

#include "core/model/ParameterTable.h"

#include <array>
#include <cctype>
#include <utility>

namespace tunerhub {
namespace {

// Old spelling, new spelling; each stands for the whole option text, before its marker.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kRenamedOptions{{
    {"Liner", "Linear"},
    {"Stock17.5T", "Stock 17.5T"},
}};

// Scripts name options and presets in any case ("preset stock17.5t"): so do the old spellings.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string currentOptionSpelling(std::string_view text) {
    const std::string_view marker = kDefaultMarker;
    const bool marked = text.ends_with(marker);
    const std::string_view bare = marked ? text.substr(0, text.size() - marker.size()) : text;
    for (const auto& [old, current] : kRenamedOptions)
        if (sameLetters(bare, old))
            return std::string(current) + (marked ? std::string(marker) : std::string());
    return std::string(text);
}

} // namespace tunerhub

/*
 * Fills "%1" to "%9" in a text from a list of arguments in one pass; a marker without its
 * argument, or a "%" before anything else, is copied as it is.
 */
#include "core/state/Translatable.h"

#include <vector>

namespace tunerhub {

std::string fillIn(std::string_view text, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool numbered =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = numbered ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        // Example: "%1 of %2" with {"3", "5"} gives "3 of 5".
        if (index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tunerhub

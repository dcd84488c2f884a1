#pragma once

#include "core/state/Message.h"

#include <ostream>
#include <string>

namespace tunerhub {

// Tests compare and print the core's messages by their English text, as the command line shows
// them.
inline std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << english(message);
}
inline bool operator==(const Message& message, const std::string& text) {
    return english(message) == text;
}
inline bool operator==(const Message& message, const char* text) {
    return english(message) == text;
}

} // namespace tunerhub

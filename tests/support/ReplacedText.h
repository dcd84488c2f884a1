#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tunerhub {

// `text` with the first `from` replaced by `to`; a `from` that is not there fails the test, so a
// case never passes on a text that was not changed.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace tunerhub

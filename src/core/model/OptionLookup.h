#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

// How an option of a list is named by what a user writes: its position as "#N"; its text in any
// case, with or without the default marker "(*)", in today's spelling or an old one; or its number,
// with or without the unit, when exactly one option of the list has that number ("20" and "20%"
// name "20%", "4000" names "4000rpm", "0.2s" names "0.2S", "3v" names "3.0v").
struct OptionLookup {
    std::optional<std::uint32_t> index; // the option named; nothing when none is, or several are
    bool ambiguous = false;             // several options have the number written: `nearest` lists them
    // When refused: the options the user most likely meant, in list order for a number (the next
    // one below and above it), best first for a text.
    std::vector<std::uint32_t> nearest;
};
OptionLookup lookUpOption(std::span<const std::string> options, std::string_view written);

// The number an option's text starts with and the unit after it ("12.5%": 12.5 and "%",
// "3deg/0.1S": 3 and "deg/0.1S", "105 degree Celsius(*)": 105 and "degree Celsius"); the marker is
// not part of the unit. Nothing for a text that does not start with a number ("Auto(*)").
struct OptionNumber {
    double value = 0;
    int decimals = 0; // digits written after the point
    std::string unit;
};
std::optional<OptionNumber> optionNumber(std::string_view text);

// A list written compactly: each run is either one option, or four or more in a row whose
// numbers step evenly in one unit ("1%" to "100%" in steps of "1%").
struct OptionRun {
    std::uint32_t first = 0;
    std::uint32_t last = 0; // equal to `first` for one option on its own
    std::string step;       // the step with its unit, as the options write theirs; empty for one option
};
std::vector<OptionRun> optionRuns(std::span<const std::string> options);

// The text without the default marker.
std::string withoutDefaultMarker(std::string_view text);

} // namespace tunerhub

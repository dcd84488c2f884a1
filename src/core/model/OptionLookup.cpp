/*
 * Turns what a user writes into an option of a list, and writes lists compactly. lookUpOption
 * first tries a "#N" position, then the option's text through currentOptionSpelling, then the
 * number that optionNumber reads with its unit matched loosely. When nothing is named, it falls
 * back to nearestByNumber or nearestByText for suggestions. optionRuns reuses optionNumber to
 * group evenly stepped options, and decimalText writes each step regardless of locale.
 * withoutDefaultMarker is applied before text and number comparisons, so the marker never takes
 * part in them.
 */
#include "core/model/OptionLookup.h"

#include "core/model/NearestWords.h"
#include "core/model/OptionSpellings.h"
#include "core/model/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tunerhub {
namespace {

// Four options make a run worth writing as one; three are as short written out.
constexpr std::size_t kShortestRun = 4;

// Only ASCII A to Z are lowered; every other byte, including each byte of a multi-byte letter,
// passes unchanged.
std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// Only spaces are stripped, so tabs and line breaks stay part of the text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A unit as it is compared: letter case and spaces do not count ("RPM", "rpm", " rpm").
std::string unitKey(std::string_view unit) {
    std::string key;
    for (const char c : lowerCase(unit))
        if (c != ' ')
            key += c;
    return key;
}

// Two numbers are equal within one part in a billion of the larger magnitude, or within 1e-9 when
// both are below 1. This lets 0.1+0.2 match 0.3, so steps such as 0.05 compare evenly.
bool sameNumber(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// What the user wrote fits an option's unit: left out, the same, or the part before its '/'
// ("15deg" for "15deg/0.1S", "3.0V" for "3.0V/Cell").
bool unitFits(const std::string& written, const std::string& option) {
    // Both sides arrive through unitKey, so "DEG" fits "deg/0.1s". A prefix fits only if it ends
    // exactly at the '/', so "de" does not fit "deg".
    return written.empty() || written == option ||
           (option.size() > written.size() && option.compare(0, written.size(), written) == 0 &&
            option[written.size()] == '/');
}

// `value` with `decimals` digits after the point, whatever the program's locale says.
std::string decimalText(double value, int decimals) {
    // The value is rounded once to a whole count of its last digit and then split. For example,
    // 1.05 with 2 decimals scales to 105, which gives "1" and a fraction "5" padded to "05", so
    // "1.05".
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long scaled = std::llround(value * static_cast<double>(scale));
    std::string text = std::to_string(scaled / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(std::llabs(scaled % scale));
        text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

// Positions start at zero: "#0" is the first option, and "#5" names nothing in a five-option list.
std::optional<std::uint32_t> position(std::string_view written, std::size_t count) {
    // "#" and up to four digits: no list is longer.
    if (written.size() < 2 || written.size() > 5 || written[0] != '#' ||
        written.find_first_not_of("0123456789", 1) != std::string_view::npos)
        return std::nullopt;
    const unsigned long index = std::strtoul(std::string(written.substr(1)).c_str(), nullptr, 10);
    if (index < count)
        return static_cast<std::uint32_t>(index);
    return std::nullopt;
}

// The written text is first mapped from any old spelling, so "liner" names "Linear". The option
// then matches with or without its marker, with letter case ignored.
bool namesByText(std::string_view written, const std::string& option) {
    const std::string wanted = lowerCase(currentOptionSpelling(written));
    return wanted == lowerCase(option) || wanted == lowerCase(withoutDefaultMarker(option));
}

// The options whose numbers are nearest `value`: the next one at or below it and at or above it.
std::vector<std::uint32_t> nearestByNumber(std::span<const std::string> options, double value) {
    // Units are ignored here. For "10%", "20%", "30%" and a value of 25, below is "20%" and above
    // is "30%". A value past either end of the list yields a single option.
    std::optional<std::uint32_t> below;
    std::optional<std::uint32_t> above;
    double belowValue = 0;
    double aboveValue = 0;
    for (std::uint32_t i = 0; i < options.size(); ++i) {
        const std::optional<OptionNumber> number = optionNumber(options[i]);
        if (!number)
            continue;
        if (number->value <= value && (!below || number->value > belowValue)) {
            below = i;
            belowValue = number->value;
        }
        if (number->value >= value && (!above || number->value < aboveValue)) {
            above = i;
            aboveValue = number->value;
        }
    }
    std::vector<std::uint32_t> nearest;
    if (below)
        nearest.push_back(*below);
    if (above && above != below)
        nearest.push_back(*above);
    // In a descending list the option below can come after the one above, so this swap keeps the
    // pair in list order.
    if (nearest.size() == 2 && nearest[0] > nearest[1])
        std::swap(nearest[0], nearest[1]);
    return nearest;
}

// Markers are stripped first so that they add no edits to the distances nearestWords measures.
std::vector<std::uint32_t> nearestByText(std::span<const std::string> options, std::string_view written) {
    std::vector<std::string> texts;
    for (const std::string& option : options)
        texts.push_back(withoutDefaultMarker(option));
    std::vector<std::uint32_t> nearest;
    for (const std::size_t i : nearestWords(texts, written))
        nearest.push_back(static_cast<std::uint32_t>(i));
    return nearest;
}

} // namespace

// Only the first marker is removed, wherever it stands, and then any trailing spaces are removed,
// so "105 degree Celsius (*)" becomes "105 degree Celsius".
std::string withoutDefaultMarker(std::string_view text) {
    std::string bare(text);
    const std::string_view marker = kDefaultMarker;
    if (const std::size_t at = bare.find(marker); at != std::string::npos) {
        bare.erase(at, marker.size());
        while (!bare.empty() && bare.back() == ' ')
            bare.pop_back();
    }
    return bare;
}

// No sign or exponent is read, so "-5" has no number. For example, "3deg/0.1S" gives the value 3,
// no decimals and the unit "deg/0.1S".
std::optional<OptionNumber> optionNumber(std::string_view text) {
    const std::string bare = withoutDefaultMarker(trimmed(text));
    std::size_t at = 0;
    double value = 0;
    while (at < bare.size() && bare[at] >= '0' && bare[at] <= '9')
        value = value * 10 + (bare[at++] - '0');
    if (at == 0)
        return std::nullopt;
    int decimals = 0;
    // A point counts only when a digit follows it, so "3.V" keeps ".V" as its unit.
    if (at + 1 < bare.size() && bare[at] == '.' && bare[at + 1] >= '0' && bare[at + 1] <= '9') {
        ++at;
        double scale = 1;
        while (at < bare.size() && bare[at] >= '0' && bare[at] <= '9') {
            scale /= 10;
            value += (bare[at++] - '0') * scale;
            ++decimals;
        }
    }
    return OptionNumber{value, decimals, std::string(trimmed(std::string_view(bare).substr(at)))};
}

OptionLookup lookUpOption(std::span<const std::string> options, std::string_view written) {
    written = trimmed(written);
    // A leading '#' always means a position. An invalid one names nothing and suggests nothing,
    // and it is never read as text.
    if (!written.empty() && written[0] == '#')
        return {position(written, options.size()), false, {}};
    for (std::uint32_t i = 0; i < options.size(); ++i)
        if (namesByText(written, options[i]))
            return {i, false, {}};

    // Text matching runs before number matching, so an option whose text is exactly what was
    // written wins even when other options share its number.
    const std::optional<OptionNumber> number = optionNumber(written);
    if (!number)
        return {std::nullopt, false, nearestByText(options, written)};
    const std::string unit = unitKey(number->unit);
    std::vector<std::uint32_t> fitting;
    for (std::uint32_t i = 0; i < options.size(); ++i) {
        const std::optional<OptionNumber> option = optionNumber(options[i]);
        if (option && sameNumber(option->value, number->value) && unitFits(unit, unitKey(option->unit)))
            fitting.push_back(i);
    }
    // For example, "20" fits both "20%" and "20deg" and so is ambiguous, while "20%" fits only the
    // first.
    if (fitting.size() == 1)
        return {fitting.front(), false, {}};
    if (fitting.size() > 1)
        return {std::nullopt, true, fitting};
    // Number suggestions come first; text suggestions are used only when no option starts with a
    // number.
    std::vector<std::uint32_t> nearest = nearestByNumber(options, number->value);
    return {std::nullopt, false, nearest.empty() ? nearestByText(options, written) : nearest};
}

// Each option's number is parsed once up front. Each pass of the loop then emits one run and moves
// i past it.
std::vector<OptionRun> optionRuns(std::span<const std::string> options) {
    std::vector<std::optional<OptionNumber>> numbers;
    for (const std::string& option : options)
        numbers.push_back(optionNumber(option));
    std::vector<OptionRun> runs;
    std::size_t i = 0;
    while (i < options.size()) {
        std::size_t end = i + 1; // one past the run's last option
        double step = 0;
        // A run can start only from two neighbouring numbers with exactly the same unit text. The
        // step must be positive, so descending or repeated numbers stay single.
        if (numbers[i] && i + 1 < options.size() && numbers[i + 1] &&
            numbers[i + 1]->unit == numbers[i]->unit) {
            step = numbers[i + 1]->value - numbers[i]->value;
            while (step > 0 && end < options.size() && numbers[end] &&
                   numbers[end]->unit == numbers[i]->unit &&
                   sameNumber(numbers[end]->value - numbers[end - 1]->value, step))
                ++end;
        }
        // A stretch shorter than kShortestRun emits only its first option, and the loop retries
        // from the next one, so a run can still begin one position later.
        if (end - i < kShortestRun) {
            runs.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i), {}});
            ++i;
            continue;
        }
        // The step is written with the most decimals any member has, so "0%", "12.5%", "25%",
        // "37.5%" gives "12.5%".
        int decimals = 0;
        for (std::size_t k = i; k < end; ++k)
            decimals = std::max(decimals, numbers[k]->decimals);
        // The unit as the first option writes it, with the space before it if it has one.
        const std::string first = withoutDefaultMarker(options[i]);
        // The unit starts at the first character that is neither a digit nor a point, so
        // "3.0V/Cell" yields "V/Cell" and " rpm" keeps its space.
        const std::size_t unitAt = first.find_first_not_of("0123456789.");
        const std::string unit = unitAt == std::string::npos ? std::string() : first.substr(unitAt);
        runs.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - 1),
                        decimalText(step, decimals) + unit});
        i = end;
    }
    return runs;
}

} // namespace tunerhub

#include "core/layout/PageLayouts.h"
#include "core/model/ParameterTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

// What a help text says that its page can confirm: the settings it names, the options it quotes,
// the ranges and lists it gives. The wording itself is the text's own.

std::string bare(std::string option) {
    if (const auto at = option.find(kDefaultMarker); at != std::string::npos)
        option.erase(at);
    return option;
}

// The number an option or a quoted value starts with ("15000rpm", "0.05S", "85 degree Celsius").
std::optional<double> leadingNumber(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && !digits.empty()))
            digits += c;
        else if (c == ',' && !digits.empty())
            continue; // "1,000rpm"
        else
            break;
    }
    if (digits.empty())
        return std::nullopt;
    return std::strtod(digits.c_str(), nullptr);
}

struct Shown {
    const FieldDescriptor* field;
    SettingsPage page;
};

std::vector<Shown> shownFields() {
    std::vector<Shown> fields;
    for (const PageLayout& layout : pageLayouts())
        for (const FieldLayout& field : layout.fields)
            fields.push_back({&describe(field.field), layout.page});
    return fields;
}

// The line that starts with "Options:", up to the end of its paragraph.
std::string optionsClause(const std::string& text) {
    const auto at = text.find("Options: ");
    if (at == std::string::npos)
        return {};
    const auto end = text.find("\r\n \r\n", at);
    std::string clause = text.substr(at + 9, end == std::string::npos ? std::string::npos : end - at - 9);
    return std::regex_replace(clause, std::regex(R"(\s*\r\n\s*)"), " ");
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::vector<std::string> splitList(const std::string& clause) {
    std::vector<std::string> items;
    std::string item;
    for (std::size_t i = 0; i <= clause.size(); ++i) {
        // "1,000rpm" keeps its comma: a list comma is followed by a space.
        if (i == clause.size() || (clause[i] == ',' && i + 1 < clause.size() && clause[i + 1] == ' ')) {
            items.push_back(std::regex_replace(item, std::regex(R"(^\s+|\s+$)"), ""));
            item.clear();
            ++i;
        } else {
            item += clause[i];
        }
    }
    return items;
}

// A text names settings by their captions, never by the numbers of a printed manual.
TEST(HelpTextClaims, NoSettingIsNamedByANumber) {
    const std::regex number(R"(\b(setting|item)s?\s+\d)", std::regex::icase);
    for (const Shown& shown : shownFields())
        EXPECT_FALSE(std::regex_search(shown.field->helpText, number)) << shown.field->name;
}

// Every quoted option (“...”) is one of the texts its page's lists show.
TEST(HelpTextClaims, QuotedOptionsAreOnThePage) {
    const std::regex quoted("\xE2\x80\x9C([^\xE2]*)\xE2\x80\x9D");
    for (const Shown& shown : shownFields()) {
        const std::string text = shown.field->helpText;
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
            const std::string option = (*it)[1];
            bool found = false;
            for (const Shown& other : shownFields())
                for (const std::string& candidate : other.field->options)
                    found = found || (other.page == shown.page && bare(candidate) == option);
            EXPECT_TRUE(found) << shown.field->name << ": \"" << option << "\"";
        }
        // A quotation that is opened is closed.
        EXPECT_EQ(occurrences(text, "\xE2\x80\x9C"), occurrences(text, "\xE2\x80\x9D")) << shown.field->name;
    }
}

// "Options: A – B" gives the first and last option, in the list's unit; "Options: a, b, c" gives
// every option in order; "with N being the most" names the last.
TEST(HelpTextClaims, StatedOptionsMatchTheList) {
    const std::regex range(
        "^(\\d+(?:[,.]\\d+)*)\\s*[a-z%]*\\s*(?:\xE2\x80\x93|-)\\s*(\\d+(?:[,.]\\d+)*)\\s*([a-z%]*)");
    const std::regex most(R"(with (\d+) being the most)");
    int ranges = 0;
    int lists = 0;
    for (const Shown& shown : shownFields()) {
        const FieldDescriptor& field = *shown.field;
        if (field.options.empty())
            continue;
        const std::string text = field.helpText;
        const std::string first = bare(field.options.front());
        const std::string last = bare(field.options.back());
        std::smatch match;
        if (std::regex_search(text, match, most)) {
            EXPECT_EQ(leadingNumber(match[1]), leadingNumber(last)) << field.name;
        }

        const std::string clause = optionsClause(text);
        if (clause.empty())
            continue;
        if (std::regex_search(clause, match, range)) {
            ++ranges;
            EXPECT_EQ(leadingNumber(match[1]), leadingNumber(first)) << field.name;
            EXPECT_EQ(leadingNumber(match[2]), leadingNumber(last)) << field.name;
            // The unit is the list's: "0deg" is read as degrees, not as points.
            const std::string unit = match[3];
            const std::string listUnit = std::regex_replace(last, std::regex(R"(^[\d.]+)"), "");
            EXPECT_EQ(unit.substr(0, listUnit.size()), listUnit) << field.name << ": " << unit;
            continue;
        }
        ++lists;
        const std::vector<std::string> items = splitList(clause);
        ASSERT_EQ(items.size(), field.optionCount()) << field.name << ": " << clause;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string option = bare(field.options[i]);
            std::string item = items[i];
            if (item.starts_with("\xE2\x80\x9C"))
                item = item.substr(3, item.size() - 6);
            if (leadingNumber(item))
                EXPECT_EQ(leadingNumber(item), leadingNumber(option)) << field.name << ": " << item;
            else
                EXPECT_EQ(item, option) << field.name;
        }
    }
    // The checks above found what they look for.
    EXPECT_GE(ranges, 8);
    EXPECT_GE(lists, 8);
}

// Plain slips: a word run into the next after a comma or full stop, a doubled space, a bracket
// glued to its word.
TEST(HelpTextClaims, NoRunTogetherWords) {
    const std::regex slip(R"([a-z][,.][A-Za-z]|[a-z]\(|\S  +\S)");
    for (const Shown& shown : shownFields()) {
        const std::string text = shown.field->helpText;
        std::smatch match;
        EXPECT_FALSE(std::regex_search(text, match, slip))
            << shown.field->name << ": \"" << (match.empty() ? "" : match.str()) << "\"";
    }
}

// The run log reached the racer through the LCD programme box before; this program reads it
// itself. Its help told the racer to turn off "the V3" and press the box's buttons.
TEST(HelpTextClaims, TheRunLogHelpSpeaksOfThisProgram) {
    for (const Shown& shown : shownFields()) {
        if (shown.page != SettingsPage::Data)
            continue;
        const std::string text = shown.field->helpText;
        for (const char* stale : {"V3", "LCD", "button", "speedo"})
            EXPECT_EQ(text.find(stale), std::string::npos) << shown.field->name << ": " << stale;
        EXPECT_NE(text.find("The program reads them"), std::string::npos) << shown.field->name;
    }
}

} // namespace
} // namespace tunerhub

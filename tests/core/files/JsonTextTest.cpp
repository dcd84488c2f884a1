/*
 * Tests the JSON layer. Members are kept in the order written, and whole numbers are told apart
 * from fractions, exponents, values out of range and non-numbers. Escapes are decoded to UTF-8.
 * Errors name the line and column, a repeated member name, or nesting past 64 levels. jsonQuoted
 * writes text in the quoted form expected by existing files.
 */
#include "core/files/JsonText.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunerhub {
namespace {

TEST(JsonText, KeepsMemberOrderAndTellsWholeNumbersFromOthers) {
    const JsonParseResult parsed =
        parseJson(" {\"z\": [1, -0, 2.5e1, 2.0, -7, 9223372036854775807, 9223372036854775808, true, null], "
                  "\"s\": \"q\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00\", \"a\": {}} \n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Json& root = *parsed.value;
    std::vector<std::string> keys;
    // Iteration follows document order, which is the point of the check below.
    for (auto member = root.begin(); member != root.end(); ++member)
        keys.push_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "s", "a"})); // as written, not sorted

    struct Case {
        std::size_t index;
        std::optional<std::int64_t> whole;
    };
    const Json& z = *jsonMember(root, "z");
    // -0 counts as 0. 2.5e1 and 2.0 are not whole, even though their values are integral.
    // 9223372036854775808 is one past INT64_MAX and gives nullopt, as do true and null.
    for (const Case& c :
         {Case{0, 1}, Case{1, 0}, Case{2, std::nullopt}, Case{3, std::nullopt}, Case{4, -7},
          Case{5, INT64_MAX}, Case{6, std::nullopt}, Case{7, std::nullopt}, Case{8, std::nullopt}})
        EXPECT_EQ(jsonWholeNumber(z[c.index]), c.whole) << z[c.index].dump();

    EXPECT_EQ(jsonMember(root, "s")->get<std::string>(), "q\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(jsonMember(root, "missing"), nullptr);
    EXPECT_EQ(jsonMember(z, "z"), nullptr); // no members in an array
}

TEST(JsonText, RefusesWhatIsNotJsonAndWhatNoSettingsTextHas) {
    struct Case {
        std::string text;
        const char* why; // the start of the message
    };
    // Columns are 1-based at the first offending character: in {"a": 1,} the closing brace is
    // column 9. A lone high surrogate is only required to report a column. Both depth cases reach
    // 65 levels, one as bare arrays and one as an object holding 64 arrays.
    const std::vector<Case> cases{
        {"", "line 1, column 1: "},
        {"{\"a\": 1,}", "line 1, column 9: "},
        {"[1 2]", "line 1, column 4: "},
        {"{\"a\": 1} x", "line 1, column 10: "},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7: "},
        {"\"a\tb\"", "line 1, column 3: "},
        {"\"\\ud800\"", "line 1, column "},
        {"{'a': 1}", "line 1, column 2: "},
        {"{\"a\": 1, \"b\": {\"a\": 2}, \"a\": 2}", "member \"a\" appears twice"},
        {std::string(65, '[') + std::string(65, ']'), "nested more than 64 levels deep"},
        {"{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}", "nested more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        const JsonParseResult parsed = parseJson(c.text);
        EXPECT_FALSE(parsed.ok()) << c.text;
        // rfind with position 0 is a prefix test, so only the start of the message is compared.
        EXPECT_EQ(parsed.error.rfind(c.why, 0), 0u) << c.text << " -> " << parsed.error;
    }
    // The same name in two objects is fine, and so are sixty-four levels.
    EXPECT_TRUE(parseJson("{\"a\": {\"a\": 1}, \"b\": {\"a\": 2}}").ok());
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']')).ok());
}

TEST(JsonText, QuotesTextsAsTheFilesHaveAlwaysBeenWritten) {
    EXPECT_EQ(jsonQuoted("Forward/Brake(*)"), "\"Forward/Brake(*)\"");
    EXPECT_EQ(jsonQuoted("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
    EXPECT_EQ(jsonQuoted("105\xC2\xB0"
                         "C"),
              "\"105\xC2\xB0"
              "C\"");
}

} // namespace
} // namespace tunerhub

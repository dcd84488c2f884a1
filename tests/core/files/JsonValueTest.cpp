/*
 * Exercises parseJson three ways: one document that holds every kind of value, a table of
 * malformed texts that must each fail with a message naming the cause, and one error whose text
 * gives its line and column. Results are read through ok(), error and value, and parsed objects
 * through keys, elements and member().
 */
#include "core/files/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunerhub {
namespace {

TEST(JsonValue, ReadsEveryKindOfValue) {
    // Whitespace before and after the value, escapes, a whole number beyond 32 bits and an empty
    // object are all in one parse.
    const JsonParseResult parsed = parseJson(
        " {\"a\": [1, -0, 2.5e1, true, false, null], \"s\": \"q\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00\", "
        "\"big\": 123456789012, \"o\": {}} \n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const JsonValue& root = *parsed.value;
    ASSERT_EQ(root.kind, JsonValue::Kind::Object);
    // Members keep the order in which they are written; sorted order would be a, big, o, s.
    EXPECT_EQ(root.keys, (std::vector<std::string>{"a", "s", "big", "o"}));

    const JsonValue& a = *root.member("a");
    ASSERT_EQ(a.elements.size(), 6u);
    EXPECT_EQ(a.elements[0].kind, JsonValue::Kind::Integer);
    EXPECT_EQ(a.elements[0].integer, 1);
    // A minus sign alone does not force the floating kind, so -0 stays an Integer.
    EXPECT_EQ(a.elements[1].kind, JsonValue::Kind::Integer);
    EXPECT_EQ(a.elements[1].integer, 0);
    EXPECT_EQ(a.elements[2].kind, JsonValue::Kind::Number); // not a whole number as written
    EXPECT_DOUBLE_EQ(a.elements[2].number, 25.0);
    EXPECT_TRUE(a.elements[3].boolean);
    EXPECT_EQ(a.elements[4].kind, JsonValue::Kind::Bool);
    EXPECT_FALSE(a.elements[4].boolean);
    EXPECT_EQ(a.elements[5].kind, JsonValue::Kind::Null);

    // The escaped surrogate pair must come out as one four-byte UTF-8 sequence rather than as two
    // separate ones.
    EXPECT_EQ(root.member("s")->string, "q\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
    // 123456789012 exceeds 32 bits, so this passes only if integer is wider than that.
    EXPECT_EQ(root.member("big")->integer, 123456789012);
    EXPECT_EQ(root.member("o")->kind, JsonValue::Kind::Object);
    EXPECT_EQ(root.member("missing"), nullptr);
    EXPECT_EQ(a.member("a"), nullptr); // no members in an array
}

TEST(JsonValue, RefusesWhatIsNotJson) {
    struct Case {
        std::string text;
        const char* why; // part of the message
    };
    // Each case checks only a fragment of the message. "01" fails as text after the value 0, and
    // 65 nested brackets pass the depth limit that 64 still meets.
    const std::vector<Case> cases{
        {"", "the text ends"},
        {"{\"a\": 1,}", "member name"},
        {"[1, 2,]", "value was expected"},
        {"[1 2]", "expected ']'"},
        {"{\"a\": 1} x", "after the value"},
        {"{\"a\": 1, \"a\": 2}", "appears twice"},
        {"01", "after the value"},
        {"-", "needs digits"},
        {"1.", "after the point"},
        {"1e", "exponent"},
        {"1e999", "out of range"},
        {"\"abc", "not closed"},
        {"\"a\tb\"", "control character"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\u12\"", "four hexadecimal"},
        {"\"\\ud800\"", "low one"},
        {"\"\\udc00\"", "without a high"},
        {"tru", "unknown word"},
        {"{'a': 1}", "member name"},
        {std::string(65, '[') + std::string(65, ']'), "nested too deeply"},
    };
    for (const Case& c : cases) {
        const JsonParseResult parsed = parseJson(c.text);
        EXPECT_FALSE(parsed.ok()) << c.text;
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << c.text << " -> " << parsed.error;
    }
    // Sixty-four levels are still fine.
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']')).ok());
}

TEST(JsonValue, ErrorsSayWhere) {
    // Column 7 of `  "b" 2` is the 2, counted from 1 after two spaces, the quoted b and a space.
    const JsonParseResult parsed = parseJson("{\n  \"a\": 1,\n  \"b\" 2\n}");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error, "line 3, column 7: expected ':'");
}

} // namespace
} // namespace tunerhub

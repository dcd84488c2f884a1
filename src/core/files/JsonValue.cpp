/*
 * Parses JSON text into JsonValue trees with a hand-written recursive descent parser, and writes
 * strings back as quoted JSON. Parser walks the text once with a single position. Each parse
 * function starts at the current character, advances past what it accepts, and returns false on
 * failure after fail has recorded the first error with its line and column. run accepts one value
 * surrounded only by whitespace. Objects keep their members as parallel key and value lists in
 * written order and refuse duplicate names, and nesting is capped at 64 levels so the recursion
 * stays bounded.
 */
#include "core/files/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>

namespace tunerhub {
namespace {

// Deep enough for any settings text, shallow enough that a hostile one cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// One Parser serves one run: m_pos and m_error are never reset.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    JsonParseResult run() {
        JsonParseResult result;
        JsonValue value;
        skipSpace();
        if (parseValue(value, 0)) {
            skipSpace();
            // Whitespace after the value is skipped before the end is required, so "1 2" fails but
            // "1 \n" parses.
            if (m_pos == m_text.size())
                result.value = std::move(value);
            else
                fail("unexpected text after the value");
        }
        // A failed parse leaves result.value empty, so ok() is false and the recorded error is
        // copied out.
        if (!result.ok())
            result.error = m_error;
        return result;
    }

private:
    bool fail(const std::string& why) {
        if (!m_error.empty())
            return false;
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        m_error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why;
        return false;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // '\0' at the end matches no character the parser expects, so callers need no separate end
    // check.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    bool expect(char c) {
        if (peek() != c)
            return fail(std::string("expected '") + c + "'");
        ++m_pos;
        return true;
    }

    bool literal(std::string_view word) {
        // substr clips at the end, so a truncated "tru" compares unequal and fails instead of
        // reading past the text.
        if (m_text.substr(m_pos, word.size()) != word)
            return fail("unknown word");
        m_pos += word.size();
        return true;
    }

    bool parseValue(JsonValue& value, int depth) {
        // The top value is at depth 0 and a value at depth 64 is refused, so at most 64 levels of
        // arrays and objects nest.
        if (depth >= kMaxDepth)
            return fail("nested too deeply");
        switch (peek()) {
        case '{':
            return parseObject(value, depth);
        case '[':
            return parseArray(value, depth);
        case '"':
            value.kind = JsonValue::Kind::String;
            return parseString(value.string);
        // A leading 't', 'f' or 'n' commits to that literal; any other word starting with those
        // letters fails as an unknown word.
        case 't':
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
            return literal("true");
        case 'f':
            value.kind = JsonValue::Kind::Bool;
            value.boolean = false;
            return literal("false");
        case 'n':
            value.kind = JsonValue::Kind::Null;
            return literal("null");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber(value);
            return fail(atEnd() ? "the text ends where a value should be" : "a value was expected");
        }
    }

    bool parseObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        // Steps over the '{' that parseValue saw.
        ++m_pos;
        skipSpace();
        if (peek() == '}') {
            ++m_pos;
            return true;
        }
        while (true) {
            skipSpace();
            if (peek() != '"')
                return fail("a member name in double quotes was expected");
            const std::size_t keyPos = m_pos;
            std::string key;
            if (!parseString(key))
                return false;
            // The duplicate lookup is linear over the names seen so far. m_pos is moved back so
            // the error points at the repeated name's opening quote.
            if (std::find(value.keys.begin(), value.keys.end(), key) != value.keys.end()) {
                m_pos = keyPos;
                return fail("member \"" + key + "\" appears twice");
            }
            skipSpace();
            if (!expect(':'))
                return false;
            skipSpace();
            JsonValue member;
            if (!parseValue(member, depth + 1))
                return false;
            // A member is added only after its value has parsed, keeping keys and values the same
            // length.
            value.keys.push_back(std::move(key));
            value.values.push_back(std::move(member));
            skipSpace();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            // Anything but ',' must be the closing brace. A trailing comma fails at the next
            // pass's member-name check.
            return expect('}');
        }
    }

    bool parseArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++m_pos;
        skipSpace();
        if (peek() == ']') {
            ++m_pos;
            return true;
        }
        while (true) {
            skipSpace();
            JsonValue element;
            // A trailing comma in an array fails here, since ']' is no value.
            if (!parseValue(element, depth + 1))
                return false;
            value.elements.push_back(std::move(element));
            skipSpace();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            return expect(']');
        }
    }

    // from_chars in base 16 takes both letter cases. Requiring `end` to reach four characters
    // refuses a shorter run such as "12G4".
    bool parseHex4(unsigned& code) {
        if (m_pos + 4 > m_text.size())
            return fail("\\u needs four hexadecimal digits");
        const char* first = m_text.data() + m_pos;
        const auto [end, error] = std::from_chars(first, first + 4, code, 16);
        if (error != std::errc() || end != first + 4)
            return fail("\\u needs four hexadecimal digits");
        m_pos += 4;
        return true;
    }

    // Example: U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC. Surrogates never reach this
    // function, since parseEscape combines or refuses them.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool parseEscape(std::string& out) {
        const char c = peek();
        // m_pos is moved past the escape letter first; an unknown letter steps back so the error
        // points at it.
        ++m_pos;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            --m_pos;
            return fail("unknown escape in a string");
        }
        unsigned code = 0;
        if (!parseHex4(code))
            return false;
        if (code >= 0xD800 && code < 0xDC00) {
            unsigned low = 0;
            if (m_text.substr(m_pos, 2) != "\\u")
                return fail("a high surrogate must be followed by a low one");
            m_pos += 2;
            if (!parseHex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fail("a high surrogate must be followed by a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return fail("a low surrogate without a high one");
        }
        appendUtf8(out, code);
        return true;
    }

    bool parseString(std::string& out) {
        // Called with m_pos on the opening quote; returns with it just past the closing one.
        ++m_pos; // the opening quote
        while (true) {
            if (atEnd())
                return fail("a string is not closed");
            const char c = m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Raw control bytes are refused. Bytes of 0x80 and above are copied as they are,
            // without a UTF-8 check.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("a control character inside a string");
            ++m_pos;
            if (c == '\\') {
                if (!parseEscape(out))
                    return false;
            } else {
                out += c;
            }
        }
    }

    bool digits() {
        const std::size_t start = m_pos;
        while (peek() >= '0' && peek() <= '9')
            ++m_pos;
        return m_pos > start;
    }

    bool parseNumber(JsonValue& value) {
        const std::size_t start = m_pos;
        if (peek() == '-')
            ++m_pos;
        // A leading 0 is taken alone, so in "01" the number ends after the 0 and the 1 fails in
        // the caller as unexpected text.
        if (peek() == '0') {
            ++m_pos;
        } else if (!digits()) {
            return fail("a number needs digits");
        }
        bool integral = true;
        if (peek() == '.') {
            ++m_pos;
            integral = false;
            if (!digits())
                return fail("a number needs digits after the point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            integral = false;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits())
                return fail("a number needs digits in its exponent");
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        // Integral text is tried as an integer first. A digit run too long for value.integer falls
        // back to a double and becomes a Number.
        if (integral) {
            const auto [end, error] = std::from_chars(first, last, value.integer);
            if (error == std::errc() && end == last) {
                value.kind = JsonValue::Kind::Integer;
                // number is filled too, so a reader that wants a double can use any numeric value.
                value.number = static_cast<double>(value.integer);
                return true;
            }
        }
        const auto [end, error] = std::from_chars(first, last, value.number);
        // The text already matched the number grammar, so a failure here means out of range, such
        // as 1e400. m_pos returns to the number's start so the error points at it.
        if (error != std::errc() || end != last) {
            m_pos = start;
            return fail("a number out of range");
        }
        value.kind = JsonValue::Kind::Number;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

// A linear scan returns the first match; a parsed object never holds two, since the parser refuses
// duplicates.
const JsonValue* JsonValue::member(std::string_view key) const {
    if (kind != Kind::Object)
        return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &values[i];
    return nullptr;
}

JsonParseResult parseJson(std::string_view text) {
    return Parser(text).run();
}

std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace tunerhub

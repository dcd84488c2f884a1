#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

// One value of a JSON text. Numbers written without fraction or exponent that fit 64 bits are
// kept exactly as integers; object members keep the order they were written in.
struct JsonValue {
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0.0;
    std::string string;
    std::vector<JsonValue> elements; // Array
    std::vector<std::string> keys;   // Object: member names, unique
    std::vector<JsonValue> values;   // Object: member values, parallel to `keys`

    // The member called `key` of an object; null when there is none or this is no object.
    const JsonValue* member(std::string_view key) const;
};

struct JsonParseResult {
    std::optional<JsonValue> value;
    std::string error; // "line L, column C: why", empty on success

    bool ok() const { return value.has_value(); }
};

// Parses one JSON text (RFC 8259). Duplicate member names, nesting deeper than 64 levels and
// anything after the value but white space are refused.
JsonParseResult parseJson(std::string_view text);

// `text` as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);

} // namespace tunerhub

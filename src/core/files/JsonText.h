#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tunerhub {

// A JSON document whose object members keep the order they were written in.
using Json = nlohmann::ordered_json;

struct JsonParseResult {
    std::optional<Json> value;
    std::string error; // "line L, column C: why" for a text that is no JSON; empty on success

    bool ok() const { return value.has_value(); }
};

// Parses one JSON text (RFC 8259). Besides what is no JSON, duplicate member names and nesting
// deeper than 64 levels are refused: a settings text never has them.
JsonParseResult parseJson(std::string_view text);

// `text` as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);

// The member called `key` of an object; null when there is none or `object` is no object.
const Json* jsonMember(const Json& object, std::string_view key);

// A number written without fraction or exponent that fits 64 bits signed; nothing otherwise.
std::optional<std::int64_t> jsonWholeNumber(const Json& value);

} // namespace tunerhub

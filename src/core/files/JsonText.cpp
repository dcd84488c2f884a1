#include "core/files/JsonText.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace tunerhub {
namespace {

// Deep enough for any settings text, shallow enough that a hostile one stays cheap to refuse.
constexpr int kMaxDepth = 64;

// Thrown from the parser's callback to stop at a text the library would accept but we do not.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "line L, column C: why", for the character the library stopped at; the library's own text says
// why, after its position.
std::string parseErrorText(std::string_view text, const nlohmann::json::parse_error& error) {
    const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    const std::string what = error.what();
    const auto colon = what.find(": ");
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           (colon == std::string::npos ? what : what.substr(colon + 2));
}

} // namespace

JsonParseResult parseJson(std::string_view text) {
    JsonParseResult result;
    // The member names of each object being read, innermost last.
    std::vector<std::set<std::string>> openObjects;
    const Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            if (depth >= kMaxDepth)
                throw Refusal("nested more than " + std::to_string(kMaxDepth) + " levels deep");
            if (event == Json::parse_event_t::object_start)
                openObjects.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            openObjects.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!openObjects.back().insert(parsed.get<std::string>()).second)
                throw Refusal("member " + jsonQuoted(parsed.get<std::string>()) + " appears twice");
            break;
        default:
            break;
        }
        return true;
    };
    try {
        result.value = Json::parse(text.begin(), text.end(), check);
    } catch (const nlohmann::json::parse_error& error) {
        result.error = parseErrorText(text, error);
    } catch (const Refusal& refusal) {
        result.error = refusal.what();
    }
    return result;
}

std::string jsonQuoted(std::string_view text) {
    // Option texts are ASCII; anything else that is no UTF-8 is written replaced, never thrown at.
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* jsonMember(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(std::string(key));
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> jsonWholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

} // namespace tunerhub

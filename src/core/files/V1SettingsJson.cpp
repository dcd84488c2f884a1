#include "core/files/V1SettingsJson.h"

#include "core/files/JsonValue.h"
#include "core/model/OptionSpellings.h"
#include "core/model/V1OptionTable.h"

#include <algorithm>

namespace tunerhub {
namespace {

constexpr std::int64_t kFormat = 1;
constexpr const char* kControllerKind = "v1";
constexpr std::uint32_t kSubtypeWithoutBec = 10;

// Checks walk the document; the first problem found is the one reported, by its path.
class Reader {
public:
    const std::string& error() const { return m_error; }

    bool read(const JsonValue& root, V1Settings& settings) {
        if (root.kind != JsonValue::Kind::Object)
            return fail("the text", "must be one object");
        for (const std::string& key : root.keys)
            if (key != "format" && key != "controller" && key != "subtype" && key != "settings")
                return fail("the text", "unknown member \"" + key + "\"");
        const JsonValue* format = root.member("format");
        if (!format || format->kind != JsonValue::Kind::Integer || format->integer != kFormat)
            return fail("format", "only format 1 is known");
        const JsonValue* controller = root.member("controller");
        if (!controller || controller->kind != JsonValue::Kind::String ||
            controller->string != kControllerKind)
            return fail("controller", "must be \"v1\": these are a first-generation controller's settings");
        const JsonValue* subtype = root.member("subtype");
        if (!subtype || subtype->kind != JsonValue::Kind::Integer ||
            (subtype->integer != kSubtypeWithoutBec && subtype->integer != kV1SubtypeWithBec))
            return fail("subtype", "must be 10, or 11 for a controller with a BEC setting");
        settings.v1Subtype = static_cast<std::uint32_t>(subtype->integer);
        const JsonValue* group = root.member("settings");
        if (!group || group->kind != JsonValue::Kind::Object)
            return fail("settings", "must be an object");
        for (const std::string& key : group->keys) {
            const auto fields = v1Fields();
            const bool known = std::any_of(fields.begin(), fields.end(), [&](const V1FieldDescriptor& field) {
                return key == field.name && field.appliesTo(settings.v1Subtype);
            });
            if (!known)
                return fail("settings", "unknown member \"" + key + "\"");
        }
        for (const V1FieldDescriptor& field : v1Fields())
            if (field.appliesTo(settings.v1Subtype) && !readField(*group, field, settings))
                return false;
        return true;
    }

private:
    bool fail(const std::string& path, const std::string& why) {
        m_error = path + ": " + why;
        return false;
    }

    bool readField(const JsonValue& group, const V1FieldDescriptor& field, V1Settings& settings) {
        const std::string path = std::string("settings.") + field.name;
        const JsonValue* entry = group.member(field.name);
        if (!entry)
            return fail("settings", "\"" + std::string(field.name) + "\" is missing");
        if (entry->kind != JsonValue::Kind::Object)
            return fail(path, "must be an object with \"value\" and \"text\"");
        for (const std::string& key : entry->keys)
            if (key != "value" && key != "text")
                return fail(path, "unknown member \"" + key + "\"");
        const JsonValue* value = entry->member("value");
        if (!value || value->kind != JsonValue::Kind::Integer)
            return fail(path, "needs a whole-number \"value\"");
        const auto last = static_cast<std::int64_t>(field.options.size()) - 1;
        if (value->integer < 0 || value->integer > last)
            return fail(path + ".value",
                        std::to_string(value->integer) + " is not between 0 and " + std::to_string(last));
        const auto index = static_cast<std::uint32_t>(value->integer);
        if (const JsonValue* text = entry->member("text");
            text && (text->kind != JsonValue::Kind::String ||
                     currentOptionSpelling(text->string) != field.options[index]))
            return fail(path + ".text", "does not match value " + std::to_string(index) + ", which is " +
                                            jsonQuoted(field.options[index]));
        settings.*field.field = index;
        return true;
    }

    std::string m_error;
};

} // namespace

std::string v1SettingsToJson(const V1Settings& settings) {
    std::string out = "{\n  \"format\": " + std::to_string(kFormat) +
                      ",\n  \"controller\": " + jsonQuoted(kControllerKind) +
                      ",\n  \"subtype\": " + std::to_string(settings.v1Subtype) + ",\n  \"settings\": {\n";
    bool first = true;
    for (const V1FieldDescriptor& field : v1Fields()) {
        if (!field.appliesTo(settings.v1Subtype))
            continue;
        const std::uint32_t value = settings.*field.field;
        out += first ? "" : ",\n";
        first = false;
        out += "    " + jsonQuoted(field.name) + ": {\"value\": " + std::to_string(value) + ", \"text\": " +
               (value < field.options.size() ? jsonQuoted(field.options[value]) : std::string("null")) + "}";
    }
    out += "\n  }\n}\n";
    return out;
}

V1SettingsJsonResult v1SettingsFromJson(std::string_view text) {
    V1SettingsJsonResult result;
    const JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        result.error = parsed.error;
        return result;
    }
    Reader reader;
    if (V1Settings settings; reader.read(*parsed.value, settings))
        result.settings = settings;
    else
        result.error = reader.error();
    return result;
}

FileWriteResult writeV1SettingsJson(const std::filesystem::path& path, const V1Settings& settings) {
    const std::string text = v1SettingsToJson(settings);
    return writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

V1SettingsJsonResult readV1SettingsJson(const std::filesystem::path& path) {
    const TextReadResult read = readSettingsText(path);
    if (!read.ok()) {
        V1SettingsJsonResult result;
        result.error = read.error;
        return result;
    }
    return v1SettingsFromJson(read.text);
}

} // namespace tunerhub

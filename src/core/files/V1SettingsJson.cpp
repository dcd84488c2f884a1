/*
 * Converts a first-generation controller's settings to JSON text and back. The text holds a
 * format, the controller kind "v1", a subtype, and a "settings" group whose fields are those of
 * v1Fields that apply to the subtype. Reading checks the top-level members first and takes the
 * subtype before the group, since the subtype decides which field names are known and required. It
 * then stops at the first problem, reported by its path, as a single message. The file functions
 * wrap both directions around an atomic write and a checked text read.
 */
#include "core/files/V1SettingsJson.h"

#include "core/files/JsonText.h"
#include "core/model/OptionSpellings.h"
#include "core/model/V1OptionTable.h"

#include <algorithm>

namespace tunerhub {
namespace {

constexpr std::int64_t kFormat = 1;
constexpr const char* kControllerKind = "v1";
// The subtype without a BEC setting; kV1SubtypeWithBec is the only other subtype accepted.
constexpr std::uint32_t kSubtypeWithoutBec = 10;

// Checks walk the document; the first problem found is the one reported, by its path.
class Reader {
public:
    const std::string& error() const { return m_error; }

    // Order: one object, only the four known members, format 1, controller "v1", a subtype of 10
    // or 11, a "settings" object, no unknown setting, then each setting of the subtype. A subtype
    // is stored in `settings` before a later check can fail.
    bool read(const Json& root, V1Settings& settings) {
        if (!root.is_object())
            return fail("the text", "must be one object");
        for (auto member = root.begin(); member != root.end(); ++member)
            if (const std::string& key = member.key();
                key != "format" && key != "controller" && key != "subtype" && key != "settings")
                return fail("the text", "unknown member \"" + key + "\"");
        const Json* format = jsonMember(root, "format");
        if (!format || jsonWholeNumber(*format) != kFormat)
            return fail("format", "only format 1 is known");
        const Json* controller = jsonMember(root, "controller");
        if (!controller || !controller->is_string() ||
            controller->get_ref<const std::string&>() != kControllerKind)
            return fail("controller", "must be \"v1\": these are a first-generation controller's settings");
        const Json* subtypeMember = jsonMember(root, "subtype");
        const std::optional<std::int64_t> subtype =
            subtypeMember ? jsonWholeNumber(*subtypeMember) : std::nullopt;
        // A missing or non-number subtype gives nullopt, which matches neither subtype, so
        // `*subtype` below always holds 10 or 11.
        if (subtype != kSubtypeWithoutBec && subtype != kV1SubtypeWithBec)
            return fail("subtype", "must be 10, or 11 for a controller with a BEC setting");
        settings.v1Subtype = static_cast<std::uint32_t>(*subtype);
        const Json* group = jsonMember(root, "settings");
        if (!group || !group->is_object())
            return fail("settings", "must be an object");
        // A name that belongs only to the other subtype, such as the BEC setting under subtype 10,
        // is rejected as unknown.
        for (auto member = group->begin(); member != group->end(); ++member) {
            const std::string& key = member.key();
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

    // The value must be a whole number from 0 to one below the option count, e.g. 0 to 3 for four
    // options. A given "text" must match that option after its spelling is mapped by
    // currentOptionSpelling. The field is written only after both checks pass.
    bool readField(const Json& group, const V1FieldDescriptor& field, V1Settings& settings) {
        const std::string path = std::string("settings.") + field.name;
        const Json* entry = jsonMember(group, field.name);
        if (!entry)
            return fail("settings", "\"" + std::string(field.name) + "\" is missing");
        if (!entry->is_object())
            return fail(path, "must be an object with \"value\" and \"text\"");
        for (auto member = entry->begin(); member != entry->end(); ++member)
            if (member.key() != "value" && member.key() != "text")
                return fail(path, "unknown member \"" + member.key() + "\"");
        const Json* valueMember = jsonMember(*entry, "value");
        const std::optional<std::int64_t> value = valueMember ? jsonWholeNumber(*valueMember) : std::nullopt;
        if (!value)
            return fail(path, "needs a whole-number \"value\"");
        const auto last = static_cast<std::int64_t>(field.options.size()) - 1;
        if (*value < 0 || *value > last)
            return fail(path + ".value",
                        std::to_string(*value) + " is not between 0 and " + std::to_string(last));
        const auto index = static_cast<std::uint32_t>(*value);
        if (const Json* text = jsonMember(*entry, "text");
            text && (!text->is_string() ||
                     currentOptionSpelling(text->get_ref<const std::string&>()) != field.options[index]))
            return fail(path + ".text", "does not match value " + std::to_string(index) + ", which is " +
                                            jsonQuoted(field.options[index]));
        settings.*field.field = index;
        return true;
    }

    std::string m_error;
};

} // namespace

// Writes only the fields that apply to the stored subtype, in v1Fields order. A value past a
// field's option list is written with "text": null.
std::string v1SettingsToJson(const V1Settings& settings) {
    std::string out = "{\n  \"format\": " + Json(kFormat).dump() +
                      ",\n  \"controller\": " + jsonQuoted(kControllerKind) +
                      ",\n  \"subtype\": " + Json(settings.v1Subtype).dump() + ",\n  \"settings\": {\n";
    bool first = true;
    for (const V1FieldDescriptor& field : v1Fields()) {
        if (!field.appliesTo(settings.v1Subtype))
            continue;
        const std::uint32_t value = settings.*field.field;
        out += first ? "" : ",\n";
        first = false;
        out += "    " + jsonQuoted(field.name) + ": {\"value\": " + Json(value).dump() + ", \"text\": " +
               (value < field.options.size() ? jsonQuoted(field.options[value]) : Json(nullptr).dump()) + "}";
    }
    out += "\n  }\n}\n";
    return out;
}

V1SettingsJsonResult v1SettingsFromJson(std::string_view text) {
    V1SettingsJsonResult result;
    const JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        result.error = Message::plain(parsed.error);
        return result;
    }
    Reader reader;
    // `settings` is set only on success, so ok() is true only then.
    if (V1Settings settings; reader.read(*parsed.value, settings))
        result.settings = settings;
    else
        result.error = Message::plain(reader.error());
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

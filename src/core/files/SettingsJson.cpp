/*
 * Converts a settings file's contents and set-up notes to readable JSON text and back. Writing
 * builds the text by hand in a fixed order: the format, "car" and "notes" when they hold text,
 * then the "settings" and "runLog" groups, which are split from one field table by whether a field
 * has options, then the three curves. Reading parses the text, then a Reader walks it and stops at
 * the first problem, recording its path. Fields are stored into a SettingsFileContents only after
 * they pass, and each curve's table is sampled again from its points. The file functions wrap both
 * directions around an atomic write and a checked text read.
 */
#include "core/files/SettingsJson.h"

#include "core/files/JsonText.h"
#include "core/model/CurveSampling.h"
#include "core/model/OptionSpellings.h"
#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tunerhub {
namespace {

constexpr std::size_t kMaxCurvePoints = 40; // the points a curve block and the editor carry
constexpr std::size_t kMinCurvePoints = 2;
// The top value of both axes; the point [100, 100] marks where a curve's stored points end.
constexpr std::uint8_t kCurveMax = 100;

// Pairs a curve's JSON name with a pointer to its member, so the writer and the reader go through
// the same table in the same order.
struct CurveSlot {
    const char* name;
    CurveData SettingsFileContents::*curve;
};
// The order people read them in: the throttle first, as on the pages.
constexpr std::array kCurveSlots{CurveSlot{"throttle", &SettingsFileContents::throttle},
                                 CurveSlot{"brake", &SettingsFileContents::brake},
                                 CurveSlot{"boost", &SettingsFileContents::boost}};

// A field with no option list is a run-log reading: it is stored as a number, and its text comes
// from formatRunLog rather than from the options.
bool isRunLog(const FieldDescriptor& field) {
    return field.options.empty();
}

std::uint32_t runLogLimit(const FieldDescriptor& field) {
    // The top speed is the one 16-bit field of the file; the others are single bytes.
    return field.field == &EscSettings::maxMotorRpm ? 0xFFFF : 0xFF;
}

// The Data page pads the voltage to a width; the copy shows the bare reading.
std::string runLogText(const FieldDescriptor& field, std::uint32_t value) {
    std::string text = formatRunLog(field.field, value);
    // If the text is all spaces, find_first_not_of gives npos and the whole text is erased.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// No text for an option value past the end of the list, e.g. value 5 of a field with 3 options;
// the writer then puts null.
std::optional<std::string> settingText(const FieldDescriptor& field, std::uint32_t value) {
    if (isRunLog(field))
        return runLogText(field, value);
    if (value >= field.optionCount())
        return std::nullopt;
    return field.options[value];
}

// Writes one group's fields in parameterOrder, keeping only run-log fields or only option fields.
// A comma goes before each entry but the first, and the closing brace gets no trailing comma or
// newline, so the caller adds the separator.
void writeGroup(std::string& out, const char* name, const SettingsFileContents& contents, bool runLog) {
    out += "  " + jsonQuoted(name) + ": {\n";
    bool first = true;
    for (const FieldDescriptor& field : parameterOrder()) {
        if (isRunLog(field) != runLog)
            continue;
        if (!first)
            out += ",\n";
        first = false;
        // The member pointer reads the field from the settings, widened to 32 bits for the range
        // and text lookups.
        const std::uint32_t value = contents.settings.*field.field;
        const std::optional<std::string> text = settingText(field, value);
        out += "    " + jsonQuoted(field.name) + ": {\"value\": " + Json(value).dump() +
               ", \"text\": " + (text ? jsonQuoted(*text) : Json(nullptr).dump()) + "}";
    }
    out += "\n  }";
}

// Counts the points up to and including the first [100, 100]; e.g. [0,0], [50,60], [100,100] gives
// 3. If no point is [100, 100], all 40 are taken.
std::size_t storedPointCount(const CurveData& curve) {
    for (std::size_t i = 0; i < kMaxCurvePoints; ++i)
        if (curve.pointX[i] == kCurveMax && curve.pointY[i] == kCurveMax)
            return i + 1;
    return kMaxCurvePoints;
}

void writeCurve(std::string& out, const char* name, const CurveData& curve) {
    out += "    " + jsonQuoted(name) + ": [";
    const std::size_t count = storedPointCount(curve);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ", ";
        out += "[" + Json(curve.pointX[i]).dump() + ", " + Json(curve.pointY[i]).dump() + "]";
    }
    out += "]";
}

// Checks walk the document; the first problem found is the one reported, by its path.
class Reader {
public:
    // Records the reason as "path: why" and returns false, so a check can end with `return
    // fail(...)`.
    bool fail(const std::string& path, const std::string& why) {
        m_error = path + ": " + why;
        return false;
    }
    const std::string& error() const { return m_error; }

    // Refuses the first member whose key is not in the allowed list.
    bool onlyMembers(const Json& object, const std::string& path,
                     std::initializer_list<std::string_view> allowed) {
        for (auto member = object.begin(); member != object.end(); ++member)
            if (std::find(allowed.begin(), allowed.end(), member.key()) == allowed.end())
                return fail(path, "unknown member \"" + member.key() + "\"");
        return true;
    }

    // A missing member is reported at the parent's path, and a member of the wrong kind at its own
    // path.
    const Json* requireObject(const Json& parent, const std::string& key, const std::string& path) {
        const Json* value = jsonMember(parent, key);
        if (!value) {
            fail(path, "\"" + key + "\" is missing");
            return nullptr;
        }
        if (!value->is_object()) {
            fail(join(path, key), "must be an object");
            return nullptr;
        }
        return value;
    }

    // Members of the root have an empty parent path, so "settings" is reported without a leading
    // dot.
    static std::string join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    // The value must be a whole number from 0 to the limit: 0xFF or 0xFFFF for a run-log field,
    // and one below the option count otherwise, e.g. 0 to 2 for three options. "text" may be left
    // out. When it is given, it must match the value's text after its spelling is mapped by
    // currentOptionSpelling. The setting is stored only after every check has passed.
    bool readField(const Json& group, const FieldDescriptor& field, const std::string& groupPath,
                   EscSettings& settings) {
        const std::string path = join(groupPath, field.name);
        const Json* entry = jsonMember(group, field.name);
        if (!entry)
            return fail(groupPath, "\"" + std::string(field.name) + "\" is missing");
        if (!entry->is_object())
            return fail(path, "must be an object with \"value\" and \"text\"");
        if (!onlyMembers(*entry, path, {"value", "text"}))
            return false;
        const Json* valueMember = jsonMember(*entry, "value");
        const std::optional<std::int64_t> value = valueMember ? jsonWholeNumber(*valueMember) : std::nullopt;
        if (!value)
            return fail(path, "needs a whole-number \"value\"");
        const std::int64_t limit =
            isRunLog(field) ? runLogLimit(field) : static_cast<std::int64_t>(field.optionCount()) - 1;
        if (*value < 0 || *value > limit)
            return fail(path + ".value",
                        std::to_string(*value) + " is not between 0 and " + std::to_string(limit));
        const auto number = static_cast<std::uint32_t>(*value);
        if (const Json* text = jsonMember(*entry, "text")) {
            // settingText has a value here: a run-log field always gets text, and an option value
            // has been checked to be below the option count.
            const std::string expected = *settingText(field, number);
            if (!text->is_string() || currentOptionSpelling(text->get_ref<const std::string&>()) != expected)
                return fail(path + ".text", "does not match value " + std::to_string(number) + ", which is " +
                                                jsonQuoted(expected));
        }
        settings.*field.field = number;
        return true;
    }

    // Rejects any key that is not a field of this group first, so a run-log name under "settings"
    // counts as unknown. Then it reads the fields in parameterOrder, so of several missing fields
    // the first in that order is reported.
    bool readGroup(const Json& root, const char* name, bool runLog, EscSettings& settings) {
        const Json* group = requireObject(root, name, "");
        if (!group)
            return false;
        for (auto member = group->begin(); member != group->end(); ++member) {
            const std::string& key = member.key();
            bool known = false;
            for (const FieldDescriptor& field : parameterOrder())
                known = known || (isRunLog(field) == runLog && key == field.name);
            if (!known)
                return fail(name, "unknown member \"" + key + "\"");
        }
        for (const FieldDescriptor& field : parameterOrder())
            if (isRunLog(field) == runLog && !readField(*group, field, name, settings))
                return false;
        return true;
    }

    // A curve has 2 to 40 points. Each point is [x, y] with whole numbers from 0 to 100, the first
    // is [0, 0], [100, 100] comes only as the last, and x never falls. E.g.
    // [[0,0],[100,100],[100,100]] fails at [1], since [1] is an end point but not the last point.
    bool readCurve(const Json& curves, const char* name, CurveData& curve) {
        const std::string path = join("curves", name);
        const Json* points = jsonMember(curves, name);
        if (!points)
            return fail("curves", "\"" + std::string(name) + "\" is missing");
        if (!points->is_array())
            return fail(path, "must be a list of [x, y] points");
        const std::size_t count = points->size();
        if (count < kMinCurvePoints || count > kMaxCurvePoints)
            return fail(path, "has " + std::to_string(count) + " points; a curve has 2 to 40");
        // Points past `count` stay zero instead of keeping values from earlier contents.
        curve = CurveData{};
        for (std::size_t i = 0; i < count; ++i) {
            const std::string pointPath = path + "[" + std::to_string(i) + "]";
            const Json& point = (*points)[i];
            if (!point.is_array() || point.size() != 2)
                return fail(pointPath, "must be a pair [x, y]");
            std::array<std::uint8_t, 2> xy{};
            for (std::size_t axis = 0; axis < xy.size(); ++axis) {
                const std::optional<std::int64_t> coordinate = jsonWholeNumber(point[axis]);
                if (!coordinate || *coordinate < 0 || *coordinate > kCurveMax)
                    return fail(pointPath, "x and y are whole numbers from 0 to 100");
                xy[axis] = static_cast<std::uint8_t>(*coordinate);
            }
            curve.pointX[i] = xy[0];
            curve.pointY[i] = xy[1];
            const bool end = curve.pointX[i] == kCurveMax && curve.pointY[i] == kCurveMax;
            if (i == 0 && (curve.pointX[0] != 0 || curve.pointY[0] != 0))
                return fail(pointPath, "a curve starts at [0, 0]");
            // Fails both on [100, 100] before the last point and on a last point that is not [100,
            // 100].
            if (end != (i + 1 == count))
                return fail(pointPath, "a curve ends at its first [100, 100]");
            if (i > 0 && curve.pointX[i] < curve.pointX[i - 1])
                return fail(pointPath, "x must not fall from one point to the next");
        }
        // The table is rebuilt from the points, as the writer leaves it out.
        sampleCurve(curve.pointX, curve.pointY, static_cast<std::uint32_t>(count), curve.table);
        return true;
    }

    // A missing note is accepted and leaves `note` as it was.
    bool readNote(const Json& root, const char* name, std::string& note) {
        const Json* member = jsonMember(root, name);
        if (!member)
            return true;
        if (!member->is_string())
            return fail(name, "must be a text in quotes");
        note = member->get<std::string>();
        return true;
    }

    // Checks in this order: one object, only known members, format 1, the notes, "settings",
    // "runLog", then the "curves" object and each curve in kCurveSlots order. Notes read before a
    // later failure remain in `notes`.
    std::optional<SettingsFileContents> read(const Json& root, SetUpNotes& notes) {
        if (!root.is_object()) {
            fail("the text", "must be one object");
            return std::nullopt;
        }
        if (!onlyMembers(root, "the text", {"format", "car", "notes", "settings", "runLog", "curves"}))
            return std::nullopt;
        const Json* format = jsonMember(root, "format");
        if (!format) {
            fail("the text", "\"format\" is missing");
            return std::nullopt;
        }
        // A format that is missing as a number gives nullopt, which differs from the format, so it
        // is refused with the same message.
        if (jsonWholeNumber(*format) != kSettingsJsonFormat) {
            fail("format", "only format 1 is known");
            return std::nullopt;
        }
        if (!readNote(root, "car", notes.car) || !readNote(root, "notes", notes.notes))
            return std::nullopt;
        SettingsFileContents contents;
        if (!readGroup(root, "settings", false, contents.settings) ||
            !readGroup(root, "runLog", true, contents.settings))
            return std::nullopt;
        const Json* curves = requireObject(root, "curves", "");
        if (!curves || !onlyMembers(*curves, "curves", {"throttle", "brake", "boost"}))
            return std::nullopt;
        for (const CurveSlot& slot : kCurveSlots)
            if (!readCurve(*curves, slot.name, contents.*slot.curve))
                return std::nullopt;
        return contents;
    }

private:
    std::string m_error;
};

} // namespace

// "car" and "notes" are left out when empty, and the reader leaves an absent note empty, so an
// empty note comes back as empty.
std::string settingsToJson(const SettingsFileContents& contents, const SetUpNotes& notes) {
    std::string out = "{\n  \"format\": " + Json(kSettingsJsonFormat).dump() + ",\n";
    if (!notes.car.empty())
        out += "  \"car\": " + jsonQuoted(notes.car) + ",\n";
    if (!notes.notes.empty())
        out += "  \"notes\": " + jsonQuoted(notes.notes) + ",\n";
    writeGroup(out, "settings", contents, false);
    out += ",\n";
    writeGroup(out, "runLog", contents, true);
    out += ",\n  \"curves\": {\n";
    for (std::size_t i = 0; i < kCurveSlots.size(); ++i) {
        if (i > 0)
            out += ",\n";
        writeCurve(out, kCurveSlots[i].name, contents.*kCurveSlots[i].curve);
    }
    out += "\n  }\n}\n";
    return out;
}

// A parse error is passed on as it is; otherwise the Reader's first problem becomes the error, and
// contents stays empty.
SettingsJsonResult settingsFromJson(std::string_view text) {
    SettingsJsonResult result;
    const JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        result.error = Message::plain(parsed.error);
        return result;
    }
    Reader reader;
    result.contents = reader.read(*parsed.value, result.notes);
    if (!result.ok())
        result.error = Message::plain(reader.error());
    return result;
}

// E.g. "dir/car.DATA" becomes "dir/car.json", "a.b.DATA" becomes "a.b.json", and a name without a
// dot just gets ".json" added.
std::filesystem::path jsonCopyPath(const std::filesystem::path& dataPath) {
    // The same rule as the .DATA name: the file name loses everything from its last '.'.
    std::string name = dataPath.filename().string();
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return dataPath.parent_path() / (name + ".json");
}

FileWriteResult writeSettingsJson(const std::filesystem::path& path, const SettingsFileContents& contents,
                                  const SetUpNotes& notes) {
    const std::string text = settingsToJson(contents, notes);
    // The text's characters are passed as raw bytes, with no terminator.
    return writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

SettingsJsonResult readSettingsJson(const std::filesystem::path& path) {
    const TextReadResult read = readSettingsText(path);
    // A read failure's message is passed on unchanged, with no contents.
    if (!read.ok()) {
        SettingsJsonResult result;
        result.error = read.error;
        return result;
    }
    return settingsFromJson(read.text);
}

} // namespace tunerhub

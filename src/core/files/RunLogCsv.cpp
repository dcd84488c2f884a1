/*
 * Writes run-log entries as CSV lines and reads them back, both driven by one column table that
 * maps each header name to a member pointer into an entry's texts, figures, settings or curves.
 * Writing walks the table in order. Reading first finds the header line and records where each
 * table column sits in it. It then converts every later line field by field, skipping a bad line
 * with a numbered warning instead of failing the whole read. Numbers are checked against the
 * ranges the controller's fields hold, and curves travel as point lists that are sampled into
 * tables again when read.
 */
#include "core/files/RunLogCsv.h"

#include "core/model/CurveSampling.h"
#include "core/model/ParameterTable.h"
#include "core/pending/SetUpDifference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace tunerhub {
namespace {

constexpr std::size_t kMaxCurvePoints = 40; // the points a curve block and the editor carry
constexpr std::uint8_t kCurveEnd = 100;
// Byte-sized fields take 0 to 255; rpm is stored in thousands, so rpm text may reach 65535 × 1000
// = 65,535,000, which still fits 32 bits.
constexpr std::uint32_t kByteLimit = 0xFF;
constexpr std::uint32_t kRpmLimit = 0xFFFF; // thousands; the one 16-bit run-log field of a .DATA file
constexpr std::uint32_t kRpmUnit = 1000;

// Accepts only decimal digits up to `limit`: more than ten characters cannot fit 32 bits, and
// std::from_chars takes no sign or leading space for an unsigned value. Requiring `end` to reach
// the text's end refuses trailing text such as "12x"; empty text is refused too.
std::optional<std::uint32_t> wholeNumber(std::string_view text, std::uint32_t limit) {
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

// "7.4" (or "7", "7.40", as a spreadsheet may save it) as tenths of a volt.
std::optional<std::uint32_t> tenths(std::string_view text) {
    // For "7.40" the dot at 1 gives whole "7" and fraction "40", trimmed to "4", so 7 * 10 + 4 =
    // 74. "7" gives 70. "7." and "7.45" leave a fraction that is not one digit and are refused,
    // and "25.6" gives 256, above 255.
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (fraction.size() == 2 && fraction[1] == '0')
        fraction.remove_suffix(1);
    if (dot != std::string_view::npos && fraction.size() != 1)
        return std::nullopt;
    // The whole volts are held to 255 / 10 = 25 first, so the sum below cannot overflow; the sum
    // itself is then held to 255.
    const std::optional<std::uint32_t> volts = wholeNumber(whole, kByteLimit / 10);
    const std::optional<std::uint32_t> tenth =
        fraction.empty() ? std::optional<std::uint32_t>(0) : wholeNumber(fraction, 9);
    if (!volts || !tenth || *volts * 10 + *tenth > kByteLimit)
        return std::nullopt;
    return *volts * 10 + *tenth;
}

// The inverse of tenths, always with one decimal: 74 becomes "7.4", 5 becomes "0.5".
std::string voltsText(std::uint32_t tenthsOfVolt) {
    return std::to_string(tenthsOfVolt / 10) + "." + std::to_string(tenthsOfVolt % 10);
}

// A column of the file: its name and where its value lives in an entry.
struct Column {
    enum class Kind { Text, RequiredText, Voltage, Figure, Rpm, Setting, Curve };

    std::string name;
    Kind kind = Kind::Text;
    // Only the pointer matching `kind` is set: text for Text and RequiredText, figure for Voltage,
    // Figure and Rpm, setting for Setting, curve for Curve; the rest stay null.
    std::string RunLogEntry::*text = nullptr;
    std::uint32_t RunFigures::*figure = nullptr;
    std::uint32_t EscSettings::*setting = nullptr;
    CurveData CurveSet::*curve = nullptr;
};

struct CurveColumn {
    const char* name;
    CurveData CurveSet::*curve;
};
// The order people read them in, as the .json copies have them.
constexpr std::array kCurveColumns{CurveColumn{"throttleCurvePoints", &CurveSet::throttle},
                                   CurveColumn{"brakeCurvePoints", &CurveSet::brake},
                                   CurveColumn{"boostCurvePoints", &CurveSet::boost}};

// Built once, on the first call: eight fixed columns, then one per parameter in parameterOrder,
// then the three curves. This order is both the written header's order and the order fields are
// read and checked in. Braced entries fill name, kind, text, figure, setting and curve by
// position, hence the nullptr placeholders.
const std::vector<Column>& columns() {
    using Kind = Column::Kind;
    static const std::vector<Column> table = [] {
        std::vector<Column> list{
            {"date", Kind::RequiredText, &RunLogEntry::date},
            {"controller", Kind::RequiredText, &RunLogEntry::controller},
            {"version", Kind::Text, &RunLogEntry::version},
            {"car", Kind::Text, &RunLogEntry::car},
            {"minBatteryVoltage_V", Kind::Voltage, nullptr, &RunFigures::minBatteryVoltage},
            {"maxEscTemperature_C", Kind::Figure, nullptr, &RunFigures::maxEscTemperature},
            {"maxMotorTemperature_C", Kind::Figure, nullptr, &RunFigures::maxMotorTemperature},
            {"maxMotorRpm", Kind::Rpm, nullptr, &RunFigures::maxMotorRpm},
        };
        for (const FieldDescriptor& field : parameterOrder().first(kParameterCount))
            list.push_back({field.name, Kind::Setting, nullptr, nullptr, field.field});
        for (const CurveColumn& column : kCurveColumns)
            list.push_back({column.name, Kind::Curve, nullptr, nullptr, nullptr, column.curve});
        return list;
    }();
    return table;
}

// Curve is handled after the switch so every path returns a string; Rpm multiplies the stored
// thousands back out, so 38 is written as "38000".
std::string writeField(const Column& column, const RunLogEntry& entry) {
    switch (column.kind) {
    case Column::Kind::Text:
    case Column::Kind::RequiredText:
        return entry.*column.text;
    case Column::Kind::Voltage:
        return voltsText(entry.figures.*column.figure);
    case Column::Kind::Figure:
        return std::to_string(entry.figures.*column.figure);
    case Column::Kind::Rpm:
        return std::to_string(entry.figures.*column.figure * kRpmUnit);
    case Column::Kind::Setting:
        return std::to_string(entry.setUp.settings.*column.setting);
    case Column::Kind::Curve:
        break;
    }
    return curvePointsText(entry.setUp.curves.*column.curve);
}

// Takes a field's text into the entry; the reason it cannot otherwise.
std::optional<std::string> readField(const Column& column, std::string_view text, RunLogEntry& entry) {
    // Built up front for the error texts, so they show the field as written, an empty one as "".
    const std::string quoted = "\"" + std::string(text) + "\"";
    switch (column.kind) {
    case Column::Kind::RequiredText:
        if (text.empty())
            return std::string("is empty");
        // A required text that is present is stored like any other text.
        [[fallthrough]];
    case Column::Kind::Text:
        entry.*column.text = std::string(text);
        return std::nullopt;
    case Column::Kind::Voltage:
        if (const std::optional<std::uint32_t> value = tenths(text)) {
            entry.figures.*column.figure = *value;
            return std::nullopt;
        }
        return quoted + " is not a voltage from 0.0 to 25.5";
    case Column::Kind::Rpm:
        // "38000" passes and is stored as 38; "38500" is refused because it is not a multiple of
        // 1000.
        if (const std::optional<std::uint32_t> rpm = wholeNumber(text, kRpmLimit * kRpmUnit);
            rpm && *rpm % kRpmUnit == 0) {
            entry.figures.*column.figure = *rpm / kRpmUnit;
            return std::nullopt;
        }
        return quoted + " is not a whole number of thousands of rpm";
    case Column::Kind::Figure:
    case Column::Kind::Setting:
        if (const std::optional<std::uint32_t> value = wholeNumber(text, kByteLimit)) {
            (column.kind == Column::Kind::Figure ? entry.figures.*column.figure
                                                 : entry.setUp.settings.*column.setting) = *value;
            return std::nullopt;
        }
        return quoted + " is not a whole number from 0 to 255";
    case Column::Kind::Curve:
        break;
    }
    // Reached only for Curve columns.
    if (const std::optional<CurveData> curve = curveFromPointsText(text)) {
        entry.setUp.curves.*column.curve = *curve;
        return std::nullopt;
    }
    return quoted + " is no list of 1 to 40 points (x,y)";
}

// Quotes are needed for a comma, a quote, a carriage return or a line feed, and for a leading or
// trailing space.
bool needsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

// Doubles each quote inside and wraps the field, so a"b becomes "a""b"; a field needing none is
// returned unchanged, which keeps ordinary numbers bare.
std::string csvField(const std::string& field) {
    if (!needsQuotes(field))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The fields of one line; nothing when a quoted field does not end where a field must.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    // Each pass reads one field and steps over the comma after it, so a trailing comma yields a
    // final empty field: a,"b,c", gives "a", "b,c" and "". Lines are split before this runs, so a
    // quoted field cannot span lines; such a quote is reported as never closing.
    while (true) {
        std::string field;
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (true) {
                if (at >= line.size())
                    return std::nullopt; // the quote never closes
                if (line[at] == '"') {
                    // A doubled quote inside a quoted field stands for one quote character.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at++];
            }
            if (at < line.size() && line[at] != ',')
                return std::nullopt; // text after the closing quote
        } else {
            // An unquoted field runs to the next comma or the line's end, any quotes inside it
            // kept as written.
            const std::size_t end = std::min(line.find(',', at), line.size());
            field = std::string(line.substr(at, end - at));
            at = end;
        }
        fields.push_back(std::move(field));
        if (at >= line.size())
            return fields;
        ++at; // the comma
    }
}

// The lines of a text with their numbers, "\r\n" taken as "\n".
std::vector<std::pair<std::size_t, std::string_view>> lines(std::string_view text) {
    std::vector<std::pair<std::size_t, std::string_view>> result;
    std::size_t number = 0;
    // Every line is numbered, empty ones too, so warnings match the line numbers an editor shows.
    // A final "\n" empties the text and ends the loop without an extra empty line: "a\r\nb\n"
    // gives (1, "a") and (2, "b").
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        result.emplace_back(number, line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

std::string lineWarning(std::size_t number, const std::string& why) {
    return "line " + std::to_string(number) + ": " + why;
}

} // namespace

// Lists every column of the table in table order, separated by commas.
std::string runLogCsvHeader() {
    std::string header;
    for (const Column& column : columns())
        header += (header.empty() ? "" : ",") + column.name;
    return header;
}

std::string runLogCsvLine(const RunLogEntry& entry) {
    std::string line;
    bool first = true;
    for (const Column& column : columns()) {
        if (!first)
            line += ',';
        first = false;
        line += csvField(writeField(column, entry));
    }
    return line;
}

std::string runLogCsv(std::span<const RunLogEntry> entries) {
    std::string text = runLogCsvHeader() + "\n";
    for (const RunLogEntry& entry : entries)
        text += runLogCsvLine(entry) + "\n";
    return text;
}

RunLogParse parseRunLogCsv(std::string_view text) {
    RunLogParse result;
    // A spreadsheet may save the text with a byte-order mark in front.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    // Where each known column sits in the file's header.
    std::vector<std::size_t> positions;
    // `positions[i]` is the index, within each line, of the table's i-th column; `fieldCount` is
    // the header's field count, which every later line must match exactly.
    std::size_t fieldCount = 0;
    for (const auto& [number, line] : lines(text)) {
        if (line.empty())
            continue;
        const std::optional<std::vector<std::string>> fields = splitCsvLine(line);
        if (!result.headerFound) {
            // The first line that holds anything must be the header.
            std::string why = fields ? "" : "not the run log's header";
            // Stops at the first table column the header lacks, and the read then ends with
            // headerFound still false and that one warning. Extra header columns are allowed and
            // never read.
            for (std::size_t i = 0; fields && i < columns().size() && why.empty(); ++i) {
                const auto found = std::find(fields->begin(), fields->end(), columns()[i].name);
                if (found == fields->end())
                    why = "not the run log's header: no column \"" + columns()[i].name + "\"";
                positions.push_back(static_cast<std::size_t>(found - fields->begin()));
            }
            if (!why.empty()) {
                result.warnings.push_back(lineWarning(number, why));
                return result;
            }
            fieldCount = fields->size();
            result.headerFound = true;
            continue;
        }
        if (!fields) {
            result.warnings.push_back(lineWarning(number, "a quoted field does not end"));
            continue;
        }
        // Comparing with the header's count rather than the table's lets a file with extra columns
        // read, while a line that is short or long is skipped.
        if (fields->size() != fieldCount) {
            result.warnings.push_back(lineWarning(number, "has " + std::to_string(fields->size()) +
                                                              " fields, the header " +
                                                              std::to_string(fieldCount)));
            continue;
        }
        RunLogEntry entry;
        std::optional<std::string> why;
        for (std::size_t i = 0; i < columns().size() && !why; ++i)
            if (const std::optional<std::string> problem =
                    readField(columns()[i], (*fields)[positions[i]], entry))
                why = columns()[i].name + ": " + *problem;
        if (why) {
            result.warnings.push_back(lineWarning(number, *why));
            continue;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

std::optional<CurveData> curveFromPointsText(std::string_view text) {
    CurveData curve;
    std::uint32_t count = 0;
    std::size_t at = 0;
    // "(0,0) (100,100)" reads (0,0), steps over the single space, reads (100,100) and ends with
    // count 2. "(100,100) (5,5)" is refused at its second point, "(0,0)  (5,5)" at its second
    // space, and empty text for having no points.
    while (at < text.size()) {
        // The count is checked before anything is stored, so a 41st point is refused.
        if (count == kMaxCurvePoints || text[at] != '(')
            return std::nullopt;
        // Comma and close are searched from the point's start, so a close before the comma, as in
        // "(1) (2,3)", is refused. Anything but digits between them fails wholeNumber.
        const std::size_t comma = text.find(',', at);
        const std::size_t close = text.find(')', at);
        if (comma == std::string_view::npos || close == std::string_view::npos || comma > close)
            return std::nullopt;
        const std::optional<std::uint32_t> x = wholeNumber(text.substr(at + 1, comma - at - 1), kByteLimit);
        const std::optional<std::uint32_t> y =
            wholeNumber(text.substr(comma + 1, close - comma - 1), kByteLimit);
        if (!x || !y)
            return std::nullopt;
        // A curve ends at its first (100,100): nothing may follow it.
        if (count > 0 && curve.pointX[count - 1] == kCurveEnd && curve.pointY[count - 1] == kCurveEnd)
            return std::nullopt;
        curve.pointX[count] = static_cast<std::uint8_t>(*x);
        curve.pointY[count] = static_cast<std::uint8_t>(*y);
        ++count;
        at = close + 1;
        // One space between points, none after the last.
        if (at < text.size()) {
            if (text[at] != ' ' || at + 1 == text.size())
                return std::nullopt;
            ++at;
        }
    }
    if (count == 0)
        return std::nullopt;
    // The table is recomputed from the points, so a read curve's table depends on its points
    // alone.
    sampleCurve(curve.pointX, curve.pointY, count, curve.table);
    return curve;
}

} // namespace tunerhub

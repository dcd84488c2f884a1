/*
 * Turns two set-ups into a list of FieldDifference records, one for each field whose value
 * differs, with both sides rendered as text for the racer. Parameters come from parameterOrder,
 * first-generation fields from v1Fields and curves from a local table of the three curves. Each
 * record keeps a member pointer or curve id back to its field, which rebaseEdit and marksRow use
 * to act on it. Curves are compared and shown as the point-list text curvePointsText builds.
 */
#include "core/pending/SetUpDifference.h"

#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"
#include "core/state/Translatable.h"

#include <array>
#include <span>

namespace tunerhub {
namespace {

constexpr std::size_t kMaxShownPoints = 40; // the points a curve block and the editor carry
// A point at (100,100) closes a curve; points after it take no part in comparisons or text.
constexpr std::uint8_t kCurveEnd = 100;

// The option, or the bare number for a value beyond the list (as an old file may hold).
Message choice(const std::vector<Message>& options, std::uint32_t value) {
    // With three options, value 2 gives the third option's text and value 7 gives "7 (not an
    // option)".
    if (value < options.size())
        return options[value];
    return TUNERHUB_MESSAGE("Options", "%1 (not an option)").arg(value);
}

// Both sides of a field's difference, in English and as shown.
void setSides(FieldDifference& difference, Message from, Message to) {
    // The English texts are taken before the Messages are moved into the shown fields; the English
    // pair is what differenceLine prints.
    difference.from = english(from);
    difference.to = english(to);
    difference.shownFrom = std::move(from);
    difference.shownTo = std::move(to);
}

struct CurveName {
    CurveId id;
    CurveData CurveSet::*curve;
    const char* name;
    const char* caption;
};

// The order of this table is the order curveDifferences reports curves in: boost, brake, throttle.
constexpr std::array kCurveNames{CurveName{CurveId::Boost, &CurveSet::boost, "boostCurvePoints",
                                           TUNERHUB_TEXT("Settings", "BOOST CURVE POINTS")},
                                 CurveName{CurveId::Brake, &CurveSet::brake, "brakeCurvePoints",
                                           TUNERHUB_TEXT("Settings", "BRAKE CURVE POINTS")},
                                 CurveName{CurveId::Throttle, &CurveSet::throttle, "throttleCurvePoints",
                                           TUNERHUB_TEXT("Settings", "THROTTLE CURVE POINTS")}};

} // namespace

std::vector<FieldDifference> settingsDifferences(const EscSettings& a, const EscSettings& b) {
    std::vector<FieldDifference> differences;
    // Only the first kParameterCount entries of parameterOrder are compared; any field listed
    // after them never shows up as a difference.
    for (const FieldDescriptor& descriptor : parameterOrder().first(kParameterCount)) {
        const std::uint32_t from = a.*(descriptor.field);
        const std::uint32_t to = b.*(descriptor.field);
        if (from == to)
            continue;
        FieldDifference difference;
        difference.kind = FieldDifference::Kind::Setting;
        difference.name = descriptor.name;
        difference.caption = descriptor.label;
        difference.shownCaption = Message("Settings", descriptor.label);
        setSides(difference, choice(descriptor.shownOptions, from), choice(descriptor.shownOptions, to));
        // Only the field pointer is set; curve stays empty and v1Field null, which is how
        // rebaseEdit and marksRow tell a setting from a curve.
        difference.field = descriptor.field;
        differences.push_back(std::move(difference));
    }
    return differences;
}

std::vector<FieldDifference> curveDifferences(const CurveSet& a, const CurveSet& b) {
    std::vector<FieldDifference> differences;
    for (const CurveName& curve : kCurveNames) {
        // The points make the curve; the table is sampled from them, and files without one (JSON)
        // or controllers that sampled it their own way must not count as different.
        const std::string from = curvePointsText(a.*(curve.curve));
        const std::string to = curvePointsText(b.*(curve.curve));
        // Because the text stops at the end point, two curves that differ only after their
        // (100,100) point count as equal.
        if (from == to)
            continue;
        FieldDifference difference;
        difference.kind = FieldDifference::Kind::Curve;
        difference.name = curve.name;
        difference.caption = curve.caption;
        difference.shownCaption = Message("Settings", curve.caption);
        setSides(difference, Message::plain(from), Message::plain(to));
        difference.curve = curve.id;
        differences.push_back(std::move(difference));
    }
    return differences;
}

std::vector<FieldDifference> setUpDifferences(const ControllerSetUp& a, const ControllerSetUp& b) {
    std::vector<FieldDifference> differences = settingsDifferences(a.settings, b.settings);
    std::vector<FieldDifference> curves = curveDifferences(a.curves, b.curves);
    // Settings come first, then curves, so callers see parameters in parameter order followed by
    // the curves.
    differences.insert(differences.end(), curves.begin(), curves.end());
    return differences;
}

std::vector<FieldDifference> v1SettingsDifferences(const V1Settings& a, const V1Settings& b) {
    std::vector<FieldDifference> differences;
    for (const V1FieldDescriptor& descriptor : v1Fields()) {
        // A field is skipped unless it applies to both subtypes, so a field one subtype lacks
        // never shows as a difference.
        if (!descriptor.appliesTo(a.v1Subtype) || !descriptor.appliesTo(b.v1Subtype))
            continue;
        const std::uint32_t from = a.*(descriptor.field);
        const std::uint32_t to = b.*(descriptor.field);
        if (from == to)
            continue;
        FieldDifference difference;
        difference.kind = FieldDifference::Kind::V1Setting;
        difference.name = descriptor.name;
        difference.caption = descriptor.label;
        difference.shownCaption = Message("V1Settings", descriptor.label);
        setSides(difference, choice(descriptor.shownOptions, from), choice(descriptor.shownOptions, to));
        difference.v1Field = descriptor.field;
        differences.push_back(std::move(difference));
    }
    return differences;
}

std::string curvePointsText(const CurveData& curve) {
    std::string text;
    // The loop is also bounded by kMaxShownPoints, so a curve without an end point gives all 40
    // points. Points (0,0), (30,45), (100,100), (0,0) give "(0,0) (30,45) (100,100)": the end
    // point is written before the loop stops.
    for (std::size_t i = 0; i < kMaxShownPoints; ++i) {
        if (!text.empty())
            text += ' ';
        text += "(" + std::to_string(curve.pointX[i]) + "," + std::to_string(curve.pointY[i]) + ")";
        if (curve.pointX[i] == kCurveEnd && curve.pointY[i] == kCurveEnd)
            break;
    }
    return text;
}

std::string differenceLine(const FieldDifference& difference) {
    return difference.name + ": " + difference.from + " -> " + difference.to;
}

} // namespace tunerhub

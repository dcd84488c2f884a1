#pragma once

#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"
#include "core/model/V1Settings.h"
#include "core/pending/ControllerSetUp.h"
#include "core/state/CurveId.h"
#include "core/state/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// One field whose value differs between two set-ups, in words a racer reads: the caption the page
// shows, and each side as its option text (a curve as its point list); in English, and as the
// window shows them in its language.
struct FieldDifference {
    enum class Kind { Setting, Curve, V1Setting };

    Kind kind = Kind::Setting;
    std::string name;    // the field's name in files and on the command line, e.g. "runningMode"
    std::string caption; // the screen's caption, e.g. "RUN MODE"
    std::string from;    // side A's text
    std::string to;      // side B's text
    Message shownCaption;
    Message shownFrom;
    Message shownTo;
    std::uint32_t EscSettings::*field = nullptr;  // Kind::Setting
    std::optional<CurveId> curve;                 // Kind::Curve
    std::uint32_t V1Settings::*v1Field = nullptr; // Kind::V1Setting

    bool operator==(const FieldDifference&) const = default;
};

// The 27 parameters that differ, in parameter order. The run log and the chosen preset never
// reach the controller, so they are not compared.
std::vector<FieldDifference> settingsDifferences(const EscSettings& a, const EscSettings& b);

// The curves whose points differ, as boost, brake, throttle. The sampled tables follow from the
// points and are not compared.
std::vector<FieldDifference> curveDifferences(const CurveSet& a, const CurveSet& b);

// Both of the above: the one rule for what differs between two current set-ups.
std::vector<FieldDifference> setUpDifferences(const ControllerSetUp& a, const ControllerSetUp& b);

// The V1 settings that differ, in screen order; the BEC voltage only when both sides have it.
std::vector<FieldDifference> v1SettingsDifferences(const V1Settings& a, const V1Settings& b);

// A curve's points up to the first (100,100): "(0,0) (30,45) (100,100)".
std::string curvePointsText(const CurveData& curve);

// "name: from -> to", the line the command line and the history print.
std::string differenceLine(const FieldDifference& difference);

} // namespace tunerhub

#pragma once

#include "core/model/CurveKind.h"
#include "core/model/EscSettings.h"

#include <string>
#include <vector>

namespace tunerhub {

enum class CurveAxis { Across, Up };

// One labelled grid line of an editor and what its label reads.
struct AxisLabel {
    int id;
    CurveAxis axis;
    double curveValue; // the line's value in curve units
    int pixel;         // the line's graph column (across) or row (up)
    std::string text;  // the value in the axis's own units
};

// Every labelled line of an editor, across then up. The throttle and brake axes read percent;
// the boost axes read degrees across (100 units = 64 degrees) and rpm up, from START RPM to END
// RPM of `settings`.
std::vector<AxisLabel> curveAxisLabels(CurveKind kind, const EscSettings& settings);

} // namespace tunerhub

#include "core/curves/CurveAxes.h"

#include "core/curves/CurveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tunerhub {
namespace {

// The grid picture's thick lines, read off the picture: every 55 pixels, columns 0 to 440, rows
// 22 to 242.
const std::set<int> kThickColumns{0, 55, 110, 165, 220, 275, 330, 385, 440};
const std::set<int> kThickRows{22, 77, 132, 187, 242};

struct LabelCase {
    const char* name;
    CurveKind kind;
    std::uint32_t startRpm;
    std::uint32_t endRpm;
    std::vector<std::string> across; // left to right
    std::vector<std::string> up;     // bottom to top
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveAxisLabels : public ::testing::TestWithParam<LabelCase> {};

// Each label stands on a thick line of the grid, the mapping gives that line the label's value,
// and a point placed on the line has it.
TEST_P(CurveAxisLabels, EachLabelledLineGivesItsValue) {
    const LabelCase& c = GetParam();
    EscSettings settings;
    settings.boostStartRpm = c.startRpm;
    settings.boostEndRpm = c.endRpm;
    const CurveGeometry geometry(c.kind);
    std::vector<std::string> across;
    std::vector<std::string> up;
    for (const AxisLabel& label : curveAxisLabels(c.kind, settings)) {
        const bool isAcross = label.axis == CurveAxis::Across;
        (isAcross ? across : up).push_back(label.text);
        EXPECT_TRUE(isAcross ? kThickColumns.count(label.pixel) : kThickRows.count(label.pixel))
            << label.text << " at " << label.pixel;
        const double value = isAcross ? geometry.curveXAt(label.pixel) : geometry.curveYAt(label.pixel);
        EXPECT_NEAR(value, label.curveValue, 1e-9) << label.text;
        if (label.curveValue != std::floor(label.curveValue))
            continue; // 12.5 lies between two whole curve values
        const int whole = static_cast<int>(label.curveValue);
        const CurvePoint onLine =
            isAcross ? geometry.fromGraph(label.pixel, 100) : geometry.fromGraph(100, label.pixel);
        EXPECT_EQ(isAcross ? onLine.x : onLine.y, whole) << label.text;
        const PixelPoint drawn = geometry.toGraph(isAcross ? CurvePoint{whole, 50} : CurvePoint{50, whole});
        EXPECT_EQ(isAcross ? drawn.x : drawn.y, label.pixel) << label.text;
    }
    EXPECT_EQ(across, c.across);
    EXPECT_EQ(up, c.up);
}

const std::vector<std::string> kPercentAcross{"12.5", "25", "37.5", "50", "62.5", "75", "87.5", "100"};
const std::vector<std::string> kPercentUp{"0", "25", "50", "75", "100"};
const std::vector<std::string> kDegrees{"0", "8", "16", "24", "32", "40", "48", "56", "64"};

INSTANTIATE_TEST_SUITE_P(
    Editors, CurveAxisLabels,
    ::testing::Values(
        LabelCase{"Throttle", CurveKind::Throttle, 28, 44, kPercentAcross, kPercentUp},
        LabelCase{"Brake", CurveKind::Brake, 28, 44, kPercentAcross, kPercentUp},
        // START 15000 and END 25000 rpm.
        LabelCase{"BoostDefaults",
                  CurveKind::Boost,
                  28,
                  44,
                  kDegrees,
                  {"15000", "17500", "20000", "22500", "25000"}},
        LabelCase{"BoostModifyPreset",
                  CurveKind::Boost,
                  28,
                  48,
                  kDegrees,
                  {"15000", "18000", "21000", "24000", "27000"}},
        LabelCase{
            "BoostLowestSpeeds", CurveKind::Boost, 0, 0, kDegrees, {"1000", "1500", "2000", "2500", "3000"}},
        // 35000 rpm for both: the axis runs to 1000 rpm above the start, as the page then sets END.
        LabelCase{"BoostEqualSpeeds",
                  CurveKind::Boost,
                  68,
                  64,
                  kDegrees,
                  {"35000", "35250", "35500", "35750", "36000"}},
        LabelCase{"BoostEndBelowStart",
                  CurveKind::Boost,
                  40,
                  30,
                  kDegrees,
                  {"21000", "21250", "21500", "21750", "22000"}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tunerhub

#include "core/curves/CurveGeometry.h"
#include "core/layout/CurveEditorLayouts.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

struct MappingCase {
    const char* name;
    CurveKind kind;
    int width;
    int height;
    CurvePoint curve;
    PixelPoint graph;
    PixelPoint mouse; // an editor pixel that maps back onto the curve point
};

void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveGeometryMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(CurveGeometryMapping, PlacesCurvePointsOnTheGrid) {
    const MappingCase& c = GetParam();
    const CurveGeometry geometry(c.kind, c.width, c.height);
    EXPECT_EQ(geometry.toGraph(c.curve), c.graph);
    EXPECT_EQ(geometry.fromMouse(c.mouse.x, c.mouse.y), c.curve);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveGeometryMapping,
    ::testing::Values(
        MappingCase{"ThrottleOrigin", CurveKind::Throttle, 453, 242, {0, 0}, {0, 240}, {186, 288}},
        MappingCase{"ThrottleTop", CurveKind::Throttle, 453, 242, {100, 100}, {453, -2}, {639, 46}},
        // 226.5 pixels across rounds up.
        MappingCase{"ThrottleMiddle", CurveKind::Brake, 453, 242, {50, 50}, {227, 119}, {412, 167}},
        MappingCase{"ThrottleExactGrid", CurveKind::Throttle, 400, 240, {25, 75}, {100, 60}, {286, 108}},
        // x = 100 and y = 100 fall on the outermost thick grid lines, 440 from the left and 22 from the top.
        MappingCase{"BoostFullScale", CurveKind::Boost, 453, 242, {100, 100}, {440, 22}, {626, 68}},
        MappingCase{"BoostOrigin", CurveKind::Boost, 453, 242, {0, 0}, {0, 242}, {186, 288}},
        MappingCase{"BoostMiddle", CurveKind::Boost, 453, 240, {50, 50}, {220, 131}, {406, 179}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

TEST(CurveGeometry, EveryCurvePointSurvivesTheRoundTripThroughTheMouse) {
    // With the graph 240 pixels high the mouse mapping and the drawing agree, for every editor.
    for (const CurveKind kind : {CurveKind::Throttle, CurveKind::Boost}) {
        const CurveGeometry geometry(kind, 453, 240);
        for (int x = 0; x <= 100; ++x) {
            for (int y = 0; y <= 100; ++y) {
                const PixelPoint graph = geometry.toGraph({x, y});
                const CurvePoint back = geometry.fromMouse(graph.x + curveEditorLayout(kind).graphLeft,
                                                           graph.y + curveEditorLayout(kind).graphTop);
                ASSERT_EQ(back, (CurvePoint{x, y})) << static_cast<int>(kind) << " " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace tunerhub

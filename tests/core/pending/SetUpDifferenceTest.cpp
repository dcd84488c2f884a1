/*
 * Tests the lists of differences between two set-ups. settingsDifferences and
 * v1SettingsDifferences compare settings, curveDifferences compares curves, and differenceLine
 * writes one difference as "name: from -> to". A FieldDifference carries the member pointer or
 * curve id, the caption, and both sides as option texts.
 */
#include "core/pending/SetUpDifference.h"

#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "support/CurveFixtures.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

TEST(SetUpDifference, ASettingIsShownByCaptionWithTheOptionTextsOfBothSides) {
    EscSettings a = factoryDefaults();
    EscSettings b = a;
    b.runningMode = 1;
    b.cutoffVoltage = 0;
    const std::vector<FieldDifference> differences = settingsDifferences(a, b);
    ASSERT_EQ(differences.size(), 2u);
    // Differences come in field order, and the option texts keep the "(*)" default marker.
    EXPECT_EQ(differenceLine(differences[0]), "runningMode: Forward/Brake(*) -> Forward/Brake/Reverse");
    EXPECT_EQ(differences[0].caption, "RUN MODE");
    EXPECT_EQ(differences[0].field, &EscSettings::runningMode);
    EXPECT_EQ(differenceLine(differences[1]), "cutoffVoltage: Auto(*) -> Disable");
}

TEST(SetUpDifference, AValueBeyondTheOptionsIsShownAsANumber) {
    EscSettings a = factoryDefaults();
    EscSettings b = a;
    b.reverseSpeed = 9;
    const std::vector<FieldDifference> differences = settingsDifferences(a, b);
    ASSERT_EQ(differences.size(), 1u);
    // reverseSpeed has no option 9, so the raw number is written with a note instead of an option
    // text.
    EXPECT_EQ(differences[0].to, "9 (not an option)");
}

TEST(SetUpDifference, CurvesAreComparedWholeAndShownAsPointLists) {
    CurveSet a;
    a.boost = shapedCurve({{0, 0}, {100, 100}});
    a.brake = a.boost;
    a.throttle = a.boost;
    CurveSet b = a;
    b.throttle = shapedCurve({{0, 0}, {30, 45}, {100, 100}});
    const std::vector<FieldDifference> differences = curveDifferences(a, b);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differenceLine(differences[0]),
              "throttleCurvePoints: (0,0) (100,100) -> (0,0) (30,45) (100,100)");
    EXPECT_EQ(differences[0].curve, CurveId::Throttle);

    // The same points sampled into another table (or carried without one) are the same curve, and
    // nothing after the last point counts.
    CurveSet c = a;
    // Flipping one bit of a sampled table entry and moving a point past the two in use both leave
    // the curve equal: only the points up to the last one are compared.
    c.brake.table[10] ^= 1;
    c.boost.pointX[5] = 7;
    EXPECT_TRUE(curveDifferences(a, c).empty());
}

TEST(SetUpDifference, TheRunLogAndThePresetChoiceAreNeverDifferences) {
    EscSettings a = factoryDefaults();
    EscSettings b = a;
    b.minBatteryVoltage = 70;
    b.maxMotorRpm = 40;
    b.profile = 3;
    b.appliedProfile = 3;
    // The run log and the preset choice differ here, yet no difference is reported.
    EXPECT_TRUE(settingsDifferences(a, b).empty());
}

TEST(SetUpDifference, TheBecVoltageCountsOnlyWhenBothSidesHaveIt) {
    V1Settings a = v1Defaults();
    a.v1Subtype = kV1SubtypeWithBec;
    V1Settings b = a;
    b.v1BecVoltage = a.v1BecVoltage + 1;
    b.v1MotorTiming = 4;
    std::vector<FieldDifference> differences = v1SettingsDifferences(a, b);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].v1Field, &V1Settings::v1MotorTiming);
    EXPECT_EQ(differences[0].to, "Very High");
    EXPECT_EQ(differences[1].v1Field, &V1Settings::v1BecVoltage);

    // With subtype 10 on one side instead of kV1SubtypeWithBec, the BEC voltage change is no
    // longer listed and only the motor timing change remains.
    b.v1Subtype = 10;
    differences = v1SettingsDifferences(a, b);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].v1Field, &V1Settings::v1MotorTiming);
}

} // namespace
} // namespace tunerhub

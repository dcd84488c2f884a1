/*
 * Checks the run log's CSV form. runLogCsvHeader gives the fixed column list, runLogCsvLine and
 * runLogCsv write entries, and parseRunLogCsv reads text back into a RunLogParse made of a
 * headerFound flag, entries and per-line warnings. Damaged lines are built by replacing one field
 * of a known good line, and the tests check that only that line is skipped. Curve columns also get
 * a round trip of their own through curvePointsText and curveFromPointsText.
 */
#include "core/files/RunLogCsv.h"

#include "core/model/SettingsModel.h"
#include "core/pending/SetUpDifference.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/RunLogFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tunerhub {
namespace {

// The columns as the README documents them: a spreadsheet, a script or an older copy of the
// program finds them by these names.
const std::string kHeader =
    "date,controller,version,car,minBatteryVoltage_V,maxEscTemperature_C,maxMotorTemperature_C,maxMotorRpm,"
    "runningMode,reverseSpeed,cutoffVoltage,escOverheatProtection,motorOverheatProtection,"
    "throttleSwitchPoint,punchRate1,punchRate2,throttleCurve,dragBrake,brakeStrength,initialBrake,"
    "brakeSwitchPoint,brakeRate1,brakeRate2,brakeCurve,boostTiming,boostStartRpm,boostEndRpm,boostSlope,"
    "stabilityAssist,turboTiming,turboActivation,turboDelay,turboStartRpm,turboSlopeOn,turboSlopeOff,"
    "throttleCurvePoints,brakeCurvePoints,boostCurvePoints";

// Splits on every comma and ignores quotes, so the fields are whole only up to the quoted curve
// lists.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// A good line with one field replaced; fields are counted as the header names them.
std::string withField(const std::string& column, const std::string& text) {
    // When column is not in the header, at equals names.size() and the line comes back with no
    // field replaced.
    const std::vector<std::string> names = fieldsOf(kHeader);
    const std::size_t at =
        static_cast<std::size_t>(std::find(names.begin(), names.end(), column) - names.begin());
    // The curve lists come last: their commas inside quotes do not move the fields before them.
    const std::vector<std::string> good = fieldsOf(runLogCsvLine(runEntry(1, {74, 62, 71, 38})));
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The good line is split inside its quoted curve lists, so from the first curve column on
        // its pieces are not whole fields; a plain two-point list is written there instead.
        std::string field = names[i].ends_with("CurvePoints") ? "\"(0,0) (100,100)\"" : good[i];
        // The replacement goes in exactly as given, so a case that needs quotes writes them
        // itself.
        line += (i == 0 ? "" : ",") + (i == at ? text : field);
    }
    return line;
}

TEST(RunLogCsv, TheHeaderNamesTheDocumentedColumns) {
    EXPECT_EQ(runLogCsvHeader(), kHeader);
}

TEST(RunLogCsv, ALineCarriesTheFiguresInTheirUnitsAndTheSetUpAsOptionPositions) {
    // Figures are kept as tenths of a volt and thousands of rpm, so 74 is written 7.4 and 38 is
    // written 38000.
    RunLogEntry entry = runEntry(3, {74, 62, 71, 38}, 12);
    entry.setUp.curves.throttle = shapedCurve({{0, 0}, {30, 45}, {100, 100}});
    const std::string line = runLogCsvLine(entry);
    // The two adjacent commas after the version are the empty car name.
    EXPECT_TRUE(line.starts_with("2024-05-01 14:03:00,current,V3.18_231021,,7.4,62,71,38000,0,")) << line;
    EXPECT_NE(line.find(",12,"), std::string::npos) << "boost timing 12 degrees: option 12";
    // Only the throttle curve was reshaped; the brake and boost lists stay the straight two-point
    // line.
    EXPECT_TRUE(line.ends_with(",\"(0,0) (30,45) (100,100)\",\"(0,0) (100,100)\",\"(0,0) (100,100)\""))
        << line;
}

TEST(RunLogCsv, EntriesComeBackAsTheyWereWritten) {
    // The entries test quoting (a comma and quotes in a car name), spaces that must not be
    // trimmed, all-zero and all-255 figures, and a setting beyond its option list.
    std::vector<RunLogEntry> entries{runEntry(1, {0, 0, 0, 0}), runEntry(2, {255, 255, 255, 255}, 64),
                                     runEntry(3, {7, 1, 2, 3})};
    entries[0].car = "Buggy, \"blue\"";
    entries[1].setUp.curves.boost = bentCurve(3);
    entries[1].setUp.settings.turboSlopeOff = 200; // beyond its list, as a controller may report
    entries[2].car = " padded ";
    const RunLogParse parsed = parseRunLogCsv(runLogCsv(entries));
    EXPECT_TRUE(parsed.headerFound);
    EXPECT_TRUE(parsed.warnings.empty()) << parsed.warnings.front();
    // Comparing the whole vectors covers every field, so any column that fails the round trip
    // shows here.
    EXPECT_EQ(parsed.entries, entries);
}

TEST(RunLogCsv, ADamagedLineIsSkippedWithAWarningAndTheOthersRead) {
    struct Case {
        const char* name;
        std::string line;
        const char* warning;
    };
    // Worked limits: 25.6 V would be 256 tenths, one past a byte; 7.45 has no exact tenths; 38500
    // is not a whole number of thousands.
    const Case cases[] = {
        {"a field short", "2024-05-01 14:00:00,current", "has 2 fields, the header 38"},
        {"voltage with two decimals", withField("minBatteryVoltage_V", "7.45"), "minBatteryVoltage_V"},
        {"voltage not a number", withField("minBatteryVoltage_V", "low"), "\"low\" is not a voltage"},
        {"voltage beyond a byte", withField("minBatteryVoltage_V", "25.6"), "minBatteryVoltage_V"},
        {"temperature beyond a byte", withField("maxEscTemperature_C", "256"), "maxEscTemperature_C"},
        {"rpm not in thousands", withField("maxMotorRpm", "38500"), "thousands of rpm"},
        {"negative setting", withField("dragBrake", "-1"), "dragBrake"},
        {"curve without spaces", withField("boostCurvePoints", "\"(0,0)(100,100)\""), "boostCurvePoints"},
        {"curve of no points", withField("brakeCurvePoints", ""), "brakeCurvePoints"},
        {"no date", withField("date", ""), "date: is empty"},
        {"quote left open", withField("car", "\"Buggy"), "a quoted field does not end"},
        {"text after a quote", withField("car", "\"Bug\"gy"), "a quoted field does not end"},
    };
    const RunLogEntry before = runEntry(1, {74, 62, 71, 38});
    const RunLogEntry after = runEntry(2, {73, 64, 75, 39});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            kHeader + "\n" + runLogCsvLine(before) + "\n" + c.line + "\n" + runLogCsvLine(after) + "\n";
        const RunLogParse parsed = parseRunLogCsv(text);
        ASSERT_EQ(parsed.warnings.size(), 1u);
        EXPECT_TRUE(parsed.warnings[0].starts_with("line 3: ")) << parsed.warnings[0];
        EXPECT_NE(parsed.warnings[0].find(c.warning), std::string::npos) << parsed.warnings[0];
        EXPECT_EQ(parsed.entries, (std::vector<RunLogEntry>{before, after}));
    }
}

TEST(RunLogCsv, TheVoltageReadsAsASpreadsheetMaySaveIt) {
    // 7 reads as 70 tenths and 7.40 as 74, as a spreadsheet may drop or pad the decimals; 25.5
    // gives 255, the top of a byte.
    const std::pair<const char*, std::uint32_t> cases[] = {{"7.4", 74},   {"7", 70},  {"7.40", 74},
                                                           {"25.5", 255}, {"0.0", 0}, {"12.0", 120}};
    for (const auto& [text, tenths] : cases) {
        SCOPED_TRACE(text);
        const RunLogParse parsed = parseRunLogCsv(kHeader + "\n" + withField("minBatteryVoltage_V", text));
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].figures.minBatteryVoltage, tenths);
    }
}

TEST(RunLogCsv, ASpreadsheetsResavedFileReads) {
    // A byte-order mark, CRLF line ends, the columns in another order and one of the user's own.
    const RunLogEntry entry = runEntry(5, {81, 55, 66, 40}, 7);
    const std::string line = runLogCsvLine(entry);
    // The date column moves from first to last in both the header and the line, so fields must be
    // matched by header name, not position; the unknown notes column is ignored.
    std::string header = "notes," + kHeader.substr(kHeader.find(',') + 1) + ",date";
    std::string moved = "fast one," + line.substr(line.find(',') + 1) + "," + entry.date;
    // The blank CRLF line between the header and the data must be skipped without a warning.
    const RunLogParse parsed = parseRunLogCsv("\xEF\xBB\xBF" + header + "\r\n\r\n" + moved + "\r\n");
    EXPECT_TRUE(parsed.warnings.empty()) << parsed.warnings.front();
    EXPECT_EQ(parsed.entries, std::vector<RunLogEntry>{entry});
}

TEST(RunLogCsv, ATextWithoutTheHeaderIsNoHistory) {
    // The first line fails three ways: a header with columns missing, reported by the first name
    // absent; a data line with no header; and a quote that never closes.
    const std::pair<std::string, const char*> cases[] = {
        {"date,controller\n2024-05-01,current\n", "no column \"version\""},
        {runLogCsvLine(runEntry(1, {74, 62, 71, 38})) + "\n", "not the run log's header"},
        {"\"date\n", "not the run log's header"},
    };
    for (const auto& [text, warning] : cases) {
        SCOPED_TRACE(text);
        const RunLogParse parsed = parseRunLogCsv(text);
        EXPECT_FALSE(parsed.headerFound);
        EXPECT_TRUE(parsed.entries.empty());
        ASSERT_EQ(parsed.warnings.size(), 1u);
        EXPECT_TRUE(parsed.warnings[0].starts_with("line 1: ")) << parsed.warnings[0];
        EXPECT_NE(parsed.warnings[0].find(warning), std::string::npos) << parsed.warnings[0];
    }
    // Text that holds only blank lines gives neither a header nor a warning.
    const RunLogParse empty = parseRunLogCsv("\n\n");
    EXPECT_FALSE(empty.headerFound);
    EXPECT_TRUE(empty.warnings.empty()) << "nothing written yet is no damage";
}

TEST(RunLogCsv, ACurveListReadsBackToTheSameCurve) {
    // The third curve has two points with the same x, and they must survive the round trip.
    const CurveData curves[] = {shapedCurve({{0, 0}, {100, 100}}), bentCurve(9),
                                shapedCurve({{0, 0}, {50, 50}, {50, 80}, {100, 100}})};
    for (const CurveData& curve : curves) {
        const std::optional<CurveData> read = curveFromPointsText(curvePointsText(curve));
        ASSERT_TRUE(read.has_value()) << curvePointsText(curve);
        EXPECT_EQ(*read, curve);
    }
    // The rejected forms include a trailing space, a double space, a y of 256 beyond a byte,
    // commas between points, and a point after (100,100) with a smaller x.
    for (const char* bad : {"", "(0,0", "(0,0) ", "(0;0)", "(0,0)  (1,1)", "(0,256)", "x(0,0)", "(0,0),(1,1)",
                            "(0,0) (100,100) (5,5)"})
        EXPECT_FALSE(curveFromPointsText(bad).has_value()) << bad;
}

} // namespace
} // namespace tunerhub

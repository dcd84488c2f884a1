/*
 * Tests the lookup that turns what a racer types into an option of a field, along with the helpers
 * it uses. Each lookup case takes a field's option list, either through describe for an
 * EscSettings member or by name from v1Fields. It passes that list to lookUpOption and checks the
 * index, ambiguous and nearest parts of the result. Further tests pin down three helpers: how
 * optionNumber splits a leading number into value, decimals and unit; how optionRuns groups evenly
 * stepped options; and how nearestWords and editDistance rank close names. textsAt and runTexts
 * turn index results back into option texts, so the expectations read as the pages show them.
 */
#include "core/model/OptionLookup.h"
#include "support/MessageText.h"

#include "core/model/NearestWords.h"
#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

// Gives the option list of the descriptor that describe returns for an EscSettings member pointer.
const std::vector<std::string>& optionsOf(std::uint32_t EscSettings::*field) {
    return describe(field).options;
}

// Scans v1Fields and returns the options of the first descriptor whose name matches exactly.
const std::vector<std::string>& v1OptionsOf(const char* name) {
    for (const V1FieldDescriptor& field : v1Fields())
        if (std::string(name) == field.name)
            return field.options;
    // An unknown name throws instead of returning some list, so a misspelt field name in a test
    // fails loudly rather than checking the wrong field.
    throw std::logic_error(name);
}

// Maps indexes back to option texts in the order given, e.g. options {"5A", "5V", "10V"} with at
// {0, 1} give {"5A", "5V"}.
std::vector<std::string> textsAt(const std::vector<std::string>& options,
                                 const std::vector<std::uint32_t>& at) {
    std::vector<std::string> texts;
    // at() throws on an index past the list, so a bad index from lookUpOption fails the test
    // instead of reading out of bounds.
    for (const std::uint32_t i : at)
        texts.push_back(options.at(i));
    return texts;
}

// What racers type, and the option each names; the texts are the ones the pages show.
TEST(OptionLookup, NamesTheOptionWrittenAsTextPositionOrNumber) {
    // field picks the option list, written is the typed value, and named is the exact option text
    // the lookup must land on, marker included.
    struct Case {
        std::uint32_t EscSettings::*field;
        const char* written;
        const char* named;
    };
    const Case cases[] = {
        // Its text, in any case, with or without the marker, in an old spelling.
        {&EscSettings::runningMode, "forward/reverse", "Forward/Reverse"},
        {&EscSettings::runningMode, "Forward/Brake(*)", "Forward/Brake(*)"},
        {&EscSettings::runningMode, "FORWARD/BRAKE", "Forward/Brake(*)"},
        {&EscSettings::brakeCurve, "Liner", "Linear(*)"},
        {&EscSettings::escOverheatProtection, "105 degree celsius", "105 degree Celsius(*)"},
        // Its position.
        {&EscSettings::runningMode, "#2", "Forward/Reverse"},
        {&EscSettings::dragBrake, "#0", "0%"},
        // Its number, the unit left out or written in any case, spaces around it aside.
        {&EscSettings::dragBrake, "20", "20%"},
        {&EscSettings::dragBrake, "20%", "20%"},
        {&EscSettings::dragBrake, " 20 % ", "20%"},
        {&EscSettings::dragBrake, "10", "10%(*)"},
        {&EscSettings::boostStartRpm, "4000", "4000rpm"},
        {&EscSettings::boostStartRpm, "4000RPM", "4000rpm"},
        {&EscSettings::boostStartRpm, "4000 rpm", "4000rpm"},
        {&EscSettings::turboDelay, "0.2s", "0.2S"},
        {&EscSettings::turboDelay, "0.20", "0.2S"},
        {&EscSettings::turboDelay, "1", "1.0S"},
        {&EscSettings::cutoffVoltage, "3v", "3.0v"},
        {&EscSettings::cutoffVoltage, "7.4", "7.4v"},
        {&EscSettings::brakeStrength, "12.5", "12.5%"},
        {&EscSettings::escOverheatProtection, "125", "125 degree Celsius"},
        {&EscSettings::boostTiming, "20deg", "20deg"},
        // A unit that stands for the part before the '/'.
        {&EscSettings::turboSlopeOn, "15deg", "15deg/0.1S(*)"},
        {&EscSettings::turboSlopeOn, "15", "15deg/0.1S(*)"},
        // In a list of bare numbers the number is the text: "20" is the 20th entry, not #20.
        {&EscSettings::punchRate1, "20", "20"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& options = optionsOf(c.field);
        const OptionLookup found = lookUpOption(options, c.written);
        // ASSERT stops the whole test on a miss, which also keeps the dereference of the index on
        // the next line from running on an empty optional.
        ASSERT_TRUE(found.index.has_value()) << describe(c.field).name << "=" << c.written;
        // The text at the found index is compared rather than the index itself, so the cases do
        // not depend on positions; dragBrake "10" must reach "10%(*)", the entry carrying the
        // default marker.
        EXPECT_EQ(options[*found.index], c.named) << describe(c.field).name << "=" << c.written;
    }
    // The first-generation table follows the same rule as turboSlopeOn: "3.2V" names "3.2V/Cell"
    // because the unit written stands for the part before the '/'.
    const OptionLookup v1 = lookUpOption(v1OptionsOf("v1CutoffVoltage"), "3.2V");
    ASSERT_TRUE(v1.index);
    EXPECT_EQ(v1OptionsOf("v1CutoffVoltage")[*v1.index], "3.2V/Cell");
}

// A value that names nothing is refused, with the options meant most likely beside it.
TEST(OptionLookup, RefusesWhatNamesNoOptionAndSaysWhatIsNear) {
    // nearest holds the option texts expected beside a refusal, in order; an empty list means
    // nothing is offered.
    struct Case {
        std::uint32_t EscSettings::*field;
        const char* written;
        std::vector<std::string> nearest;
    };
    const Case cases[] = {
        // Numbers between two options, beyond the last, or in another unit.
        {&EscSettings::dragBrake, "150", {"100%"}},
        {&EscSettings::dragBrake, "20.5", {"20%", "21%"}},
        {&EscSettings::dragBrake, "20rpm", {"20%"}},
        {&EscSettings::boostStartRpm, "4250", {"4000rpm", "4500rpm"}},
        {&EscSettings::boostStartRpm, "100", {"1000rpm"}},
        {&EscSettings::punchRate1, "0", {"1"}},
        {&EscSettings::turboDelay, "0.22s", {"0.2S", "0.25S"}},
        // A position beyond the list, or a number where the options have none.
        {&EscSettings::runningMode, "#3", {}},
        {&EscSettings::runningMode, "2", {}},
        // A text a letter or two off, and one that is nothing like any.
        {&EscSettings::runningMode, "forward/revers", {"Forward/Reverse", "Forward/Brake/Reverse"}},
        {&EscSettings::turboActivation, "full tj", {"Full TH(*)"}},
        {&EscSettings::runningMode, "Sideways", {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& options = optionsOf(c.field);
        const OptionLookup found = lookUpOption(options, c.written);
        // A refusal leaves index empty and ambiguous false; only a number several options share
        // sets ambiguous.
        EXPECT_FALSE(found.index) << describe(c.field).name << "=" << c.written;
        EXPECT_FALSE(found.ambiguous) << c.written;
        // Nearest options are compared as texts in the order lookUpOption gives them; e.g.
        // dragBrake "20.5" lies between "20%" and "21%", so both are offered, while "150" is past
        // the end and only "100%" is.
        EXPECT_EQ(textsAt(options, found.nearest), c.nearest) << describe(c.field).name << "=" << c.written;
    }
}

// A bare "5" matches both "5A" and "5V", so no index is chosen, ambiguous is set and both come
// back as nearest, while "10V" is left out.
TEST(OptionLookup, ANumberSeveralOptionsHaveNamesNone) {
    const std::vector<std::string> options{"5A", "5V", "10V"};
    // "5v" picks index 1 because the unit is compared without regard to case.
    const OptionLookup bare = lookUpOption(options, "5");
    EXPECT_FALSE(bare.index);
    EXPECT_TRUE(bare.ambiguous);
    EXPECT_EQ(textsAt(options, bare.nearest), (std::vector<std::string>{"5A", "5V"}));
    // The unit tells them apart.
    EXPECT_EQ(lookUpOption(options, "5v").index, 1u);
}

TEST(OptionLookup, ReadsTheNumberAnOptionStartsWith) {
    // value is empty when the text does not start with a number; decimals counts digits after the
    // point as written; unit is what follows, without the leading space or a trailing "(*)".
    struct Case {
        const char* text;
        std::optional<double> value;
        int decimals;
        const char* unit;
    };
    // For example, "12.5%" gives 12.5 with one decimal and unit "%". "5." gives 5 with no decimals
    // and leaves "." as the unit. "Auto(*)", "=Drag Brake(*)" and "" give no number.
    const Case cases[] = {
        {"12.5%", 12.5, 1, "%"},
        {"3deg/0.1S", 3, 0, "deg/0.1S"},
        {"105 degree Celsius(*)", 105, 0, "degree Celsius"},
        {"0.05S", 0.05, 2, "S"},
        {"15(*)", 15, 0, ""},
        {"3.0V/Cell(*)", 3.0, 1, "V/Cell"},
        {"Auto(*)", std::nullopt, 0, ""},
        {"=Drag Brake(*)", std::nullopt, 0, ""},
        {"5.", 5, 0, "."},
        {"", std::nullopt, 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<OptionNumber> number = optionNumber(c.text);
        // Presence is asserted first, so the dereferences below run only when both sides agree
        // there is a number.
        ASSERT_EQ(number.has_value(), c.value.has_value()) << c.text;
        if (!number)
            continue;
        // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so 0.05 read from text
        // compares equal to the literal.
        EXPECT_DOUBLE_EQ(number->value, *c.value) << c.text;
        EXPECT_EQ(number->decimals, c.decimals) << c.text;
        EXPECT_EQ(number->unit, c.unit) << c.text;
    }
}

// The runs, written as "first … last in steps of step", for the lists a refusal shows.
std::vector<std::string> runTexts(const std::vector<std::string>& options) {
    // A run of one option is written as its own text; a longer run is written as "first .. last /
    // step" with the step text optionRuns reports, e.g. dragBrake gives "0% .. 100% / 1%".
    std::vector<std::string> texts;
    for (const OptionRun& run : optionRuns(options))
        texts.push_back(run.first == run.last
                            ? options[run.first]
                            : options[run.first] + " .. " + options[run.last] + " / " + run.step);
    return texts;
}

TEST(OptionLookup, WritesEvenlySteppedOptionsAsRuns) {
    struct Case {
        std::uint32_t EscSettings::*field;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {&EscSettings::dragBrake, {"0% .. 100% / 1%"}},
        {&EscSettings::boostStartRpm, {"1000rpm .. 35000rpm / 500rpm"}},
        {&EscSettings::cutoffVoltage, {"Disable", "Auto(*)", "3.0v .. 11.1v / 0.1v"}},
        {&EscSettings::brakeStrength, {"0% .. 100% / 12.5%"}},
        // Where the step changes a new run starts.
        {&EscSettings::turboDelay, {"Instant", "0.05S .. 0.5S / 0.05S", "0.6S .. 1.0S / 0.1S"}},
        {&EscSettings::turboSlopeOn, {"3deg/0.1S .. 30deg/0.1S / 3deg/0.1S", "Instant"}},
        {&EscSettings::punchRate1, {"1 .. 30 / 1"}},
        // Three options are as short written out; so are options without numbers.
        {&EscSettings::escOverheatProtection,
         {"85 degree Celsius", "105 degree Celsius(*)", "125 degree Celsius", "Disable"}},
        {&EscSettings::runningMode, {"Forward/Brake(*)", "Forward/Brake/Reverse", "Forward/Reverse"}},
    };
    // The whole list of runs is compared for each field, so a split in the wrong place or a
    // dropped option fails.
    for (const Case& c : cases)
        EXPECT_EQ(runTexts(optionsOf(c.field)), c.runs) << describe(c.field).name;
    // A first option off the step stands on its own.
    EXPECT_EQ(runTexts(v1OptionsOf("v1ThrottleLimit")),
              (std::vector<std::string>{"0%(*)", "20% .. 90% / 10%"}));
    EXPECT_EQ(runTexts(v1OptionsOf("v1BrakePercent")),
              (std::vector<std::string>{"10% .. 80% / 10%", "100%"}));
}

// nearestWords returns indexes into names, best first, mapped back to names below. The cases cover
// an abbreviation, a case slip, a dropped letter, swapped letters and prefixes, while "frobnicate"
// and the short "xy" get nothing.
TEST(NearestWords, SuggestsSlipsAndAbbreviationsBestFirst) {
    const std::vector<std::string> names{"runningMode",  "reverseSpeed", "dragBrake",  "brakeStrength",
                                         "initialBrake", "brakeRate1",   "brakeRate2", "turboDelay"};
    struct Case {
        const char* written;
        std::vector<std::string> nearest;
    };
    const Case cases[] = {
        {"runMode", {"runningMode"}},
        {"dragbrake", {"dragBrake"}},
        {"dragBrak", {"dragBrake"}},
        {"turboDleay", {"turboDelay"}},
        {"brakeRate", {"brakeRate1", "brakeRate2"}},
        {"brake", {"dragBrake", "brakeRate1", "brakeRate2"}},
        {"frobnicate", {}},
        {"xy", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const std::size_t i : nearestWords(names, c.written))
            got.push_back(names[i]);
        EXPECT_EQ(got, c.nearest) << c.written;
    }
}

// Case is ignored ("Drag" and "drag" are 0 apart). Swapping two neighbouring letters counts as one
// edit ("ab" and "ba"). "kitten" to "sitting" is 3: two substitutions and one insertion.
TEST(NearestWords, CountsEditsIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t distance;
    };
    const Case cases[] = {
        {"", "", 0},     {"abc", "", 3},           {"", "abc", 3},        {"Drag", "drag", 0},
        {"ab", "ba", 1}, {"kitten", "sitting", 3}, {"delay", "dleay", 1}, {"abc", "abd", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
}

} // namespace
} // namespace tunerhub

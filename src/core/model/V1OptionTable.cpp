/*
 * Describes the eleven settings of a first-generation controller as a static table of option
 * lists, built on first use, and derives the default record from it. Each Row pairs a member
 * pointer with a name, caption, list id and OptionList, and descriptorsOf splits that list into
 * plain texts and shown messages. defaultIndex finds the marked entry, appliesTo drops the BEC
 * voltage on other subtypes, and v1Defaults walks the table to fill in a V1Settings.
 */
#include "core/model/V1OptionTable.h"

#include "core/model/OptionList.h"
#include "core/state/Translatable.h"

namespace tunerhub {

// Unlike the parameter table, this searches for the whole "(*)" marker. A list with no marked text
// defaults to 0.
std::uint32_t V1FieldDescriptor::defaultIndex() const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].find("(*)") != std::string::npos)
            return static_cast<std::uint32_t>(i);
    return 0;
}

bool V1FieldDescriptor::appliesTo(std::uint32_t subtype) const {
    // Every field except v1BecVoltage applies to any subtype; the BEC voltage applies only to
    // kV1SubtypeWithBec.
    return field != &V1Settings::v1BecVoltage || subtype == kV1SubtypeWithBec;
}

namespace {

// A translation writes the voltage per cell its own way ("每节 3.0V"): the window recognises the
// template the options are filled in from.
constexpr const char* kPerCell = TUNERHUB_TEXT("Options", "%1V/Cell");

// Fills the kPerCell template with the voltage text as its argument, and flags the option through
// markedAsDefault when it is the default.
Message perCell(const char* volts, bool isDefault = false) {
    Message option = Message("Options", kPerCell).arg(std::string(volts));
    return isDefault ? markedAsDefault(std::move(option)) : option;
}

// A setting as the table writes it: its options with the messages the window shows for them.
struct Row {
    std::uint32_t V1Settings::*field;
    const char* name;
    const char* label;
    // Copied into the descriptor unchanged; nothing else in this file uses it.
    int listId;
    OptionList options;
};

// Takes the rows by value and moves each row's texts and messages into a descriptor. The
// descriptor's member order differs from the Row's, with the field first and the name second in
// both, but the list id and options follow the label.
std::vector<V1FieldDescriptor> descriptorsOf(std::vector<Row> rows) {
    std::vector<V1FieldDescriptor> table;
    for (Row& row : rows)
        table.push_back({row.field, row.name, row.label, row.listId, std::move(row.options.texts),
                         std::move(row.options.messages)});
    return table;
}

} // namespace

std::span<const V1FieldDescriptor> v1Fields() {
    // The table is built once on the first call, and the returned span points into it. The cut-off
    // list has five per-cell entries, with 3.0 at index 2 as the default, followed by NOCut-Off at
    // index 5.
    static const std::vector<V1FieldDescriptor> table = descriptorsOf({
        {&V1Settings::v1RunningMode,
         "v1RunningMode",
         TUNERHUB_TEXT("V1Settings", "Running Mode"),
         1158,
         {TUNERHUB_TEXT("Options", "Forward w/o Reverse"),
          TUNERHUB_TEXT("Options", "Forward with pause then Reverse(*)"),
          TUNERHUB_TEXT("Options", "Forward/Reverse")}},
        {&V1Settings::v1MotorTiming,
         "v1MotorTiming",
         TUNERHUB_TEXT("V1Settings", "Motor Timing"),
         1201,
         {TUNERHUB_TEXT("Options", "Very Low"), TUNERHUB_TEXT("Options", "Low"),
          TUNERHUB_TEXT("Options", "Normal(*)"), TUNERHUB_TEXT("Options", "High"),
          TUNERHUB_TEXT("Options", "Very High")}},
        {&V1Settings::v1InitialAcceleration,
         "v1InitialAcceleration",
         TUNERHUB_TEXT("V1Settings", "Initial Acceleration"),
         1138,
         {TUNERHUB_TEXT("Options", "Very Soft"), TUNERHUB_TEXT("Options", "Soft"),
          TUNERHUB_TEXT("Options", "High(*)"), TUNERHUB_TEXT("Options", "Very High")}},
        {&V1Settings::v1MotorRotation,
         "v1MotorRotation",
         TUNERHUB_TEXT("V1Settings", "Motor Rotation"),
         1140,
         {TUNERHUB_TEXT("Options", "Normal(*)"), TUNERHUB_TEXT("Options", "Reverse")}},
        {&V1Settings::v1ReversePercent,
         "v1ReversePercent",
         TUNERHUB_TEXT("V1Settings", "Throttle Percent Reverse"),
         1159,
         {"20%", "30%", "40%", "50%", "60%(*)", "70%", "80%", "90%", "100%"}},
        {&V1Settings::v1ThrottleLimit,
         "v1ThrottleLimit",
         TUNERHUB_TEXT("V1Settings", "Throttle Limit"),
         1210,
         {"0%(*)", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"}},
        {&V1Settings::v1NeutralRange,
         "v1NeutralRange",
         TUNERHUB_TEXT("V1Settings", "Neutral range"),
         1141,
         {"2%", "3%", "4%(*)", "5%", "6%", "10%"}},
        {&V1Settings::v1BrakePercent,
         "v1BrakePercent",
         TUNERHUB_TEXT("V1Settings", "Percentage Braking"),
         1143,
         {"10%", "20%", "30%", "40%", "50%(*)", "60%", "70%", "80%", "100%"}},
        {&V1Settings::v1DragBrake,
         "v1DragBrake",
         TUNERHUB_TEXT("V1Settings", "Percentage Drag Brake"),
         1144,
         {"0%(*)", "4%", "8%", "12%", "15%", "20%", "25%", "30%"}},
        {&V1Settings::v1CutoffVoltage,
         "v1CutoffVoltage",
         TUNERHUB_TEXT("V1Settings", "Cut-off Voltage"),
         1145,
         {perCell("2.6"), perCell("2.8"), perCell("3.0", true), perCell("3.2"), perCell("3.4"),
          TUNERHUB_TEXT("Options", "NOCut-Off")}},
        {&V1Settings::v1BecVoltage,
         "v1BecVoltage",
         TUNERHUB_TEXT("V1Settings", "BEC"),
         1147,
         {"6.0V(*)", "8.4V"}},
    });
    return table;
}

V1Settings v1Defaults() {
    V1Settings settings;
    // Sets each table field to its default index: running mode 1, motor timing 2, reverse percent
    // 4, and so on. v1Subtype is not in the table, so it keeps its initial 10.
    for (const V1FieldDescriptor& field : v1Fields())
        settings.*(field.field) = field.defaultIndex();
    return settings;
}

} // namespace tunerhub

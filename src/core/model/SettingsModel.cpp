/*
 * Derives the factory record from the table's marked defaults, maps a stored value to its option
 * text or message with clamping, and formats the run-log values as plain text or as translatable
 * messages.
 */
#include "core/model/SettingsModel.h"

#include "core/state/Message.h"
#include "core/state/Translatable.h"

#include <cstdio>
#include <stdexcept>

namespace tunerhub {

EscSettings factoryDefaults() {
    EscSettings settings;
    // Run-log rows have no options, so defaultIndex gives them 0.
    for (const FieldDescriptor& descriptor : parameterOrder())
        settings.*(descriptor.field) = descriptor.defaultIndex();
    // profile and appliedProfile are not in parameterOrder, so they are set here directly.
    settings.profile = 0;
    settings.appliedProfile = 0;
    return settings;
}

bool isCurveType(std::uint32_t EscSettings::*field) {
    return field == &EscSettings::throttleCurve || field == &EscSettings::brakeCurve ||
           field == &EscSettings::boostSlope;
}

const std::string& optionText(const FieldDescriptor& field, std::uint32_t value) {
    if (field.options.empty())
        throw std::invalid_argument("run-log fields have no option texts");
    const std::size_t last = field.options.size() - 1;
    // A value past the end is clamped to the last option, so 9 on reverseSpeed's four options
    // gives "100%".
    return field.options[value > last ? last : value];
}

const Message& optionMessage(const FieldDescriptor& field, std::uint32_t value) {
    if (field.shownOptions.empty())
        throw std::invalid_argument("run-log fields have no option texts");
    const std::size_t last = field.shownOptions.size() - 1;
    // Clamps the same way as optionText, but over the shown messages.
    return field.shownOptions[value > last ? last : value];
}

std::string formatRunLog(std::uint32_t EscSettings::*field, std::uint32_t value) {
    return english(runLogMessage(field, value));
}

Message runLogMessage(std::uint32_t EscSettings::*field, std::uint32_t value) {
    char text[48];
    if (field == &EscSettings::minBatteryVoltage) {
        // The stored value is in tenths of a volt, so 74 becomes 7.4 and, with a width of 5,
        // prints as " 7.40V".
        const float volts = static_cast<float>(value) / 10.0f;
        std::snprintf(text, sizeof text, "%5.2fV", static_cast<double>(volts));
    } else if (field == &EscSettings::maxEscTemperature || field == &EscSettings::maxMotorTemperature) {
        // Temperatures use a translatable template and return here, before any plain text is
        // built.
        return TUNERHUB_MESSAGE("Options", "%1degree celsius").arg(value);
    } else if (field == &EscSettings::maxMotorRpm) {
        // The stored value is in thousands of rpm, so 42 prints as "42000rpm".
        std::snprintf(text, sizeof text, "%01drpm", static_cast<int>(value * 1000));
    } else {
        throw std::invalid_argument("not a run-log field");
    }
    return Message::plain(text);
}

} // namespace tunerhub

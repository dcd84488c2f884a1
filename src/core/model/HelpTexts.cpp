/*
 * Defines each help box text declared in HelpTexts.h as a TUNERHUB_TEXT entry under the "Help"
 * context, one constant per value box. Most constants hold a text of their own. The four run-log
 * boxes all point at one shared constant, so changing that text changes all four boxes.
 */
#include "core/model/HelpTexts.h"

#include "core/state/Translatable.h"

namespace tunerhub::help {

// The preset names in this text come to ten when the three Stock ratings are counted, which
// matches the stated limit of ten profiles. Renaming a preset's list text means editing this text
// too.
const char* const profile =
    TUNERHUB_TEXT("Help", "All in One. Up to ten profiles can be stored in the memory and imported or "
                          "exported easily. Factory pre-set profiles include Modify, Zero Timing, "
                          "Practice, Sport, Stock (10.5T, 13.5T and 17.5T), Buggy&SCT, Crawler and Drift.");

// Each option is written as “Option N:” with its list text in typographic quotes. The " \r\n"
// lines hold a single space and show as blank lines between the options.
const char* const runningMode = TUNERHUB_TEXT(
    "Help",
    "There are three options available for setting of the running mode;\r\n"
    "Option 1: “Forward/Brake” The car will only go forward and have brakes, but reverse is "
    "disabled. This mode is suitable for competition purposes.\r\n"
    " \r\n"
    "Option 2: “Forward/Brake/Reverse” This mode provides a reverse function, which is suitable for "
    "practice.\r\n"
    " \r\n"
    "Option 3: “Forward/Reverse” When moving from the forward zone to the backward zone, the ESC will "
    "engage reverse immediately. This mode is intended for rock crawling applications, where instant control "
    "is required.");

// The 80% power reduction is a fixed figure in the text and is not tied to the value of any other
// setting.
const char* const cutoffVoltage = TUNERHUB_TEXT(
    "Help",
    "This setting defines the low voltage cutoff for use with LiPo batteries, preventing over discharging. "
    "The "
    "ESC detects the battery’s voltage at any time; if the voltage is lower than the threshold, the output "
    "power will be reduced by 80% and the red LED flashes.\r\n"
    "Option 1: “Disable” – No voltage cutoff is used. Select for use with NiCD or NiMH battery types.");

// This text differs from motorOverheatProtection only in “ESC” and the yellow LED. Its four
// options are written on one line with a leading space.
const char* const escOverheatProtection = TUNERHUB_TEXT(
    "Help",
    "If this function is selected, the output power will be cut-off if the internal temperature of the ESC "
    "hits the set level for 5 seconds. When the protection activates, the yellow LED will flash.\r\n"
    " \r\n"
    " Options: 85°C, 105°C, 125°C, Disable");

// This text differs from escOverheatProtection only in “Motor” and the red LED, so the two share
// their option line word for word.
const char* const motorOverheatProtection = TUNERHUB_TEXT(
    "Help",
    "If this function is selected, the output power will be cut-off if the internal temperature of the Motor "
    "hits the set level for 5 seconds. When the protection activates, the red LED will flash.\r\n"
    " \r\n"
    " Options: 85°C, 105°C, 125°C, Disable");

// The range 1 – 30 in steps of 1 gives thirty options. This range uses an en dash, while the
// switch point texts use a plain hyphen.
const char* const punchRate1 = TUNERHUB_TEXT(
    "Help",
    "This is the level of punch used in the first stage of the punch range, before the switch point. 1 is "
    "the least punch, with 30 being the most.\r\n"
    " Options: 1 – 30, with steps of 1.");

// This is the stage after the point that throttleSwitchPoint describes, and it lists the same
// thirty options as punchRate1.
const char* const punchRate2 =
    TUNERHUB_TEXT("Help", "This is the level of punch used in the second stage of the punch range, "
                          "after the switch point. 1 is the least punch, with 30 being the most.\r\n"
                          " Options: 1 – 30, with steps of 1.");

// The range 1-99% in steps of 1% gives ninety-nine options, so neither 0% nor 100% is among them.
const char* const throttleSwitchPoint = TUNERHUB_TEXT(
    "Help",
    "This setting defines the point in the forward throttle position at which the punch rate changes.\r\n"
    " Options: 1-99%, in steps of 1%.");

// The “Custom” option describes a stepped curve. brakeCurve repeats this text with the backward
// throttle in place of the forward one.
const char* const throttleCurve = TUNERHUB_TEXT(
    "Help",
    "This setting is used to define the input throttle curve into the ESC.\r\n"
    " \r\n"
    " Option 1: “Linear” – This is where the forward throttle position of the transmitter directly relates "
    "to the forward throttle position into the ESC.\r\n"
    " \r\n"
    " Option 2: “Custom” – This allows for a multi-step setting to the forward throttle. This differs from "
    "exponential on the transmitter, in that the forward throttle input into the ESC can be defined in "
    "multiple increasing steps.");

// The first option, “=Drag Brake”, ties this value to dragBrake. The other four options are
// percentages, making five in all.
const char* const initialBrake = TUNERHUB_TEXT(
    "Help",
    "This setting refers to the level of braking applied in the initial portion of the backward throttle. "
    "The default value is equal to the drag brake force, so the brake comes in very smoothly.\r\n"
    " \r\n"
    " Options: “=Drag Brake”, 0%, 20%, 30%, 40%");

// The range 0-100% in steps of 1% gives 101 options.
const char* const dragBrake = TUNERHUB_TEXT(
    "Help",
    "This setting sets the amount of drag brake applied at neutral throttle to simulate a slight braking "
    "effect. The level can be set as a percentage of the overall backward throttle.\r\n"
    " \r\n"
    " Options: 0-100%, with steps of 1%");

// There are nine options, each 12.5% above the last, so eight steps of 12.5 reach 100%.
const char* const brakeStrength =
    TUNERHUB_TEXT("Help", "This setting defines the overall brake level as a percentage of the "
                          "backward throttle. A higher value will result in stronger brakes.\r\n"
                          " \r\n"
                          " Options: 0%, 12.5%, 25%, 37.5%, 50%, 62.5%, 75%, 87.5%, 100%");

// The range here is 1 – 20, where the punch rates use 1 – 30. brakeRate2 gives the same range for
// the stage after brakeSwitchPoint.
const char* const brakeRate1 = TUNERHUB_TEXT(
    "Help",
    "This is the level of brake rate used in the first stage of the range, before the switch point. 1 is "
    "the least braking rate, with 20 being the most.\r\n"
    " \r\n"
    " Options: 1 – 20, with steps of 1.");

// This text differs from brakeRate1 only in "second" and "after".
const char* const brakeRate2 = TUNERHUB_TEXT(
    "Help",
    "This is the level of brake rate used in the second stage of the range, after the switch point. 1 is "
    "the least braking rate, with 20 being the most.\r\n"
    " \r\n"
    " Options: 1 – 20, with steps of 1.");

// This is the backward-throttle counterpart of throttleSwitchPoint, with a blank line before its
// options.
const char* const brakeSwitchPoint = TUNERHUB_TEXT(
    "Help",
    "This setting defines the point in the backward throttle position at which the brake rate changes.\r\n"
    " \r\n"
    " Options: 1-99%, in steps of 1%.");

// This is the backward counterpart of throttleCurve and uses the same two option texts, “Linear”
// and “Custom”.
const char* const brakeCurve =
    TUNERHUB_TEXT("Help", "This setting is used to define the input brake curve into the ESC.\r\n"
                          " \r\n"
                          " Option 1: “Linear” – This is where the backward position of the transmitter "
                          "directly relates to the backward throttle position into the ESC.\r\n"
                          " \r\n"
                          " Option 2: “Custom” – This allows for a multi-step setting to the throttle. "
                          "This differs from exponential on the transmitter, in that the backward "
                          "throttle input into the ESC can be defined in multiple increasing steps.");

// The range 0-64 degrees in steps of 1 gives 65 options, the same range turboTiming states.
const char* const boostTiming = TUNERHUB_TEXT(
    "Help", "This setting sets the total amount of boost timing added across the boost RPM range.\r\n"
            " Options: 0-64 degrees, with steps of 1");

// The range 1,000 to 35,000rpm in 500rpm steps gives 69 options. The thousands are written with
// commas.
const char* const boostStartRpm =
    TUNERHUB_TEXT("Help", "This setting defines the RPM at which the boost timing is started to be added.\r\n"
                          " Options: 1,000rpm – 35,000rpm, with steps of 500rpm.");

// The range 3,000 to 60,000rpm in 500rpm steps gives 115 options, and its lowest value is above
// boostStartRpm's lowest.
const char* const boostEndRpm = TUNERHUB_TEXT(
    "Help", "This setting defines the RPM at which the full level of boost timing is applied.\r\n"
            " Options: 3,000rpm – 60,000rpm, with steps of 500rpm.");

// The example starts from boostTiming's maximum: at 50% throttle, 0.5 × 64 gives the 32 degrees
// quoted.
const char* const stabilityAssist = TUNERHUB_TEXT(
    "Help",
    "This setting is a limit for the boost timing addition, in relation to the throttle position, which can "
    "aid car stability whilst on throttle. If set to “Yes”, the ESC will monitor the throttle position and "
    "Motor RPM, and limit the maximum amount of available boost timing.\r\n"
    " For example, if the boost timing is set to 64 degrees and the boost END RPM has been reached, but the "
    "throttle position is only 50%, then only 32 degrees (50% of 64 degrees) of boost will be applied.");

// This text names BOOST TIMING, START RPM and END RPM in capitals as the captions of the other
// boost settings. Renaming those captions means editing this text.
const char* const boostSlope = TUNERHUB_TEXT(
    "Help",
    "This setting controls how the boost timing is applied within the RPM range. There are two options for "
    "this setting.\r\n"
    " \r\n"
    " Option 1: “Linear” – This applies the boost in a linear manner within the RPM Range. The ESC "
    "calculates the rate of addition of boost from BOOST TIMING, START RPM and END RPM.\r\n"
    " \r\n"
    " Option 2: “Custom” – This allows for a non-linear addition of Boost timing within the RPM range. The "
    "boost can be applied in multiple increasing steps throughout the range.");

// This uses the same 0-64 degree range as boostTiming.
const char* const turboTiming =
    TUNERHUB_TEXT("Help", "This setting sets the total amount of turbo timing that can be applied.\r\n"
                          " Options: 0-64 degrees, with steps of 1");

// There are three options, and “Full TH+RPM” requires the conditions of both of the other two. The
// text names TURBO DELAY and START RPM, which are the captions of turboDelay and turboStartRpm.
const char* const turboActivation = TUNERHUB_TEXT(
    "Help", "This defines the activation method for the addition of the turbo timing.\r\n"
            " \r\n"
            " Option 1: “Full TH” – Turbo timing is activated only after 100% throttle has been applied, and "
            "the TURBO DELAY has elapsed.\r\n"
            " \r\n"
            " Option 2: “RPM” – Turbo timing is activated only after the turbo START RPM is "
            "reached.\r\n"
            " \r\n"
            " Option 3: “Full TH+RPM” – This is a combination of option 1 and option 2, where the turbo "
            "timing will only activate if both the full throttle and RPM conditions are met.");

// There are sixteen options: “Instant”, then steps of 0.05s up to 0.5s, then steps of 0.1s up to
// 1.0s. The note refers to turboActivation's “RPM” option.
const char* const turboDelay = TUNERHUB_TEXT(
    "Help",
    "This setting is used to set the delay after achieving full throttle that the Turbo timing is "
    "applied.\r\n"
    " \r\n"
    " Options: “Instant”, 0.05s, 0.1s, 0.15s, 0.2s, 0.25s, 0.3s, 0.35s, 0.4s, 0.45s, 0.5s, 0.6s, 0.7s, 0.8s, "
    "0.9s, 1.0s\r\n"
    " \r\n"
    " Note: If ACTIVATION METHOD is set to “RPM”, this setting will have no effect on the turbo activation.");

// The range 8,000 to 50,000rpm in 1,000rpm steps gives 43 options, and a line break splits the
// option line in two. The note refers to turboActivation's “Full TH” option.
const char* const turboStartRpm = TUNERHUB_TEXT(
    "Help", "This setting is used to define the RPM value at which turbo is activated.\r\n"
            " \r\n"
            " Options: 8,000rpm – 50,000rpm, \r\n"
            " with steps of 1,000rpm.\r\n"
            " \r\n"
            " Note: If ACTIVATION METHOD is set to “Full TH”, this setting will have no effect on the turbo "
            "activation.");

// There are ten numbered rates from 3 to 30 in steps of 3, then “Instant”, making eleven options
// in all.
const char* const turboSlopeOn = TUNERHUB_TEXT(
    "Help",
    "This setting relates to the rate of engagement when the activation conditions are met. The rate is "
    "defined in degrees added per 0.1s. A higher value means faster addition of Turbo timing.\r\n"
    " \r\n"
    " Options: 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, “Instant”");

// There are six options: 6 to 30 in steps of 6, then “Instant”. Each step here is twice the size
// of a step in turboSlopeOn.
const char* const turboSlopeOff = TUNERHUB_TEXT(
    "Help",
    "This setting relates to the disengagement of the turbo timing, which can help to avoid a large braking "
    "effect when coming off the throttle with high turbo levels. The rate of disengagement is defined as "
    "degrees per 0.1s, with a higher value meaning a faster disengagement.\r\n"
    " \r\n"
    " Options: 6, 12, 18, 24, 30, “Instant”");

namespace {
// The four run-log boxes share one text. The program reads the log itself: no programme box needed.
constexpr const char* kRunLog = TUNERHUB_TEXT(
    "Help",
    "After a run, switch the ESC off: it keeps the run's lowest battery voltage, highest ESC and motor "
    "temperatures and highest motor RPM. The program reads them with the settings and shows them here; they "
    "cannot be changed.\r\n"
    " The values are replaced (or cleared) when the ESC is next switched on and off.");
} // namespace

// All four pointers hold the address of the one kRunLog text, so giving these boxes different
// texts needs new constants.
const char* const minBatteryVoltage = kRunLog;
const char* const maxEscTemperature = kRunLog;
const char* const maxMotorTemperature = kRunLog;
const char* const maxMotorRpm = kRunLog;

// The reverse speed has no text of its own on the controller's sheet; this one has the others' form.
const char* const reverseSpeed = TUNERHUB_TEXT(
    "Help", "This setting limits the motor speed in reverse, as a percentage of full reverse speed.\r\n"
            " \r\n"
            " Options: 25%, 50%, 75%, 100%");

} // namespace tunerhub::help

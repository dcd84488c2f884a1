/*
 * Shared helpers for the command-line commands: output and failure reporting, saving settings by
 * file kind, preset lookup, and device setup for real or simulated adaptors. It also takes
 * snapshots of what a controller holds and words their differences. A command builds Devices,
 * requires an adaptor, connects a session, and takes a Snapshot. It then compares snapshots with
 * differencesOf and prints changeLine or verifyLine for each difference.
 */
#include "CliCommon.h"

#include "AdaptorPresence.h"
#include "SettingsText.h"
#include "core/engine/ResultMessage.h"
#include "core/files/SettingsFileKind.h"
#include "core/files/SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/V1OptionTable.h"

#include <chrono>
#include <cstdio>

namespace tunerhub {

void say(const CliOptions& options, const std::string& text) {
    if (!options.quiet)
        std::printf("%s\n", text.c_str());
}

int fail(int code, const std::string& text) {
    // Failures go to standard error and are printed even under --quiet, which only silences say.
    std::fprintf(stderr, "tunerhub-cli: %s\n", text.c_str());
    return code;
}

int fail(int code, const Message& message) {
    return fail(code, english(message));
}

SettingsFileContents contentsOf(const AppState& state) {
    SettingsFileContents contents;
    contents.settings = state.settings;
    contents.boost = state.boostCurve.data();
    contents.brake = state.brakeCurve.data();
    contents.throttle = state.throttleCurve.data();
    return contents;
}

FileWriteResult saveSettings(const std::string& path, const SettingsFileContents& contents) {
    // Any name not recognised as JSON is written in the .DATA format.
    if (settingsFileKindOf(path) == SettingsFileKind::Json)
        return writeSettingsJson(path, contents);
    return writeSettingsFile(path, contents.settings, contents.boost, contents.brake, contents.throttle);
}

std::optional<std::uint32_t> findPreset(const std::string& name) {
    const FieldDescriptor& profiles = profileDescriptor();
    // A match at or beyond kProfileCount among the descriptor's options is rejected, so only
    // preset entries count.
    if (const auto index = findOption(profiles.options, name); index && *index < kProfileCount)
        return index;
    return std::nullopt;
}

int unknownPreset(const std::string& name) {
    const std::vector<std::string>& names = profileDescriptor().options;
    std::vector<std::string> nearest;
    // The suggestions are the indices lookUpOption reports as nearest, turned back into names.
    for (const std::uint32_t i : lookUpOption(names, name).nearest)
        nearest.push_back(names[i]);
    return fail(Usage,
                "no preset is called \"" + name + "\"" +
                    (nearest.empty() ? std::string() : " (did you mean " + alternatives(nearest) + "?)") +
                    "; presets: " + compactOptions(names));
}

Devices::Devices(const CliOptions& options) {
    if (options.demo) {
        // The simulator's clock counts milliseconds since this Devices was built, because start is
        // captured once when the lambda is created.
        m_bus = std::make_unique<SimulatedBus>([start = std::chrono::steady_clock::now()] {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count());
        });
        attachDemoKind(m_bus->adaptor(), *options.demo);
        // With --misstore the simulated controller stores something other than it acknowledges,
        // which makes the read-back check fail.
        m_bus->adaptor().faults().misstoreSettings = options.misstore;
        m_library.addTransport(*m_bus);
        // The bus is plugged last, once its adaptor is configured and added to the library.
        m_bus->plug();
    } else {
        m_system = std::make_unique<HidapiTransport>();
        m_library.addTransport(*m_system);
    }
}

int requireAdaptor(Devices& devices, CliHost& host, const CliOptions& options) {
    return adaptorPluggedIn(devices.library(), host, options.adaptor, options.waitMs)
               ? Done
               : fail(NoAdaptor, noAdaptorText(options.adaptor));
}

int connectFailure(ConnectResult result, const std::string& holder) {
    // Ready maps to Done without printing, so callers may pass any result.
    return result == ConnectResult::Ready ? Done
                                          : fail(connectExitCode(result), connectProblem(result, holder));
}

// No result means the operation timed out; a message from the core takes priority over the generic
// text for its reason.
std::string failureText(const std::optional<OperationResult>& result) {
    if (!result)
        return "the controller did not finish in time";
    if (!result->message.empty())
        return english(result->message);
    switch (result->reason) {
    case FailureReason::Unplugged:
        return "the adaptor was unplugged";
    case FailureReason::ControllerGone:
        return "the controller stopped answering";
    case FailureReason::NotConnected:
        return "no controller answers";
    case FailureReason::Declined:
        return "no copy of the controller's set-up could be kept, so nothing was sent (--yes sends anyway)";
    default:
        return std::string("the controller did not take it (") + failureReasonName(result->reason) + ")";
    }
}

Snapshot snapshotOf(const AppState& state) {
    // The generation comes from the connected device kind; the contents and the v1 settings are
    // both copied whatever the generation.
    return {state.connection.deviceKind == DeviceKind::V1, contentsOf(state), state.v1};
}

namespace {

ControllerSetUp setUpOf(const SettingsFileContents& contents) {
    return {contents.settings, {contents.boost, contents.brake, contents.throttle}};
}

// One side of a difference: a setting's position and text, or a curve's points.
std::string sideText(const FieldDifference& difference, const Snapshot& side, const std::string& text) {
    std::uint32_t value = 0;
    switch (difference.kind) {
    case FieldDifference::Kind::Curve:
        return text;
    case FieldDifference::Kind::Setting:
        // A setting is shown as its raw number followed by its option text in quotes, for example
        // 2 "Forward/Reverse"; a curve shows only its text.
        value = side.contents.settings.*(difference.field);
        break;
    case FieldDifference::Kind::V1Setting:
        value = side.v1Settings.*(difference.v1Field);
        break;
    }
    return std::to_string(value) + " \"" + text + "\"";
}

} // namespace

std::vector<FieldDifference> differencesOf(const Snapshot& a, const Snapshot& b) {
    // Only the first snapshot's generation chooses which comparison runs.
    return a.v1 ? v1SettingsDifferences(a.v1Settings, b.v1Settings)
                : setUpDifferences(setUpOf(a.contents), setUpOf(b.contents));
}

std::string changeLine(const FieldDifference& difference, const Snapshot& a, const Snapshot& b) {
    return difference.name + ": " + sideText(difference, a, difference.from) + " -> " +
           sideText(difference, b, difference.to);
}

std::string verifyLine(const FieldDifference& difference, const Snapshot& sent, const Snapshot& read) {
    return difference.name + ": sent " + sideText(difference, sent, difference.from) + ", read back " +
           sideText(difference, read, difference.to);
}

} // namespace tunerhub

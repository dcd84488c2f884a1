#include "CliCommon.h"

#include "SettingsText.h"
#include "V1Text.h"
#include "core/engine/ResultMessage.h"
#include "core/files/JsonText.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"

#include <chrono>
#include <cstdio>

namespace tunerhub {

void say(const CliOptions& options, const std::string& text) {
    if (!options.quiet)
        std::printf("%s\n", text.c_str());
}

int fail(int code, const std::string& text) {
    std::fprintf(stderr, "tunerhub-cli: %s\n", text.c_str());
    return code;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

SettingsFileContents contentsOf(const AppState& state) {
    SettingsFileContents contents;
    contents.settings = state.settings;
    contents.boost = state.boostCurve.data();
    contents.brake = state.brakeCurve.data();
    contents.throttle = state.throttleCurve.data();
    return contents;
}

namespace {

// Only a first-generation controller's settings text names its controller.
bool namesItsController(const std::string& path) {
    const TextReadResult read = readSettingsText(path);
    if (!read.ok())
        return false;
    const JsonParseResult parsed = parseJson(read.text);
    return parsed.ok() && jsonMember(*parsed.value, "controller") != nullptr;
}

} // namespace

LoadedFile loadSettings(const std::string& path) {
    if (endsWith(path, ".json") && namesItsController(path)) {
        const V1SettingsJsonResult read = readV1SettingsJson(path);
        return {std::nullopt, read.settings, read.error};
    }
    if (endsWith(path, ".json")) {
        const SettingsJsonResult read = readSettingsJson(path);
        return {read.contents, std::nullopt, read.error};
    }
    SettingsFileResult read = readSettingsFile(path);
    return {read.contents, std::nullopt, read.ok() ? "" : "Import file error! (" + read.detail + ")"};
}

FileWriteResult saveSettings(const std::string& path, const SettingsFileContents& contents) {
    if (endsWith(path, ".json"))
        return writeSettingsJson(path, contents);
    return writeSettingsFile(path, contents.settings, contents.boost, contents.brake, contents.throttle);
}

std::optional<std::uint32_t> findPreset(const std::string& name) {
    const FieldDescriptor& profiles = profileDescriptor();
    if (const auto index = findOption(profiles, name); index && *index < kProfileCount)
        return index;
    return std::nullopt;
}

int unknownPreset(const std::string& name) {
    return fail(Usage, "no preset is called \"" + name + "\"; presets: " + optionList(profileDescriptor()));
}

Devices::Devices(const CliOptions& options) {
    if (options.demo) {
        m_bus = std::make_unique<SimulatedBus>([start = std::chrono::steady_clock::now()] {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count());
        });
        attachDemoKind(m_bus->adaptor(), *options.demo);
        m_bus->adaptor().faults().misstoreSettings = options.misstore;
        m_library.addTransport(*m_bus);
        m_bus->plug();
    } else {
        m_system = std::make_unique<HidapiTransport>();
        m_library.addTransport(*m_system);
    }
}

int connectFailure(ConnectResult result, const std::string& holder) {
    return result == ConnectResult::Ready ? Done
                                          : fail(connectExitCode(result), connectProblem(result, holder));
}

std::string failureText(const std::optional<OperationResult>& result) {
    if (!result)
        return "the controller did not finish in time";
    if (!result->message.empty())
        return result->message;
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
    return {state.connection.deviceKind == DeviceKind::V1, contentsOf(state), state.v1};
}

std::vector<std::string> differencesOf(const Snapshot& sent, const Snapshot& read) {
    return sent.v1 ? v1Differences(sent.v1Settings, read.v1Settings)
                   : differences(sent.contents, read.contents);
}

std::string changeText(const std::string& line) {
    const std::size_t sent = line.find("sent ");
    const std::size_t readBack = line.find(", read back ");
    return line.substr(0, line.find(':')) + ": " + line.substr(sent + 5, readBack - sent - 5) + " -> " +
           line.substr(readBack + 12);
}

} // namespace tunerhub

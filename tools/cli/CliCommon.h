#pragma once

#include "CliExit.h"
#include "CliSession.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/hidapi/HidapiTransport.h"
#include "core/files/FileAccess.h"
#include "core/files/SettingsFile.h"
#include "core/model/V1Settings.h"
#include "core/pending/SetUpDifference.h"
#include "core/sim/DemoKind.h"
#include "core/sim/SimulatedBus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// The options every command takes.
struct CliOptions {
    std::string adaptor;
    std::optional<DemoKind> demo;
    bool misstore = false; // the simulated controller stores something else than it acknowledges
    int timeoutMs = 10000;
    int waitMs = 0; // for an adaptor to be plugged in; none: without one, fail at once
    bool quiet = false;
    bool yes = false;
    bool force = false; // replace existing files without asking
    bool noBackup = false;
};

// A line on standard output, unless --quiet.
void say(const CliOptions& options, const std::string& text);
// "tunerhub-cli: TEXT" on standard error; returns `code`.
int fail(int code, const std::string& text);
// The same for a message of the core, in English.
int fail(int code, const Message& message);

SettingsFileContents contentsOf(const AppState& state);

// Writes a .DATA file or, for a name ending in .json in any case, its readable copy.
FileWriteResult saveSettings(const std::string& path, const SettingsFileContents& contents);

// The preset NAME names (its text in any case, or #N); nothing when none does.
std::optional<std::uint32_t> findPreset(const std::string& name);
// "no preset is called ...; presets: ..." as a usage failure.
int unknownPreset(const std::string& name);

// The devices the program talks to: the system's adaptors, or the simulator.
class Devices {
public:
    explicit Devices(const CliOptions& options);
    HidDeviceLibrary& library() { return m_library; }

private:
    std::unique_ptr<HidapiTransport> m_system;
    std::unique_ptr<SimulatedBus> m_bus;
    HidDeviceLibrary m_library;
};

// Done when an adaptor is plugged in, at once or within --wait (see adaptorPluggedIn); otherwise
// NoAdaptor, said in the words `list` uses.
int requireAdaptor(Devices& devices, CliHost& host, const CliOptions& options);

int connectFailure(ConnectResult result, const std::string& holder = {});

// Why an operation the controller was asked to do did not end well.
std::string failureText(const std::optional<OperationResult>& result);

// What a controller holds, of either generation.
struct Snapshot {
    bool v1 = false;
    SettingsFileContents contents;
    V1Settings v1Settings;
};
Snapshot snapshotOf(const AppState& state);
// The fields that differ, by the one rule the window marks unsent changes with.
std::vector<FieldDifference> differencesOf(const Snapshot& a, const Snapshot& b);
// `runningMode: 0 "Forward/Brake(*)" -> 2 "Forward/Reverse"`: a change from `a` to `b`.
std::string changeLine(const FieldDifference& difference, const Snapshot& a, const Snapshot& b);
// `runningMode: sent 1 "Forward/Brake/Reverse", read back 2 "Forward/Reverse"`.
std::string verifyLine(const FieldDifference& difference, const Snapshot& sent, const Snapshot& read);

} // namespace tunerhub

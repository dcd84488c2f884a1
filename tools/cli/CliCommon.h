#pragma once

#include "CliExit.h"
#include "CliSession.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/hidapi/HidapiTransport.h"
#include "core/files/FileAccess.h"
#include "core/files/SettingsFile.h"
#include "core/model/V1Settings.h"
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
    bool quiet = false;
    bool yes = false;
    bool noBackup = false;
};

// A line on standard output, unless --quiet.
void say(const CliOptions& options, const std::string& text);
// "tunerhub-cli: TEXT" on standard error; returns `code`.
int fail(int code, const std::string& text);

bool endsWith(const std::string& text, const std::string& end);

SettingsFileContents contentsOf(const AppState& state);

// A .DATA file or a readable JSON copy, by its extension; a JSON text naming a first-generation
// controller holds that controller's settings.
struct LoadedFile {
    std::optional<SettingsFileContents> contents;
    std::optional<V1Settings> v1;
    std::string error;

    bool ok() const { return contents || v1; }
};
LoadedFile loadSettings(const std::string& path);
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
// Lines "name: sent X, read back Y" for every field that differs.
std::vector<std::string> differencesOf(const Snapshot& sent, const Snapshot& read);
// A difference line as a change: "name: X -> Y".
std::string changeText(const std::string& difference);

} // namespace tunerhub

// tunerhub-cli: the transfer engine, the codecs and the HID layer of Tuner Hub without windows.

#include "CliAccessFix.h"
#include "CliHost.h"
#include "CliSession.h"
#include "DiffCommand.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidStatus.h"
#include "core/device/hidapi/HidapiTransport.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/ResultMessage.h"
#include "core/files/FileAccess.h"
#include "core/files/FirmwareImage.h"
#include "core/files/JsonValue.h"
#include "core/files/SettingsBackup.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/sim/DemoKind.h"
#include "core/sim/SimulatedBus.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace tunerhub;

namespace {

enum Exit { Done = 0, Usage = 1, NoAdaptor = 2, NoController = 3, Refused = 4, BadFile = 5, Differ = 6 };
static_assert(Differ == kDiffDiffersExit && Usage == kDiffUsageExit && BadFile == kDiffBadFileExit);

struct Options {
    std::string adaptor;
    std::optional<DemoKind> demo;
    bool misstore = false; // the simulated controller stores something else than it acknowledges
    int timeoutMs = 10000;
    bool quiet = false;
    bool yes = false;
    bool noBackup = false;
    bool json = false;
    bool lcd = false;
    std::string output;
    std::vector<std::string> words;
};

int usage(const char* problem) {
    if (problem != nullptr)
        std::fprintf(stderr, "tunerhub-cli: %s\n", problem);
    std::fprintf(stderr,
                 "usage: tunerhub-cli [--adaptor PATH] [--demo current|v1-10|v1-10-15|v1-11|lcd|none] "
                 "[--timeout SECONDS]\n"
                 "                    [--quiet] [--yes] [--no-backup] COMMAND\n"
                 "commands: list | info | read [--json] [-o FILE.DATA|FILE.json] | set NAME=OPTION... |\n"
                 "          preset NAME | write FILE.DATA|FILE.json | flash FILE [--lcd] |\n"
                 "          file show FILE | file preset NAME FILE | file to-json FILE.DATA FILE.json |\n"
                 "          file from-json FILE.json FILE.DATA |\n"
                 "          diff [A] [B] [--json] [--exit-code]   (A, B: controller, FILE, defaults or "
                 "preset:NAME;\n"
                 "                                                 default: diff defaults controller)\n"
                 "exit codes: 0 done, 1 usage, 2 no adaptor, 3 no controller, 4 refused, 5 bad file,\n"
                 "            6 diff --exit-code found a difference\n");
    return Usage;
}

void say(const Options& options, const std::string& text) {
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

SettingsFileContents contentsOf(AppState& state) {
    SettingsFileContents contents;
    contents.settings = state.settings;
    contents.boost = state.boostCurve.data();
    contents.brake = state.brakeCurve.data();
    contents.throttle = state.throttleCurve.data();
    return contents;
}

// A .DATA file or a readable JSON copy, by its extension; a JSON text naming a first-generation
// controller holds that controller's settings.
struct LoadedFile {
    std::optional<SettingsFileContents> contents;
    std::optional<V1Settings> v1;
    std::string error;

    bool ok() const { return contents || v1; }
};
// Only a first-generation controller's settings text names its controller.
bool namesItsController(const std::string& path) {
    const TextReadResult read = readSettingsText(path);
    if (!read.ok())
        return false;
    const JsonParseResult parsed = parseJson(read.text);
    return parsed.ok() && parsed.value->member("controller") != nullptr;
}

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

// The devices the program talks to: the system's adaptors, or the simulator.
class Devices {
public:
    explicit Devices(const Options& options) {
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
    HidDeviceLibrary& library() { return m_library; }

private:
    std::unique_ptr<HidapiTransport> m_system;
    std::unique_ptr<SimulatedBus> m_bus;
    HidDeviceLibrary m_library;
};

int connectFailure(ConnectResult result) {
    switch (result) {
    case ConnectResult::NoAdaptor:
        return fail(NoAdaptor, "no programming adaptor could be opened (see `tunerhub-cli list`)");
    case ConnectResult::NoController:
        return fail(NoController, "the adaptor is connected but no controller answers; is it powered on?");
    case ConnectResult::LcdBox:
        return fail(NoController,
                    "an LCD programme box is connected, not a controller; only `flash --lcd` works with it");
    case ConnectResult::Ready:
        break;
    }
    return Done;
}

int list(const Options& options) {
    Devices devices(options);
    HidDeviceLibrary& library = devices.library();
    std::vector<std::string> found;
    std::array<char, HidLink::kPathBufferSize> buffer{};
    for (std::uint32_t i = 0; i < library.HidDevice_GetNumHidDevices(HidLink::kVendorId, HidLink::kProductId);
         ++i)
        if (library.HidDevice_GetHidString(i, HidLink::kVendorId, HidLink::kProductId,
                                           HidDeviceLibrary::PathString, buffer) == HidStatus::Success)
            found.emplace_back(buffer.data());
    if (found.empty())
        return fail(NoAdaptor, "no programming adaptor is plugged in");
    int code = Done;
    for (const std::string& path : found) {
        HidLink link(library);
        link.setAccessFix(cliAccessFix());
        link.setAdaptorPath(path);
        const bool opened = link.openAdaptor();
        const std::optional<std::string> refusal = link.takeOpenProblem();
        link.closeAdaptor();
        std::printf("%s  %s\n", path.c_str(), opened ? "can be opened" : "cannot be opened");
        if (!opened) {
            if (refusal)
                std::printf("  %s\n", refusal->c_str());
            code = NoAdaptor;
        }
    }
    return code;
}

int info(const Options& options) {
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    CliSession session(devices.library(), host, options.adaptor);
    const ConnectResult result = session.connect(options.timeoutMs);
    const ConnectionState& c = session.state().connection;
    if (result == ConnectResult::NoAdaptor)
        return connectFailure(result);
    std::printf("adaptor: %s %s\n", session.link().adaptorPath().c_str(), c.adaptorVersionText.c_str());
    if (result == ConnectResult::NoController) {
        std::printf("controller: none answers\n");
        return NoController;
    }
    if (result == ConnectResult::LcdBox) {
        std::printf("controller: LCD programme box\n");
        return Done;
    }
    if (c.deviceKind == DeviceKind::V1)
        std::printf("controller: first generation, subtype %u (%u-byte settings)\n",
                    session.state().v1.v1Subtype, c.replyLength);
    else
        std::printf("controller: current, version %s\n", session.state().view.softwareText.c_str());
    return Done;
}

// What a controller holds, of either generation.
struct Snapshot {
    bool v1 = false;
    SettingsFileContents contents;
    V1Settings v1Settings;
};

Snapshot snapshotOf(AppState& state) {
    return {state.connection.deviceKind == DeviceKind::V1, contentsOf(state), state.v1};
}

std::vector<std::string> differencesOf(const Snapshot& sent, const Snapshot& read) {
    return sent.v1 ? v1Differences(sent.v1Settings, read.v1Settings)
                   : differences(sent.contents, read.contents);
}

int read(const Options& options) {
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    CliSession session(devices.library(), host, options.adaptor);
    if (const ConnectResult result = session.connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result);
    if (session.state().connection.deviceKind == DeviceKind::V1) {
        const V1Settings& settings = session.state().v1;
        if (!options.output.empty()) {
            if (!endsWith(options.output, ".json"))
                return fail(Usage,
                            "a first-generation controller's settings are kept as FILE.json; .DATA files "
                            "hold a current controller's settings");
            const FileWriteResult written = writeV1SettingsJson(options.output, settings);
            if (!written.ok())
                return fail(BadFile, written.error);
            say(options, "written: " + options.output);
            return Done;
        }
        std::printf("%s",
                    options.json ? v1SettingsToJson(settings).c_str() : v1SettingsTable(settings).c_str());
        return Done;
    }
    const SettingsFileContents contents = contentsOf(session.state());
    if (!options.output.empty()) {
        const FileWriteResult written = saveSettings(options.output, contents);
        if (!written.ok())
            return fail(BadFile, written.error);
        say(options, "written: " + options.output);
        return Done;
    }
    std::printf("%s", options.json ? settingsToJson(contents).c_str() : settingsTable(contents).c_str());
    return Done;
}

// The controller's side of `diff`, read now.
ControllerRead readForDiff(const Options& options) {
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    CliSession session(devices.library(), host, options.adaptor);
    if (const ConnectResult result = session.connect(options.timeoutMs); result != ConnectResult::Ready)
        return {std::nullopt, connectFailure(result)};
    if (session.state().connection.deviceKind == DeviceKind::V1)
        return {DiffSide{std::nullopt, session.state().v1}, Done};
    return {DiffSide{session.state().setUp(), std::nullopt}, Done};
}

// Why an operation the controller was asked to do did not end well.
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
    default:
        return std::string("the controller did not take it (") + failureReasonName(result->reason) + ")";
    }
}

// Sends `wanted` (or applies `preset`), reads the controller again in a new connection and compares.
int sendAndVerify(const Options& options, Devices& devices, CliHost& host,
                  std::unique_ptr<CliSession> session, const Snapshot& before, const Snapshot& wanted,
                  std::optional<std::uint32_t> preset) {
    AppState& state = session->state();
    const std::optional<OperationResult> result =
        preset ? session->applyPreset(*preset, options.timeoutMs)
        : wanted.v1
            ? session->sendV1(wanted.v1Settings, options.timeoutMs)
            : session->send(wanted.contents.settings,
                            CurveSet{wanted.contents.boost, wanted.contents.brake, wanted.contents.throttle},
                            options.timeoutMs);
    if (!result || !result->done)
        return fail(Refused, "the controller did not take the settings: " + failureText(result));
    // What went out is what the engine holds now: a preset's send reshapes the curves as the
    // window does, so the curves sent may differ from the ones asked for.
    const Snapshot sent = snapshotOf(state);
    session.reset();

    CliSession check(devices.library(), host, options.adaptor);
    if (const ConnectResult result = check.connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result);
    const Snapshot readBack = snapshotOf(check.state());
    const std::vector<std::string> wrong = differencesOf(sent, readBack);
    if (!wrong.empty()) {
        std::fprintf(stderr,
                     "tunerhub-cli: verify failed: the controller holds something else than was sent:\n");
        for (const std::string& line : wrong)
            std::fprintf(stderr, "  %s\n", line.c_str());
        return Refused;
    }
    for (const std::string& line : differencesOf(before, readBack))
        say(options,
            "changed " + line.substr(0, line.find(':')) + ": " +
                line.substr(line.find("sent ") + 5, line.find(", read back") - line.find("sent ") - 5) +
                " -> " + line.substr(line.find("read back ") + 10));
    say(options, "sent and verified");
    return Done;
}

// One NAME=OPTION of `set`, checked against the settings of the generation it names.
struct Edit {
    std::string name;
    std::string option;
    const FieldDescriptor* field = nullptr;     // a current controller's setting
    const V1FieldDescriptor* v1Field = nullptr; // or a first-generation one
    std::uint32_t value = 0;
};

int parseEdits(const std::vector<std::string>& args, std::vector<Edit>& edits) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::size_t eq = args[i].find('=');
        if (eq == std::string::npos)
            return usage(("not NAME=OPTION: " + args[i]).c_str());
        Edit edit{args[i].substr(0, eq), args[i].substr(eq + 1)};
        edit.field = findSetting(edit.name);
        edit.v1Field = findV1Setting(edit.name, kV1SubtypeWithBec);
        if (edit.field == nullptr && edit.v1Field == nullptr) {
            std::string names;
            for (const FieldDescriptor& f : parameterOrder())
                if (!f.options.empty())
                    names += std::string(names.empty() ? "" : ", ") + f.name;
            return fail(Usage, "no setting is called \"" + edit.name + "\"; settings: " + names +
                                   "; first-generation controllers: " + v1SettingNames(kV1SubtypeWithBec));
        }
        const std::vector<std::string>& options = edit.field ? edit.field->options : edit.v1Field->options;
        const auto option = findOptionIn(options, edit.option);
        if (!option)
            return fail(Usage, edit.name + " has no option \"" + edit.option +
                                   "\"; options: " + optionListOf(options));
        edit.value = *option;
        edits.push_back(edit);
    }
    const bool anyV1 = std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.v1Field; });
    const bool anyCurrent = std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.field; });
    if (anyV1 && anyCurrent)
        return fail(Usage,
                    "a current controller's and a first-generation controller's settings cannot be set "
                    "together");
    return Done;
}

// The request does not fit the controller that answered.
int wrongGeneration(bool controllerIsV1) {
    return fail(Usage, controllerIsV1 ? "a first-generation controller answers; it has the settings "
                                        "v1RunningMode and so on, no presets and no .DATA files"
                                      : "a current controller answers; the v1 settings are for "
                                        "first-generation controllers");
}

int change(const Options& options, const std::string& command) {
    // Check the request before touching the controller.
    std::vector<Edit> edits;
    std::optional<std::uint32_t> preset;
    LoadedFile file;
    const std::vector<std::string>& args = options.words;
    if (command == "set") {
        if (args.size() < 2)
            return usage("set needs NAME=OPTION");
        if (const int problem = parseEdits(args, edits); problem != Done)
            return problem;
    } else if (command == "preset") {
        if (args.size() != 2)
            return usage("preset needs one NAME");
        preset = findPreset(args[1]);
        if (!preset)
            return fail(Usage, "no preset is called \"" + args[1] +
                                   "\"; presets: " + optionList(profileDescriptor()));
    } else {
        if (args.size() != 2)
            return usage("write needs one FILE");
        file = loadSettings(args[1]);
        if (!file.ok())
            return fail(BadFile, args[1] + ": " + file.error);
    }
    const bool wantsV1 = file.v1 || (!edits.empty() && edits.front().v1Field);

    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    auto session = std::make_unique<CliSession>(devices.library(), host, options.adaptor);
    if (const ConnectResult result = session->connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result);
    const Snapshot before = snapshotOf(session->state());
    if (before.v1 != wantsV1)
        return wrongGeneration(before.v1);
    Snapshot wanted = before;
    for (const Edit& edit : edits) {
        if (edit.field) {
            wanted.contents.settings.*(edit.field->field) = edit.value;
        } else if (edit.v1Field->appliesTo(before.v1Settings.v1Subtype)) {
            wanted.v1Settings.*(edit.v1Field->field) = edit.value;
        } else {
            return fail(Usage, "this controller has no setting " + edit.name +
                                   "; its settings: " + v1SettingNames(before.v1Settings.v1Subtype));
        }
    }
    if (file.contents) {
        file.contents->storeFieldsInto(wanted.contents.settings);
        wanted.contents.boost = file.contents->boost;
        wanted.contents.brake = file.contents->brake;
        wanted.contents.throttle = file.contents->throttle;
    }
    if (file.v1) {
        // Each setting this controller has; the BEC voltage only travels between controllers with one.
        for (const V1FieldDescriptor& field : v1Fields())
            if (field.appliesTo(file.v1->v1Subtype) && field.appliesTo(before.v1Settings.v1Subtype))
                wanted.v1Settings.*(field.field) = (*file.v1).*(field.field);
    }
    return sendAndVerify(options, devices, host, std::move(session), before, wanted, preset);
}

int flash(const Options& options) {
    if (options.words.size() != 2)
        return usage("flash needs one FILE");
    const std::string& path = options.words[1];
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    CliSession session(devices.library(), host, options.adaptor);
    if (options.lcd) {
        // The box does not answer the controller's poll: the adaptor alone answers, and the user
        // tells the program that a box is behind it, as with the window's LCD box button.
        if (!session.waitForAdaptor(options.timeoutMs))
            return connectFailure(ConnectResult::NoAdaptor);
        if (!session.enterLcdBoxMode())
            return fail(Usage, "a controller answers, not an LCD programme box: flash without --lcd");
    } else if (const ConnectResult result = session.connect(options.timeoutMs);
               result != ConnectResult::Ready) {
        return connectFailure(result);
    }
    const ConnectionState& c = session.state().connection;
    const Operation update = c.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
    if (const std::optional<std::string> blocker = updateBlocker(c, update))
        return fail(NoController, *blocker);
    const CheckedFirmware checked = loadCheckedFirmware(firmwareKindFor(c), path);
    if (!checked.image)
        return fail(BadFile, path + ": " + checked.error + "; nothing was sent");

    if (backupBeforeUpdate(c) && !options.noBackup) {
        const BackupResult backup = writeSettingsBackup(
            backupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), contentsOf(session.state()),
            session.state().view.softwareText, std::time(nullptr));
        if (!backup.ok())
            return fail(BadFile,
                        "no backup of the settings could be written, so the update was not started: " +
                            backup.error + " (--no-backup updates without one)");
        say(options, "backup: " + backup.dataPath.string());
    }

    host.setProgressShown(true);
    const std::optional<OperationResult> result =
        session.updateFirmware(update, *checked.image, options.timeoutMs + 120000);
    host.endProgress();
    if (!result || !result->done)
        return fail(Refused, "the update failed: " + failureText(result));
    say(options, "firmware updated");
    return Done;
}

int file(const Options& options) {
    const std::vector<std::string>& a = options.words;
    if (a.size() == 3 && a[1] == "show") {
        LoadedFile loaded = loadSettings(a[2]);
        if (!loaded.ok())
            return fail(BadFile, a[2] + ": " + loaded.error);
        std::printf("%s", loaded.v1 ? v1SettingsTable(*loaded.v1).c_str()
                                    : settingsTable(*loaded.contents).c_str());
        return Done;
    }
    if (a.size() == 4 && a[1] == "preset") {
        const auto preset = findPreset(a[2]);
        if (!preset)
            return fail(Usage,
                        "no preset is called \"" + a[2] + "\"; presets: " + optionList(profileDescriptor()));
        AppState state;
        state.settings = factoryDefaults();
        state.settings.profile = *preset;
        applyProfile(state.settings);
        for (CurveEditorModel* curve : {&state.boostCurve, &state.brakeCurve, &state.throttleCurve})
            curve->initialise();
        const FileWriteResult written = saveSettings(a[3], contentsOf(state));
        if (!written.ok())
            return fail(BadFile, written.error);
        say(options, "written: " + a[3]);
        return Done;
    }
    if (a.size() == 4 && (a[1] == "to-json" || a[1] == "from-json")) {
        LoadedFile loaded = loadSettings(a[2]);
        if (loaded.v1)
            return fail(Usage,
                        a[2] + " holds a first-generation controller's settings, which have no .DATA form");
        if (!loaded.contents)
            return fail(BadFile, a[2] + ": " + loaded.error);
        const FileWriteResult written = saveSettings(a[3], *loaded.contents);
        if (!written.ok())
            return fail(BadFile, written.error);
        say(options, "written: " + a[3]);
        return Done;
    }
    return usage("file show FILE | file preset NAME FILE | file to-json FILE FILE.json | file from-json "
                 "FILE.json FILE");
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--adaptor" && hasValue) {
            options.adaptor = argv[++i];
        } else if (arg == "--demo" && hasValue) {
            options.demo = demoKindFromName(argv[++i]);
            if (!options.demo)
                return usage("--demo takes current, v1-10, v1-10-15, v1-11, lcd or none");
        } else if (arg == "--demo-misstore") {
            options.misstore = true;
        } else if (arg == "--timeout" && hasValue) {
            const int seconds = std::atoi(argv[++i]);
            if (seconds <= 0)
                return usage("--timeout takes a number of seconds above 0");
            options.timeoutMs = seconds * 1000;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--yes") {
            options.yes = true;
        } else if (arg == "--no-backup") {
            options.noBackup = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--lcd") {
            options.lcd = true;
        } else if (arg == "-o" && hasValue) {
            options.output = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage(nullptr);
            return Done;
        } else if (arg.size() > 1 && arg[0] == '-' && options.words.empty()) {
            return usage(("unknown option " + arg).c_str());
        } else {
            options.words.push_back(arg);
        }
    }
    if (options.words.empty())
        return usage(nullptr);
    const std::string& command = options.words[0];
    if (command == "list")
        return list(options);
    if (command == "info")
        return info(options);
    if (command == "read")
        return read(options);
    if (command == "set" || command == "preset" || command == "write")
        return change(options, command);
    if (command == "flash")
        return flash(options);
    if (command == "file")
        return file(options);
    if (command == "diff")
        return runDiff({options.words.begin() + 1, options.words.end()}, options.json,
                       [&options] { return readForDiff(options); });
    return usage(("unknown command " + command).c_str());
}

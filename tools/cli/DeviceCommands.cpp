// list, info and read: what is plugged in and what the controller holds.

#include "AdaptorPresence.h"
#include "CliAccessFix.h"
#include "CliHost.h"
#include "CliOutput.h"
#include "Commands.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace tunerhub {
namespace {

// Each adaptor found is opened and closed again at once, only to tell whether this user may open
// it. The refusal is taken before closing. One adaptor that cannot be opened makes the exit code
// NoAdaptor even when others open, and finding none fails with NoAdaptor at once.
int list(const CliOptions& options) {
    Devices devices(options);
    HidDeviceLibrary& library = devices.library();
    const std::vector<std::string> found = HidLink(library).listAdaptorPaths();
    if (found.empty())
        return fail(NoAdaptor, noAdaptorText({}));
    int code = Done;
    for (const std::string& path : found) {
        HidLink link(library);
        link.setAccessFix(cliAccessFix());
        link.setAdaptorPath(path);
        // Each path gets its own link with the access fix set before it is opened.
        const bool opened = link.openAdaptor();
        const std::optional<Message> refusal = link.takeOpenProblem();
        link.closeAdaptor();
        std::printf("%s  %s\n", path.c_str(), opened ? "can be opened" : "cannot be opened");
        if (!opened) {
            if (refusal)
                std::printf("  %s\n", english(*refusal).c_str());
            code = NoAdaptor;
        }
    }
    return code;
}

// The adaptor must be present before a session is made. An absent or held adaptor ends through
// connectFailure. Otherwise the adaptor line is printed even when no controller answers, which
// then ends NoController. An LCD box ends Done here, unlike with connectExitCode.
int info(const CliOptions& options) {
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    if (const int missing = requireAdaptor(devices, host, options); missing != Done)
        return missing;
    CliSession session(devices.library(), host, options.adaptor);
    const ConnectResult result = session.connect(options.timeoutMs);
    const ConnectionState& c = session.state().connection;
    if (result == ConnectResult::NoAdaptor || result == ConnectResult::AdaptorInUse)
        return connectFailure(result, session.adaptorHolder());
    std::printf("adaptor: %s %s\n", session.adaptorPath().c_str(), c.adaptorVersionText.c_str());
    if (result == ConnectResult::NoController) {
        std::printf("controller: none answers\n");
        return NoController;
    }
    if (result == ConnectResult::LcdBox) {
        std::printf("controller: LCD programme box\n");
        return Done;
    }
    // A first-generation controller shows its subtype and the length of its settings reply as a
    // byte count.
    if (c.deviceKind == DeviceKind::V1)
        std::printf("controller: first generation, subtype %u (%u-byte settings)\n",
                    session.state().v1.v1Subtype, c.replyLength);
    else
        std::printf("controller: current, version %s\n", session.state().view.softwareText.c_str());
    return Done;
}

struct ReadOptions {
    bool json = false;
    std::string output;
};

// The output name is checked before any device is opened, so a refused file costs no connection.
int read(const CliOptions& options, const ReadOptions& how) {
    // A file that is not to be written is refused before the controller is read.
    if (!how.output.empty())
        if (const std::optional<int> refused =
                outputRefusal(options, how.output, {SettingsFileKind::Data, SettingsFileKind::Json}))
            return *refused;
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    if (const int missing = requireAdaptor(devices, host, options); missing != Done)
        return missing;
    CliSession session(devices.library(), host, options.adaptor);
    // Anything but Ready, an LCD box included, ends through connectFailure.
    if (const ConnectResult result = session.connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result, session.adaptorHolder());
    if (session.state().connection.deviceKind == DeviceKind::V1) {
        const V1Settings& settings = session.state().v1;
        if (!how.output.empty()) {
            // The early check allowed FILE.DATA because the controller's generation was not yet
            // known; a first-generation controller is written only as JSON.
            if (settingsFileKindOf(how.output) != SettingsFileKind::Json)
                return fail(Usage,
                            "a first-generation controller's settings are kept as FILE.json; .DATA files "
                            "hold a current controller's settings");
            const FileWriteResult written = writeV1SettingsJson(how.output, settings);
            if (!written.ok())
                return fail(BadFile, written.error);
            say(options, "written: " + how.output);
            return Done;
        }
        // Without -o, the settings are printed to standard output as JSON or as a table.
        std::printf("%s", how.json ? v1SettingsToJson(settings).c_str() : v1SettingsTable(settings).c_str());
        return Done;
    }
    // A current controller's settings, run log and curves are gathered from the session's state
    // for either the file or the printout.
    const SettingsFileContents contents = contentsOf(session.state());
    if (!how.output.empty()) {
        const FileWriteResult written = saveSettings(how.output, contents);
        if (!written.ok())
            return fail(BadFile, written.error);
        say(options, "written: " + how.output);
        return Done;
    }
    std::printf("%s", how.json ? settingsToJson(contents).c_str() : settingsTable(contents).c_str());
    return Done;
}

} // namespace

void addListCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    app.add_subcommand("list", "List the adaptors found and whether this user can open them")->callback([&] {
        exitCode = list(options);
    });
}

void addInfoCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    app.add_subcommand("info", "Show the adaptor's version and the controller's kind and version")
        ->callback([&] { exitCode = info(options); });
}

void addReadCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    // The shared pointer keeps the parsed options alive for the callback.
    auto how = std::make_shared<ReadOptions>();
    CLI::App* command = app.add_subcommand(
        "read", "Read the controller: settings with their option texts, run log and curves");
    command->add_flag("--json", how->json, "In the shape of the readable settings file");
    command->add_option("-o,--output", how->output, "Save to FILE.DATA or FILE.json instead of printing")
        ->type_name("FILE");
    // options and exitCode are captured by reference, so both must outlive the parse that runs
    // this callback.
    command->callback([&options, &exitCode, how] { exitCode = read(options, *how); });
}

} // namespace tunerhub

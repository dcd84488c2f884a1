// tunerhub-cli: the transfer engine, the codecs and the HID layer of Tuner Hub without windows.

#include "Commands.h"
#include "ProgramVersion.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

using namespace tunerhub;

namespace {

std::vector<std::string> demoKindNames() {
    std::vector<std::string> names;
    for (const DemoKindName& kind : demoKinds())
        names.emplace_back(kind.name);
    return names;
}

// The options every command takes, before or after the command's name.
void addCommonOptions(CLI::App& app, CliOptions& options) {
    app.add_option("--adaptor", options.adaptor, "The adaptor's device path (default: the last one listed)")
        ->type_name("PATH");
    app.add_option_function<std::string>(
           "--demo", [&options](const std::string& name) { options.demo = demoKindFromName(name); },
           "Use the simulated adaptor with KIND behind it")
        ->type_name("KIND")
        ->check(CLI::IsMember(demoKindNames()));
    // The simulated controller stores other values than it acknowledges: for tests of the verify.
    app.add_flag("--demo-misstore", options.misstore)->group("");
    app.add_option_function<int>(
           "--timeout", [&options](int seconds) { options.timeoutMs = seconds * 1000; },
           "Seconds to wait for a plugged-in adaptor to open and the controller to answer (default 10)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 3600));
    app.add_option_function<int>(
           "--wait", [&options](int seconds) { options.waitMs = seconds * 1000; },
           "Seconds to wait for an adaptor to be plugged in (default: without one, fail at once)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 3600));
    app.add_flag("-q,--quiet", options.quiet, "Print only what was asked for and errors");
    app.add_flag("-y,--yes", options.yes,
                 "Agree to the controller's questions and to `write` without asking");
    app.add_flag("-f,--force", options.force, "Replace an existing file without asking");
    app.add_flag("--no-backup", options.noBackup,
                 "Update firmware even when no settings backup can be written");
}

int parseFailure(const CLI::App& app, const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
        return app.exit(error); // --help and --version, on standard output
    // A misspelt command is left over, and then no command was given: name the word instead.
    const std::vector<std::string> unknown = app.remaining();
    if (app.get_subcommands().empty() && !unknown.empty())
        std::fprintf(stderr, "tunerhub-cli: there is no command \"%s\"\n", unknown.front().c_str());
    else
        std::fprintf(stderr, "tunerhub-cli: %s\n", error.what());
    // The help that fits: of the command given, when one was.
    std::string command = "tunerhub-cli";
    for (const CLI::App* given = &app; !given->get_subcommands().empty();) {
        given = given->get_subcommands().front();
        command += " " + given->get_name();
    }
    std::fprintf(stderr, "Run `%s --help` for its commands and options.\n", command.c_str());
    return Usage;
}

} // namespace

int main(int argc, char* argv[]) {
    // Each line reaches a pipe, a file or a CI log as it is printed, in order with the errors.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CLI::App app("Reads and changes the settings of RC car speed controllers through the USB programming "
                 "adaptor, and updates their firmware.",
                 "tunerhub-cli");
    app.set_version_flag("--version", std::string("tunerhub-cli ") + kProgramVersion,
                         "Print the version and exit");
    app.require_subcommand(1);
    app.fallthrough();
    app.footer(
        "Each command has its own --help. Exit codes: 0 done, 1 usage, 2 no adaptor or no access, "
        "3 no controller, 4 verify failed or the device refused, 5 bad file or a file left in place "
        "without --force; a firmware update cut off "
        "part-way: 6 adaptor unplugged, 7 device stopped answering, 8 device refused the image; 9 diff "
        "--exit-code "
        "found a difference; 10 another program (named on standard error) holds the adaptor, nothing was "
        "sent.");

    CliOptions options;
    addCommonOptions(app, options);
    int exitCode = Done;
    addListCommand(app, options, exitCode);
    addInfoCommand(app, options, exitCode);
    addReadCommand(app, options, exitCode);
    addSetCommand(app, options, exitCode);
    addPresetCommand(app, options, exitCode);
    addPresetsCommand(app, options, exitCode);
    addWriteCommand(app, options, exitCode);
    addFlashCommand(app, options, exitCode);
    addFileCommand(app, options, exitCode);
    addDiffCommand(app, options, exitCode);
    addLogCommand(app, options, exitCode);
    addCompletionCommand(app, options, exitCode);
    addManPageCommand(app, options, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parseFailure(app, error);
    }
    return exitCode;
}

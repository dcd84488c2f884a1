// flash: a firmware update of the controller or of the LCD programme box.

#include "CliCommon.h"
#include "CliFlash.h"
#include "CliHost.h"
#include "Commands.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace tunerhub {
namespace {

// Hands a firmware image to flashFirmware. flash copies the global options plus this command's
// path and --lcd flag into a FlashRequest, turns backup on unless options.noBackup is set, and
// routes progress lines through say. It returns Done, or the outcome's exit code through fail with
// its error text. addFlashCommand registers the subcommand with its required file and --lcd flag,
// and keeps them in a shared FlashOptions that the callback reads.
struct FlashOptions {
    std::string path;
    bool lcd = false;
};

int flash(const CliOptions& options, const FlashOptions& what) {
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    FlashRequest request;
    request.adaptorPath = options.adaptor;
    request.imagePath = what.path;
    request.lcdBox = what.lcd;
    request.backup = !options.noBackup;
    request.timeoutMs = options.timeoutMs;
    request.waitMs = options.waitMs;
    request.say = [&](const std::string& line) { say(options, line); };
    const FlashOutcome outcome = flashFirmware(request, devices.library(), host);
    return outcome.exitCode == Done ? Done : fail(outcome.exitCode, outcome.error);
}

} // namespace

void addFlashCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    auto what = std::make_shared<FlashOptions>();
    CLI::App* command = app.add_subcommand(
        "flash", "Update the firmware of the controller (.xup or .hgm) or of the LCD box (.xut); bad "
                 "images are refused before anything is sent");
    command->add_option("file", what->path, "The firmware image")->type_name("FILE")->required();
    command->add_flag("--lcd", what->lcd, "Update the LCD programme box instead of a controller");
    command->callback([&options, &exitCode, what] { exitCode = flash(options, *what); });
}

} // namespace tunerhub

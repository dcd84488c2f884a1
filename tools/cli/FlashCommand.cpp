// flash: a firmware update of the controller or of the LCD programme box.

#include "CliHost.h"
#include "Commands.h"
#include "core/engine/FirmwareRules.h"
#include "core/files/FirmwareImage.h"
#include "core/files/SettingsBackup.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>

namespace tunerhub {
namespace {

struct FlashOptions {
    std::string path;
    bool lcd = false;
};

int flash(const CliOptions& options, const FlashOptions& what) {
    const std::string& path = what.path;
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    CliSession session(devices.library(), host, options.adaptor);
    if (what.lcd) {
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

/*
 * Builds the list of user-facing messages by calling the core function that makes each one, with
 * inputs chosen to pick one wording, and pairs it with the English it should read. Entries that
 * need a file on disk first create it inside `folder`: a folder where a file is expected, a
 * refused settings copy, a file blocking a backup folder, and a hexadecimal text image. The
 * expected text for these holds the real path. Two expectations take the system's reason from the
 * message itself, so only the wording around it is pinned.
 */
#include "support/MessageCatalogue.h"

#include "core/device/AccessDiagnosis.h"
#include "core/device/HidLink.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/ProgressText.h"
#include "core/engine/TransferFailureText.h"
#include "core/files/FileAccess.h"
#include "core/files/FirmwareImage.h"
#include "core/files/SettingsBackup.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsImport.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/V1OptionTable.h"
#include "core/pending/ControllerCopy.h"

#include <cerrno>
#include <fstream>

namespace tunerhub {
namespace {

// Shared tail of the three adaptor-refusal texts, so each expectation ends with the same sentence.
constexpr const char* kKeepsTrying = "Tuner Hub keeps trying and connects as soon as it can.";

// Binary mode avoids newline translation; the temporary stream closes at the end of the statement,
// so the file is complete before the next read. A failed write is not reported.
void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

std::vector<CataloguedMessage> messageCatalogue(const std::filesystem::path& folder,
                                                const std::string& fileName) {
    std::vector<CataloguedMessage> all;
    // Captures the list by reference; `namesFile` defaults to false, for texts that hold no path.
    const auto add = [&all](std::string name, Message message, std::string english, bool namesFile = false) {
        all.push_back({std::move(name), std::move(message), std::move(english), namesFile});
    };

    // Files: the system's reason is filled in as it is.
    const std::filesystem::path missing = folder / (fileName + ".DATA");
    // The file ending in .DATA is never created, so its read fails with no-such-file, and the
    // expected reason is the standard library's own text for that error on this platform.
    const std::string why = std::generic_category().message(ENOENT);
    add("cannot open", readFileLimited(missing, 16).error, "Cannot open \"" + missing.string() + "\": " + why,
        true);
    const std::filesystem::path directory = folder / (fileName + ".xup");
    // The folder gets a file-like name so a read reaches it and is refused as not a regular file;
    // create_directories does nothing when it already exists.
    std::filesystem::create_directories(directory);
    add("not a regular file", readFileLimited(directory, 16).error,
        "\"" + directory.string() + "\" is a folder, not a regular file; only files can be read.", true);
    // An unreadable import gives only the heading, with no path, so this entry is not marked as
    // naming the file.
    add("import: unreadable", readSettingsForImport(missing).error, "Import file error!");
    add("import: a folder", readSettingsForImport(directory).error,
        "Import file error!\n\n\"" + directory.string() +
            "\" is a folder, not a regular file; only files can be read.",
        true);
    const std::filesystem::path broken = folder / (fileName + ".json");
    // A settings copy whose content the import refuses, so the refusal names the file by its bare
    // file name.
    write(broken, "{\"version\": 1, \"settings\": {\"runningMode\": \"Sideways\"}}");
    const SettingsImportResult refused = readSettingsForImport(broken);
    // The reason is cut from the real message after the heading, the file name and ": ". The
    // heading "Import file error!\n\n" is 20 characters, so for "x.json" the cut starts at 20 + 6
    // + 2 = 28. Only the heading and the name are pinned.
    add("import: a refused copy", refused.error,
        "Import file error!\n\n" + broken.filename().string() + ": " +
            english(refused.error)
                .substr(std::string("Import file error!\n\n").size() + broken.filename().string().size() + 2),
        true);
    const std::filesystem::path v1Copy = folder / (fileName + "-v1.json");
    // A first-generation controller's copy as the command line writes it.
    write(v1Copy, v1SettingsToJson(v1Defaults()));
    const SettingsImportResult v1Refused = readSettingsForImport(v1Copy);
    add("import: a first-generation copy", v1Refused.error,
        "Import file error!\n\n" + v1Copy.filename().string() +
            ": it holds a first-generation controller's settings, which the connected controller does "
            "not take.",
        true);
    const std::filesystem::path blocked = folder / (fileName + ".blocked");
    // A regular file sits where the backup folder's parent should be, so making "backups" inside
    // it fails.
    write(blocked, "a file where a folder should be");
    const BackupResult backup = writeSettingsBackup(blocked / "backups", {}, "V1.0", 0);
    // The system's reason is taken from after the last ": " in the real message, so only the lead
    // sentence and the path are compared.
    add("backup folder", backup.error,
        "The backup folder " + (blocked / "backups").string() +
            " could not be made: " + english(backup.error).substr(english(backup.error).rfind(": ") + 2),
        true);
    // The .DATA file is never written here, so the question's wording comes from the paths given;
    // one path is singular, two are joined with "and" and plural.
    add("replace one", replaceQuestion({folder / (fileName + ".DATA")}),
        fileName + ".DATA already exists. Do you want to overwrite it?", true);
    add("replace two", replaceQuestion({folder / (fileName + ".DATA"), folder / (fileName + ".json")}),
        fileName + ".DATA and " + fileName + ".json already exist. Do you want to overwrite them?", true);

    // Firmware images.
    const std::string hexName = (folder / (fileName + ".hgm")).string();
    // 32 hexadecimal characters under a .hgm name, so a block-image load sees record-image text.
    write(hexName, "0123456789ABCDEF0123456789ABCDEF");
    add("hex text as a block image", loadCheckedFirmware(FirmwareKind::Hgm, hexName).error,
        "\"" + hexName +
            "\" looks like a controller record image (.xup, hexadecimal text): it holds hexadecimal text. "
            "This "
            "device takes a controller block image (.hgm).",
        true);
    // The same file asked for as a record image is refused on its .hgm name.
    add("named as another kind", loadCheckedFirmware(FirmwareKind::Xup, hexName).error,
        "\"" + hexName +
            "\" is named as a controller block image (.hgm), but this device takes a controller record image "
            "(.xup, hexadecimal text).",
        true);
    // 'G' is the third character, index 2, and the message says position 3, so positions count
    // from 1.
    add("a stray character", decodeRecordImage("00G0").error,
        "The firmware file holds a character other than 0-9 and A-F at position 3.");
    // Ten zero bytes, under the 512-byte floor the text states.
    add("too short", decodeBlockImage(std::vector<std::uint8_t>(10)).error,
        "The firmware image is 10 bytes long; it must be longer than 512 bytes.");
    // An empty record image's error, wrapped with the line saying nothing was sent.
    add("refused image", firmwareRefusedText(decodeRecordImage("").error),
        "The firmware was not sent to the device.\nThe firmware file is empty.");
    // A default ConnectionState has nothing connected, so both update kinds are blocked, each with
    // its own text.
    add("no controller", *updateBlocker(ConnectionState{}, Operation::UpdateController),
        "No controller answers, so its firmware cannot be updated. Connect the controller and try again.");
    add("no LCD box", *updateBlocker(ConnectionState{}, Operation::UpdateLcdBox),
        "No LCD programme box is connected, so its firmware cannot be updated.");

    // The adaptor.
    const AccessDiagnosis::Fix rule{"/etc/udev/rules.d/70-adaptor.rules", {}};
    // The errno picks the wording. EACCES names the installed rule and asks for a replug, EBUSY
    // says another program holds the adaptor, and any other errno is reported by its number.
    add("access denied",
        AccessDiagnosis::message("/dev/hidraw3", HidOpenError{EACCES, "Permission denied"}, rule),
        "The USB adaptor is plugged in at /dev/hidraw3, but it is not accessible to this user (permission "
        "denied).\n\nIts access rule is installed at /etc/udev/rules.d/70-adaptor.rules. Unplug the adaptor "
        "and plug it in again so that the rule applies to it.\n\n" +
            std::string(kKeepsTrying));
    add("busy",
        AccessDiagnosis::message("/dev/hidraw3", HidOpenError{EBUSY, "Device or resource busy"}, rule),
        "The USB adaptor at /dev/hidraw3 is busy: another program is using it. Close that program. " +
            std::string(kKeepsTrying));
    // An empty system text still gives the errno's number, taken from EIO so the expectation
    // follows the platform's value.
    add("other refusal", AccessDiagnosis::message("/dev/hidraw3", HidOpenError{EIO, ""}, rule),
        "The USB adaptor at /dev/hidraw3 could not be opened: system error " + std::to_string(EIO) + ". " +
            kKeepsTrying);
    add("held elsewhere", HidLink::heldElsewhereText("/dev/hidraw3", "tunerhub-cli (pid 42)"),
        "The adaptor /dev/hidraw3 is in use by tunerhub-cli (pid 42). One program at a time can talk to an "
        "adaptor: close the other one, and this one connects as soon as the adaptor is free.");

    // Transfers.
    add("progress", transferringText(42), "Transferring.. 42% done.");
    // The LCD box's progress uses a different lead word from the controller's.
    add("LCD box progress", dataTransferringText(7), "Data Transferring.. 7% done.");
    // A count of 1 takes the singular "change has", and 3 takes "changes have".
    add("one unsent change", unsentChangesText(1), "1 change has not been sent to the controller.");
    add("unsent changes", unsentChangesText(3), "3 changes have not been sent to the controller.");
    // The third field is the percent reached; only the update texts show it, as 37% and 5% below.
    add("send cut off by unplugging", cutOffText({Operation::Send, FailureReason::Unplugged, 0, false}),
        "The adaptor was unplugged and the send was cut off, so the ESC may hold only part of the new "
        "settings "
        "and curves.\n\nPlug the adaptor back in: the ESC is read again. Check its settings and press APPLY "
        "again.");
    // A first-generation send speaks of settings only, without curves, and names the Send Settings
    // button instead of APPLY.
    add("first-generation send refused", cutOffText({Operation::SendV1, FailureReason::Refused, 0, true}),
        "The ESC refused what was sent and the send was cut off, so the ESC may hold only part of the new "
        "settings.\n\nCheck that the ESC is switched on and firmly connected to the adaptor. Once it "
        "answers, "
        "it is read again. Check its settings and press Send Settings again.");
    add("update cut off", cutOffText({Operation::UpdateController, FailureReason::NoUsableReply, 37, false}),
        "The ESC stopped answering and the firmware update was cut off at 37%. The ESC may not work until it "
        "is updated again.\n\nCheck that the ESC is switched on and firmly connected to the adaptor. Once it "
        "answers, press UPDATE again.");
    add("box update cut off", cutOffText({Operation::UpdateLcdBox, FailureReason::Unplugged, 5, true}),
        "The adaptor was unplugged and the firmware update was cut off at 5%. The LCD box may not work until "
        "it is updated again.\n\nPlug the adaptor back in, choose Device > LCD Program Box and press Update "
        "Firmware.");
    // Two curves are listed in lower case, joined with "and", in the order given.
    const CurveId two[] = {CurveId::Boost, CurveId::Throttle};
    add("two curves reset", curvesResetText(two),
        "The boost and throttle curves read from the ESC failed their check three times and were reset to a "
        "straight line.\n\nOpen the curve editor and set them before pressing Apply, or Apply writes the "
        "straight line to the ESC.");
    // A failed read says the settings are read again once the controller answers.
    add("read failed", transferFailedText(FailedTransfer::Read),
        "Reading the settings from the ESC failed: the ESC stopped answering.\n\nCheck that the ESC is "
        "switched "
        "on and firmly connected to the adaptor. Its settings are read again as soon as it answers.");
    // Closing during a read states that nothing on the controller changes.
    add("closing during a read", closingDuringText(Operation::Read),
        "The ESC's settings are being read. Closing now stops the read; nothing on the ESC changes.");
    return all;
}

} // namespace tunerhub

/*
 * Decides which firmware kind each device takes, whether an update may start, and whether a file
 * may be sent. The kind comes from the first matching row of kFirmwareKindRows for the device read
 * off the connection state. loadCheckedFirmware checks a file in a fixed order: its name first,
 * then its content family, then the decoded image's length. The first problem found becomes the
 * returned message, and no image comes with it. Every text is marked for translation and filled in
 * with the file's path and the kinds' descriptions.
 */
#include "core/engine/FirmwareRules.h"

#include "core/engine/FirmwareFileName.h"

#include "core/state/Translatable.h"

namespace tunerhub {
namespace {

constexpr const char* kNoControllerText = TUNERHUB_TEXT(
    "Messages",
    "No controller answers, so its firmware cannot be updated. Connect the controller and try again.");
constexpr const char* kNoLcdBoxText =
    TUNERHUB_TEXT("Messages", "No LCD programme box is connected, so its firmware cannot be updated.");

// The kinds as the racer knows them: by the device they are for and their file name ending.
const char* kindText(FirmwareKind kind) {
    // Xup leaves the switch and reaches the final return, so every kind, and any value outside the
    // enum, still gets a text.
    switch (kind) {
    case FirmwareKind::Xut:
        return TUNERHUB_TEXT("Messages", "an LCD programme box image (.xut)");
    case FirmwareKind::Hgm:
        return TUNERHUB_TEXT("Messages", "a controller block image (.hgm)");
    case FirmwareKind::Xup:
        break;
    }
    return TUNERHUB_TEXT("Messages", "a controller record image (.xup, hexadecimal text)");
}
constexpr const char* kAnyBlockKindText = TUNERHUB_TEXT("Messages", "a block image (.hgm or .xut)");

// Why a file of another kind than `kind` must not be sent as one, whatever its size says: a
// block image that is really record text (or the other way round) would go out as garbage.
std::optional<Message> kindProblem(FirmwareKind kind, const std::filesystem::path& path,
                                   std::span<const std::uint8_t> bytes) {
    // Only block kinds holding hexadecimal text, or record kinds holding binary, are refused here;
    // any other pairing returns nothing and is left to decoding.
    const FirmwareContent content = firmwareContentOf(bytes);
    if (isBlockKind(kind) && content == FirmwareContent::HexText)
        return TUNERHUB_MESSAGE("Messages",
                                "\"%1\" looks like %2: it holds hexadecimal text. This device takes %3.")
            .arg(path.string())
            .arg(Message("Messages", kindText(FirmwareKind::Xup)))
            .arg(Message("Messages", kindText(kind)));
    if (!isBlockKind(kind) && content == FirmwareContent::Binary)
        return TUNERHUB_MESSAGE(
                   "Messages",
                   "\"%1\" looks like %2: it holds bytes that are not text. This device takes %3.")
            .arg(path.string())
            .arg(Message("Messages", kAnyBlockKindText))
            .arg(Message("Messages", kindText(kind)));
    return std::nullopt;
}

} // namespace

// Rows are tried in order. A V1 controller with reply length 12 meets the Hgm row before the
// catch-all row; one with length 20 matches neither 12 nor 15, reaches the 0 row and gets Xup.
FirmwareKind firmwareKindFor(UpdatedDevice device, std::uint32_t replyLength) {
    for (const FirmwareKindRow& row : kFirmwareKindRows)
        if (row.device == device && (row.replyLength == 0 || row.replyLength == replyLength))
            return row.kind;
    // Reached only when no row names the device. Every device in the table has a row with length
    // 0, so none of them ends up here.
    return FirmwareKind::Xup;
}

// LCD box mode wins over the controller kind: even with a V1 controller recorded, LCD box mode
// counts as the LCD box.
UpdatedDevice updatedDevice(const ConnectionState& connection) {
    if (connection.lcdBoxMode)
        return UpdatedDevice::LcdBox;
    return connection.deviceKind == DeviceKind::V1 ? UpdatedDevice::V1Controller
                                                   : UpdatedDevice::CurrentController;
}

FirmwareKind firmwareKindFor(const ConnectionState& connection) {
    return firmwareKindFor(updatedDevice(connection), connection.replyLength);
}

// All of these must hold: connected, not in LCD box mode, a current-generation controller, and its
// settings already read.
bool backupBeforeUpdate(const ConnectionState& connection) {
    return connection.connected() && updatedDevice(connection) == UpdatedDevice::CurrentController &&
           connection.deviceKind == DeviceKind::Current && connection.settingsRead;
}

std::optional<Message> updateBlocker(const ConnectionState& connection, Operation update) {
    // An LCD box update needs LCD box mode over the HID adaptor. Any other operation is treated as
    // a controller update and needs a connected controller outside LCD box mode.
    if (update == Operation::UpdateLcdBox)
        return connection.lcdBoxMode && connection.linkType == LinkType::HidAdaptor
                   ? std::nullopt
                   : std::optional<Message>(Message("Messages", kNoLcdBoxText));
    return !connection.lcdBoxMode && connection.connected()
               ? std::nullopt
               : std::optional<Message>(Message("Messages", kNoControllerText));
}

CheckedFirmware loadCheckedFirmware(FirmwareKind kind, const std::filesystem::path& path) {
    // The name is checked before the file is read. A name without a known extension gives no kind
    // and passes.
    if (const std::optional<FirmwareKind> named = firmwareKindNamed(path); named && *named != kind)
        return {std::nullopt, TUNERHUB_MESSAGE("Messages", "\"%1\" is named as %2, but this device takes %3.")
                                  .arg(path.string())
                                  .arg(Message("Messages", kindText(*named)))
                                  .arg(Message("Messages", kindText(kind)))};
    const FileReadResult read = readFirmwareFile(kind, path);
    // The content check runs only after a good read; decodeFirmwareFile is handed the read result
    // either way.
    if (read.ok())
        if (std::optional<Message> problem = kindProblem(kind, path, read.bytes))
            return {std::nullopt, std::move(*problem)};
    FirmwareLoadResult load = decodeFirmwareFile(kind, path, read);
    // The length check runs only on a decoded image and puts its problem into load.error.
    if (load.ok())
        if (const std::optional<Message> problem = blockLengthProblem(kind, path.string(), load.image.size()))
            load.error = *problem;
    if (!load.ok())
        return {std::nullopt, load.error};
    // Success carries the image with the kind it was checked as, and an empty error.
    return {FirmwareImage{kind, std::move(load.image)}, {}};
}

Message firmwareRefusedText(const Message& error) {
    // Flashing a misread image could leave the device unusable: nothing is sent.
    return TUNERHUB_MESSAGE("Messages", "The firmware was not sent to the device.\n%1").arg(error);
}

} // namespace tunerhub

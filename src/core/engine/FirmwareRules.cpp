#include "core/engine/FirmwareRules.h"

#include "core/state/Translatable.h"

namespace tunerhub {
namespace {

constexpr const char* kNoControllerText = TUNERHUB_TEXT(
    "Messages",
    "No controller answers, so its firmware cannot be updated. Connect the controller and try again.");
constexpr const char* kNoLcdBoxText =
    TUNERHUB_TEXT("Messages", "No LCD programme box is connected, so its firmware cannot be updated.");

} // namespace

FirmwareKind firmwareKindFor(UpdatedDevice device, std::uint32_t replyLength) {
    for (const FirmwareKindRow& row : kFirmwareKindRows)
        if (row.device == device && (row.replyLength == 0 || row.replyLength == replyLength))
            return row.kind;
    return FirmwareKind::Xup;
}

UpdatedDevice updatedDevice(const ConnectionState& connection) {
    if (connection.lcdBoxMode)
        return UpdatedDevice::LcdBox;
    return connection.deviceKind == DeviceKind::V1 ? UpdatedDevice::V1Controller
                                                   : UpdatedDevice::CurrentController;
}

FirmwareKind firmwareKindFor(const ConnectionState& connection) {
    return firmwareKindFor(updatedDevice(connection), connection.replyLength);
}

const char* firmwareFileExtension(FirmwareKind kind) {
    switch (kind) {
    case FirmwareKind::Xut:
        return "xut";
    case FirmwareKind::Hgm:
        return "hgm";
    case FirmwareKind::Xup:
        break;
    }
    return "xup";
}

bool backupBeforeUpdate(const ConnectionState& connection) {
    return connection.connected() && updatedDevice(connection) == UpdatedDevice::CurrentController &&
           connection.deviceKind == DeviceKind::Current && connection.settingsRead;
}

std::optional<std::string> updateBlocker(const ConnectionState& connection, Operation update) {
    if (update == Operation::UpdateLcdBox)
        return connection.lcdBoxMode && connection.linkType == LinkType::HidAdaptor
                   ? std::nullopt
                   : std::optional<std::string>(kNoLcdBoxText);
    return !connection.lcdBoxMode && connection.connected() ? std::nullopt
                                                            : std::optional<std::string>(kNoControllerText);
}

CheckedFirmware loadCheckedFirmware(FirmwareKind kind, const std::filesystem::path& path) {
    FirmwareLoadResult load = loadFirmwareImage(kind, path);
    if (load.ok())
        if (const std::optional<std::string> problem =
                blockLengthProblem(kind, path.string(), load.image.size()))
            load.error = *problem;
    if (!load.ok())
        return {std::nullopt, load.error};
    return {FirmwareImage{kind, std::move(load.image)}, {}};
}

std::string firmwareRefusedText(const std::string& error) {
    // Flashing a misread image could leave the device unusable: nothing is sent.
    return fillIn(TUNERHUB_TEXT("Messages", "The firmware was not sent to the device.\n%1"), {error});
}

} // namespace tunerhub

#pragma once

#include "core/engine/OperationResult.h"
#include "core/files/FirmwareImage.h"
#include "core/model/FirmwareKind.h"
#include "core/state/ConnectionState.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// The devices whose firmware the program updates.
enum class UpdatedDevice { LcdBox, CurrentController, V1Controller };

// One row of the firmware-kind rule: a reply length of 0 matches any length.
struct FirmwareKindRow {
    UpdatedDevice device;
    std::uint32_t replyLength;
    FirmwareKind kind;
};

// Which image each device takes: the first row that matches decides. First-generation controllers
// of the older command set (12- and 15-byte replies) take block images, the others records.
inline constexpr FirmwareKindRow kFirmwareKindRows[] = {
    {UpdatedDevice::LcdBox, 0, FirmwareKind::Xut},
    {UpdatedDevice::V1Controller, 12, FirmwareKind::Hgm},
    {UpdatedDevice::V1Controller, 15, FirmwareKind::Hgm},
    {UpdatedDevice::V1Controller, 0, FirmwareKind::Xup},
    {UpdatedDevice::CurrentController, 0, FirmwareKind::Xup},
};

FirmwareKind firmwareKindFor(UpdatedDevice device, std::uint32_t replyLength);
// The device behind the adaptor now, as far as updates go: the LCD box when the user said one is
// there, otherwise the controller that answered last.
UpdatedDevice updatedDevice(const ConnectionState& connection);
FirmwareKind firmwareKindFor(const ConnectionState& connection);

// A controller whose settings were read is saved before its firmware is replaced: an update may
// reset them. The LCD box and first-generation controllers have nothing the program can keep.
bool backupBeforeUpdate(const ConnectionState& connection);

// Why `update` (UpdateController or UpdateLcdBox) cannot start now, or nothing when it can: the
// device it is for must be there.
std::optional<Message> updateBlocker(const ConnectionState& connection, Operation update);

// An image ready to send, of the kind it was loaded as.
struct FirmwareImage {
    FirmwareKind kind = FirmwareKind::Xup;
    std::vector<std::uint8_t> bytes;
};

// The file at `path` read as `kind` and checked as the device will take it; or why nothing may be
// sent (an error text that names the file). A file whose name ends in another kind's extension,
// or whose content is of the other family (record text for a block device, raw bytes for a record
// device), is refused whatever its size: the message names the kind the device takes and the kind
// the file is.
struct CheckedFirmware {
    std::optional<FirmwareImage> image;
    Message error;
};
CheckedFirmware loadCheckedFirmware(FirmwareKind kind, const std::filesystem::path& path);

// The message a refused image gets before anything is sent.
Message firmwareRefusedText(const Message& error);

} // namespace tunerhub

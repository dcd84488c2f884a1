#pragma once

#include "core/model/FirmwareKind.h"

#include <filesystem>
#include <optional>

namespace tunerhub {

// The kind of image a file's name says it holds, by the extension the maker ships each kind under
// (".xut" the LCD box's, ".hgm" and ".xup" a controller's), letter case aside; nothing for any
// other name. Used to point a user who gave one device's image for the other to the right command.
std::optional<FirmwareKind> firmwareKindNamed(const std::filesystem::path& path);

} // namespace tunerhub

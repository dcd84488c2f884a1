/*
 * Maps a file's extension, without its dot, to a firmware kind through firmwareKindOfExtension.
 */
#include "core/engine/FirmwareFileName.h"

#include "core/model/FirmwareKind.h"

#include <string>
#include <string_view>

namespace tunerhub {

std::optional<FirmwareKind> firmwareKindNamed(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    if (extension.empty())
        return std::nullopt;
    // substr(1) drops the leading dot: "image.hgm" has the extension ".hgm" and is looked up as
    // "hgm".
    return firmwareKindOfExtension(std::string_view(extension).substr(1));
}

} // namespace tunerhub

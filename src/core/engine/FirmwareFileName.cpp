#include "core/engine/FirmwareFileName.h"

#include "core/engine/FirmwareRules.h"

#include <string>

namespace tunerhub {

std::optional<FirmwareKind> firmwareKindNamed(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const FirmwareKind kind : {FirmwareKind::Xut, FirmwareKind::Hgm, FirmwareKind::Xup})
        if (extension == std::string(".") + firmwareFileExtension(kind))
            return kind;
    return std::nullopt;
}

} // namespace tunerhub

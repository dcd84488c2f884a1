#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tunerhub {

// The firmware image kinds; the device decides which one is asked for.
enum class FirmwareKind { Xut, Hgm, Xup };

// The file name ending the maker ships each kind under, without the dot.
constexpr const char* firmwareFileExtension(FirmwareKind kind) {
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

// The kind an extension (without the dot, in any case) names; nothing for any other ending.
constexpr std::optional<FirmwareKind> firmwareKindOfExtension(std::string_view extension) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const FirmwareKind kind : {FirmwareKind::Xut, FirmwareKind::Hgm, FirmwareKind::Xup}) {
        const std::string_view name = firmwareFileExtension(kind);
        bool same = name.size() == extension.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = lower(extension[i]) == name[i];
        if (same)
            return kind;
    }
    return std::nullopt;
}

// Records (".xup") travel as hexadecimal text; the other kinds are raw bytes sent in blocks.
constexpr bool isBlockKind(FirmwareKind kind) {
    return kind != FirmwareKind::Xup;
}

} // namespace tunerhub

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tunerhub {

inline constexpr std::size_t kAdaptorVersionSize = 8;    // 0xD7 and seven more bytes
inline constexpr std::size_t kControllerVersionSize = 7; // the reply to 0xD7 is exactly this long

// The adaptor's version text from its version message (byte 0 is 0xD7): bytes 1, 3, 5, 6 and 7
// as "V%d.%02d_%2d%02d%d". Nothing when the message is shorter than 8 bytes.
std::optional<std::string> adaptorVersionText(std::span<const std::uint8_t> message);

// The controller's version text from its 7-byte reply: bytes 2..6 as "V%d.%02d_%02d%02d%02d",
// a byte 2 of 0xDD shown as 1. Nothing for a reply of any other length.
std::optional<std::string> controllerVersionText(std::span<const std::uint8_t> reply);

} // namespace tunerhub

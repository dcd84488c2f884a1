#pragma once

#include "core/model/EscSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tunerhub {

inline constexpr std::size_t kSettingsPairSize = 2;   // a tag and its value, sent together
inline constexpr std::size_t kSettingsFrameSize = 56; // 28 tag/value pairs
inline constexpr std::size_t kSettingsBlockSize = 31; // one byte per field, run log included

// The controller's tag of each of the 27 parameters, in parameter order.
std::span<const std::uint8_t> settingsFrameTags();

// The closing pair of the settings frame: this tag with the value 1.
inline constexpr std::uint8_t kSettingsFrameEndTag = 0xAF;

// The 27 parameters behind their tags, then the closing pair. Each value is the field's low
// byte; the pages clamp, the frame does not.
std::array<std::uint8_t, kSettingsFrameSize> buildSettingsFrame(const EscSettings& settings);

// Copies bytes 0..30 of a current controller's settings block into fields 1..31, without any
// range test. A block shorter than 31 bytes changes nothing and returns false: a partial block
// would leave the record half old, half new.
bool parseSettingsBlock(std::span<const std::uint8_t> bytes, EscSettings& settings);

} // namespace tunerhub

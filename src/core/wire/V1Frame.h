#pragma once

#include "core/model/V1Settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tunerhub {

inline constexpr std::size_t kV1FrameSize = 20;        // ten tag/value pairs
inline constexpr std::size_t kV1FrameSizeWithBec = 28; // fourteen pairs, subtype 11

// Replies of these lengths come from V1 controllers of the older command set: they are polled with
// 0xD4, need no closing 0xE0 after a send and take ".hgm" images.
constexpr bool olderV1CommandSet(std::uint32_t replyLength) {
    return replyLength == 12 || replyLength == 15;
}

// The wire code of a cut-off choice 0..5, and back.
std::optional<std::uint8_t> v1CutoffCode(std::uint32_t cutoffVoltage);
std::optional<std::uint32_t> v1CutoffFromCode(std::uint8_t code);

// Copies a V1 controller's settings reply into `v1`. An unknown cut-off code leaves
// `v1CutoffVoltage` alone; byte 14 (BEC) is read only for subtype 11 and only when the reply
// has it, otherwise `v1BecVoltage` keeps its value. Fields whose byte the reply lacks are kept.
void parseV1Settings(std::span<const std::uint8_t> reply, V1Settings& v1);

// The V1 settings frame, sent one pair at a time: nine settings, for subtype 11 the BEC pair
// four times, then the cut-off code.
std::vector<std::uint8_t> buildV1Frame(const V1Settings& v1);

} // namespace tunerhub

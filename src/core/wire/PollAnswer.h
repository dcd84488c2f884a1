#pragma once

#include <cstdint>
#include <span>

namespace tunerhub {

// What a reply to a poll says is attached to the adaptor. Only its first byte counts.
enum class PollAnswer {
    CurrentController, // 0x2A
    LcdBox,            // 0x27
    V1Subtype10,       // 0x26
    V1Subtype11,       // 0x2B: a V1 controller with a BEC setting
    OtherAnswer,       // 0xD6 or another 0x20..0x2F: a V1 kind, nothing else happens this tick
    NoAnswer,          // anything else, or no bytes at all
};

PollAnswer classifyPollAnswer(std::span<const std::uint8_t> reply);

} // namespace tunerhub

#include "core/wire/V1Frame.h"

#include <array>
#include <utility>

namespace tunerhub {
namespace {

using V1Field = std::uint32_t V1Settings::*;

constexpr std::array<std::uint8_t, 6> kCutoffCodes{0x26, 0x28, 0x2A, 0x2C, 0x2E, 0x2F};
// The controller's own default, 3.0 V per cell.
constexpr std::uint32_t kDefaultCutoff = 2;

constexpr std::size_t kCutoffByte = 0;
constexpr std::size_t kBecByte = 14;

// Where each plain setting sits in the reply.
constexpr std::array<std::pair<std::size_t, V1Field>, 9> kReplyLayout{{
    {2, &V1Settings::v1RunningMode},
    {3, &V1Settings::v1BrakePercent},
    {4, &V1Settings::v1DragBrake},
    {5, &V1Settings::v1MotorTiming},
    {6, &V1Settings::v1InitialAcceleration},
    {7, &V1Settings::v1ThrottleLimit},
    {8, &V1Settings::v1ReversePercent},
    {10, &V1Settings::v1NeutralRange},
    {11, &V1Settings::v1MotorRotation},
}};

// The frame's pairs ahead of the BEC and cut-off pairs.
constexpr std::array<std::pair<std::uint8_t, V1Field>, 9> kFrameLayout{{
    {0xE2, &V1Settings::v1RunningMode},
    {0xE3, &V1Settings::v1BrakePercent},
    {0xE4, &V1Settings::v1DragBrake},
    {0xE5, &V1Settings::v1MotorTiming},
    {0xE6, &V1Settings::v1InitialAcceleration},
    {0xE7, &V1Settings::v1ThrottleLimit},
    {0xE8, &V1Settings::v1ReversePercent},
    {0xEA, &V1Settings::v1NeutralRange},
    {0xEB, &V1Settings::v1MotorRotation},
}};
constexpr std::uint8_t kBecTag = 0xA1;
constexpr int kBecRepeats = 4;
constexpr std::uint8_t kCutoffTag = 0xEC;

} // namespace

std::optional<std::uint8_t> v1CutoffCode(std::uint32_t cutoffVoltage) {
    if (cutoffVoltage >= kCutoffCodes.size())
        return std::nullopt;
    return kCutoffCodes[cutoffVoltage];
}

std::optional<std::uint32_t> v1CutoffFromCode(std::uint8_t code) {
    for (std::uint32_t i = 0; i < kCutoffCodes.size(); ++i)
        if (kCutoffCodes[i] == code)
            return i;
    return std::nullopt;
}

void parseV1Settings(std::span<const std::uint8_t> reply, V1Settings& v1) {
    if (reply.size() > kCutoffByte)
        if (const auto cutoff = v1CutoffFromCode(reply[kCutoffByte]))
            v1.v1CutoffVoltage = *cutoff;
    for (const auto& [index, field] : kReplyLayout)
        if (index < reply.size())
            v1.*field = reply[index];
    if (v1.v1Subtype == kV1SubtypeWithBec && kBecByte < reply.size())
        v1.v1BecVoltage = reply[kBecByte];
}

std::vector<std::uint8_t> buildV1Frame(const V1Settings& v1) {
    const bool withBec = v1.v1Subtype == kV1SubtypeWithBec;
    std::vector<std::uint8_t> frame;
    frame.reserve(withBec ? kV1FrameSizeWithBec : kV1FrameSize);
    for (const auto& [tag, field] : kFrameLayout) {
        frame.push_back(tag);
        frame.push_back(static_cast<std::uint8_t>(v1.*field));
    }
    if (withBec)
        for (int i = 0; i < kBecRepeats; ++i) {
            frame.push_back(kBecTag);
            frame.push_back(static_cast<std::uint8_t>(v1.v1BecVoltage));
        }
    // The screen's lists only offer 0..5. Should anything else reach us, send the controller's
    // default 3.0 V/cell rather than a made-up code or "no cut-off": the cut-off protects the
    // battery, so a bad value must never switch it off.
    frame.push_back(kCutoffTag);
    frame.push_back(v1CutoffCode(v1.v1CutoffVoltage).value_or(kCutoffCodes[kDefaultCutoff]));
    return frame;
}

} // namespace tunerhub

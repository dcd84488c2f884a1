/*
 * Builds the 56-byte settings frame for a current controller and reads its 31-byte settings block.
 * Values come from parameterOrder(), tags from the fixed kTags table, the two paired by index
 * alone.
 */
#include "protocol/SettingsFrame.h"

#include "settings/ParameterTable.h"

namespace tunerhub {
namespace {

// Beside parameterOrder(): the tag the controller expects for parameter No. i+1.
constexpr std::array<std::uint8_t, kParameterCount> kTags{
    0xA4, 0xE8, 0xEC, 0xEF, 0xE7, 0xEA, 0xE6, 0xEB, 0xE9, 0xE4, 0xE3, 0xED, 0xEE, 0xA6,
    0xA7, 0xE1, 0xE5, 0xA3, 0xA8, 0xA9, 0xAA, 0xA1, 0xAB, 0xA2, 0xAC, 0xAD, 0xA5,
};

// 27 tag/value pairs plus the closing pair make 56 bytes; the block carries one byte per field.
static_assert(kSettingsFrameSize == 2 * (kParameterCount + 1));
static_assert(kSettingsBlockSize == kFieldCount);

} // namespace

std::span<const std::uint8_t> settingsFrameTags() {
    return kTags;
}

std::array<std::uint8_t, kSettingsFrameSize> buildSettingsFrame(const EscSettings& settings) {
    std::array<std::uint8_t, kSettingsFrameSize> frame{};
    const auto fields = parameterOrder().first(kParameterCount);
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        // kTags[i] must stay matched to entry i of parameterOrder(); reordering one alone would
        // send values under the wrong tags.
        frame[2 * i] = kTags[i];
        frame[2 * i + 1] = static_cast<std::uint8_t>(settings.*fields[i].field);
    }
    // The closing pair fills bytes 54 and 55.
    frame[kSettingsFrameSize - 2] = kSettingsFrameEndTag;
    frame[kSettingsFrameSize - 1] = 0x01;
    return frame;
}

bool parseSettingsBlock(std::span<const std::uint8_t> bytes, EscSettings& settings) {
    const auto fields = parameterOrder();
    if (bytes.size() < fields.size())
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        settings.*fields[i].field = bytes[i];
    return true;
}

} // namespace tunerhub

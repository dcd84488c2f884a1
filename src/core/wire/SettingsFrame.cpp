/*
 * Builds the 56-byte settings frame sent to a current controller and reads the 31-byte block it
 * returns, both walking parameterOrder(): the frame takes the first 27 entries' wire tags and
 * fields, the block fills every entry's field in turn. tags() copies the 27 tags once into a
 * static array, which settingsFrameTags() hands out.
 */
#include "core/wire/SettingsFrame.h"

#include "core/model/ParameterTable.h"

namespace tunerhub {
namespace {

// The tags of the 27 parameters, read from the parameter table once.
const std::array<std::uint8_t, kParameterCount>& tags() {
    // Built on the first call; being static, the array outlives every span settingsFrameTags
    // returns.
    static const std::array<std::uint8_t, kParameterCount> table = [] {
        std::array<std::uint8_t, kParameterCount> result{};
        const auto fields = parameterOrder().first(kParameterCount);
        for (std::size_t i = 0; i < kParameterCount; ++i)
            result[i] = fields[i].wireTag;
        return result;
    }();
    return table;
}

static_assert(kSettingsFrameSize == 2 * (kParameterCount + 1));
static_assert(kSettingsBlockSize == kFieldCount);

} // namespace

std::span<const std::uint8_t> settingsFrameTags() {
    return tags();
}

std::array<std::uint8_t, kSettingsFrameSize> buildSettingsFrame(const EscSettings& settings) {
    std::array<std::uint8_t, kSettingsFrameSize> frame{};
    const auto fields = parameterOrder().first(kParameterCount);
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        frame[2 * i] = fields[i].wireTag;
        // Only the low byte is kept: a field holding 300 goes out as 44.
        frame[2 * i + 1] = static_cast<std::uint8_t>(settings.*fields[i].field);
    }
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

/*
 * Builds the update image the fuzzed engine is handed: a fixed 1,500-byte pattern for block kinds,
 * or a short record list for Xup.
 */
#include "support/EngineFuzzHost.h"

namespace tunerhub {

FirmwareImage EngineFuzzHost::image(FirmwareKind kind) {
    FirmwareImage image{kind, {}};
    if (kind != FirmwareKind::Xup) {
        image.bytes.resize(1500);
        for (std::size_t i = 0; i < image.bytes.size(); ++i)
            image.bytes[i] = static_cast<std::uint8_t>(i * 7);
        return image;
    }
    // Each record is a zero byte, its length (10, then 20), then that many bytes of i*13, so
    // 2+10+2+20 = 34 bytes in all.
    for (std::uint8_t record : {10, 20}) {
        image.bytes.push_back(0);
        image.bytes.push_back(record);
        for (std::uint8_t i = 0; i < record; ++i)
            image.bytes.push_back(static_cast<std::uint8_t>(i * 13));
    }
    return image;
}

} // namespace tunerhub

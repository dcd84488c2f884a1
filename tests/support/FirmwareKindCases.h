#pragma once

// Firmware files offered to a device of each kind: every pair of what the file holds and what its
// name ends in. Both contents are of a size the other kind takes too, so only the kind rule can
// refuse them. The core's loader, the command line and the window run the same table.

#include "core/files/FirmwareImage.h"
#include "core/model/FirmwareKind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tunerhub::test {

// What a firmware file holds.
enum class FirmwareContentSample {
    RecordText, // a controller's record image: seven records of 98 bytes as 1,400 hexadecimal digits
    BlockBytes, // 1,500 bytes under the image key, as LCD box and older controller images are
};

// The kinds as a refusal must name them, written out here rather than taken from the program.
inline const char* firmwareKindWords(FirmwareKind kind) {
    switch (kind) {
    case FirmwareKind::Xut:
        return "an LCD programme box image (.xut)";
    case FirmwareKind::Hgm:
        return "a controller block image (.hgm)";
    case FirmwareKind::Xup:
        break;
    }
    return "a controller record image (.xup, hexadecimal text)";
}
inline constexpr const char* kAnyBlockImageWords = "a block image (.hgm or .xut)";

struct FirmwareKindCase {
    FirmwareKind device; // the kind the device takes
    FirmwareContentSample content;
    const char* extension; // of the file name, dot included; "" for none
    // What the refusal says the file is; nullptr when the file is taken.
    const char* fileIs;
};

inline std::vector<FirmwareKindCase> firmwareKindCases() {
    using C = FirmwareContentSample;
    const char* record = firmwareKindWords(FirmwareKind::Xup);
    const char* block = firmwareKindWords(FirmwareKind::Hgm);
    const char* lcd = firmwareKindWords(FirmwareKind::Xut);
    return {
        // An older first-generation controller, which takes blocks: the trial's controller.
        {FirmwareKind::Hgm, C::RecordText, ".xup", record},
        {FirmwareKind::Hgm, C::RecordText, ".HGM", record},
        {FirmwareKind::Hgm, C::RecordText, ".xut", lcd},
        {FirmwareKind::Hgm, C::RecordText, ".bin", record},
        {FirmwareKind::Hgm, C::RecordText, "", record},
        {FirmwareKind::Hgm, C::BlockBytes, ".xup", record},
        {FirmwareKind::Hgm, C::BlockBytes, ".HGM", nullptr},
        {FirmwareKind::Hgm, C::BlockBytes, ".xut", lcd},
        {FirmwareKind::Hgm, C::BlockBytes, ".bin", nullptr},
        {FirmwareKind::Hgm, C::BlockBytes, "", nullptr},
        // A current controller (and a newer first-generation one), which takes records.
        {FirmwareKind::Xup, C::RecordText, ".xup", nullptr},
        {FirmwareKind::Xup, C::RecordText, ".HGM", block},
        {FirmwareKind::Xup, C::RecordText, ".xut", lcd},
        {FirmwareKind::Xup, C::RecordText, ".bin", nullptr},
        {FirmwareKind::Xup, C::RecordText, "", nullptr},
        {FirmwareKind::Xup, C::BlockBytes, ".xup", kAnyBlockImageWords},
        {FirmwareKind::Xup, C::BlockBytes, ".HGM", block},
        {FirmwareKind::Xup, C::BlockBytes, ".xut", lcd},
        {FirmwareKind::Xup, C::BlockBytes, ".bin", kAnyBlockImageWords},
        {FirmwareKind::Xup, C::BlockBytes, "", kAnyBlockImageWords},
        // The LCD programme box, which takes blocks of its own kind.
        {FirmwareKind::Xut, C::RecordText, ".xup", record},
        {FirmwareKind::Xut, C::RecordText, ".HGM", block},
        {FirmwareKind::Xut, C::RecordText, ".xut", record},
        {FirmwareKind::Xut, C::RecordText, ".bin", record},
        {FirmwareKind::Xut, C::RecordText, "", record},
        {FirmwareKind::Xut, C::BlockBytes, ".xup", record},
        {FirmwareKind::Xut, C::BlockBytes, ".HGM", block},
        {FirmwareKind::Xut, C::BlockBytes, ".xut", nullptr},
        {FirmwareKind::Xut, C::BlockBytes, ".bin", nullptr},
        {FirmwareKind::Xut, C::BlockBytes, "", nullptr},
    };
}

// The image a device must end up with from the sample: the records' bytes, or the bytes unkeyed.
inline std::vector<std::uint8_t> firmwareSampleImage(FirmwareContentSample content) {
    std::vector<std::uint8_t> image;
    if (content == FirmwareContentSample::RecordText) {
        for (int record = 0; record < 7; ++record) {
            image.push_back(0);
            image.push_back(98);
            for (int i = 0; i < 98; ++i)
                image.push_back(static_cast<std::uint8_t>(record * 98 + i));
        }
        return image;
    }
    for (int i = 0; i < 1500; ++i)
        image.push_back(static_cast<std::uint8_t>(i * 7 + i / 512));
    return image;
}

// The sample as a file holds it.
inline std::string firmwareSampleFile(FirmwareContentSample content) {
    const std::vector<std::uint8_t> image = firmwareSampleImage(content);
    std::string file;
    if (content == FirmwareContentSample::RecordText) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        for (const std::uint8_t byte : image) {
            file.push_back(kDigits[byte >> 4]);
            file.push_back(kDigits[byte & 0x0F]);
        }
        return file;
    }
    for (const std::uint8_t byte : image)
        file.push_back(static_cast<char>(byte ^ kImageKey));
    return file;
}

inline std::string firmwareCaseName(const FirmwareKindCase& c) {
    const char* device = c.device == FirmwareKind::Xut   ? "LCD box"
                         : c.device == FirmwareKind::Hgm ? "block controller"
                                                         : "record controller";
    return std::string(device) + ", " +
           (c.content == FirmwareContentSample::RecordText ? "record text" : "block bytes") + " named \"fw" +
           c.extension + "\"";
}

} // namespace tunerhub::test

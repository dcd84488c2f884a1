/*
 * Walks a HID report descriptor item by item. It tracks the Report Size, Report Count and Report
 * ID globals, with Push and Pop on a stack, and adds up the bits of every Output item per report
 * id. The result is the longest report's byte length plus the report id byte. Long items are
 * skipped whole, and any item that runs past the end, or a Pop with nothing pushed, makes the
 * result empty.
 */
#include "core/device/ReportDescriptor.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tunerhub {

namespace {

enum class ItemType : std::uint8_t { Main = 0, Global = 1, Local = 2, Reserved = 3 };

constexpr std::uint8_t kMainOutput = 0x9;
constexpr std::uint8_t kGlobalReportSize = 0x7;
constexpr std::uint8_t kGlobalReportId = 0x8;
constexpr std::uint8_t kGlobalReportCount = 0x9;
constexpr std::uint8_t kGlobalPush = 0xA;
constexpr std::uint8_t kGlobalPop = 0xB;
constexpr std::uint8_t kLongItemPrefix = 0xFE;

struct Globals {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

} // namespace

std::optional<std::size_t> outputReportLength(std::span<const std::uint8_t> descriptor) {
    Globals globals;
    std::vector<Globals> pushed;
    std::map<std::uint32_t, std::uint64_t> outputBits; // per report id
    std::size_t i = 0;
    while (i < descriptor.size()) {
        const std::uint8_t prefix = descriptor[i];
        if (prefix == kLongItemPrefix) {
            if (i + 2 >= descriptor.size())
                return std::nullopt;
            // A long item is the prefix, a data-size byte, a tag byte and that many data bytes, so
            // it takes 3 bytes plus the size.
            i += 3 + std::size_t{descriptor[i + 1]};
            if (i > descriptor.size())
                return std::nullopt;
            continue;
        }
        // The low two bits code the data size as 0, 1, 2 or, for 3, 4 bytes. For example, 0x75 has
        // size 1, type 1 (global) and tag 7 (Report Size).
        const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (i + 1 + size > descriptor.size())
            return std::nullopt;
        std::uint32_t value = 0;
        // The item's data is little-endian.
        for (std::size_t b = 0; b < size; ++b)
            value |= std::uint32_t{descriptor[i + 1 + b]} << (8 * b);
        const auto type = static_cast<ItemType>((prefix >> 2) & 3);
        const std::uint8_t tag = prefix >> 4;
        if (type == ItemType::Global) {
            switch (tag) {
            case kGlobalReportSize:
                globals.reportSize = value;
                break;
            case kGlobalReportId:
                globals.reportId = value;
                break;
            case kGlobalReportCount:
                globals.reportCount = value;
                break;
            case kGlobalPush:
                pushed.push_back(globals);
                break;
            case kGlobalPop:
                if (pushed.empty())
                    return std::nullopt;
                globals = pushed.back();
                pushed.pop_back();
                break;
            default:
                break;
            }
        } else if (type == ItemType::Main && tag == kMainOutput) {
            // Report Size 8 with Report Count 63 adds 504 bits to the current report id; several
            // Output items under one id add up.
            outputBits[globals.reportId] += std::uint64_t{globals.reportSize} * globals.reportCount;
        }
        i += 1 + size;
    }
    if (outputBits.empty())
        return 0;
    std::uint64_t longest = 0;
    for (const auto& [id, bits] : outputBits)
        longest = std::max(longest, (bits + 7) / 8);
    // The report id byte leads every report, a zero one when the device numbers none.
    return static_cast<std::size_t>(longest + 1);
}

} // namespace tunerhub

/*
 * Checks outputReportLength against a table of report descriptors and the length in bytes each
 * should give, or nullopt where a descriptor cannot be read to its end. Each case's items are
 * wrapped in one vendor-page application collection so only the body varies between cases, and
 * SCOPED_TRACE tags any failure with the case's name.
 */
#include "core/device/ReportDescriptor.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Vendor-defined page, one application collection, the items of the body, end collection.
Bytes wrap(const Bytes& body) {
    static constexpr std::uint8_t kHeader[] = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01};
    // Header first, then the body, then the end-collection byte, so every item of the body falls
    // inside the one collection.
    Bytes descriptor(std::begin(kHeader), std::end(kHeader));
    for (const std::uint8_t b : body)
        descriptor.push_back(b);
    descriptor.push_back(0xC0);
    return descriptor;
}

TEST(ReportDescriptor, OutputReportLengthIsTheLongestOutputReportPlusItsIdByte) {
    struct Case {
        const char* name;
        Bytes descriptor;
        std::optional<std::size_t> length;
    };
    // Expected lengths are the largest output report plus one id byte, even without report ids: 64
    // is the 63-byte output of id 2 plus its id, and the input-only id 3 does not count; 33 is 32
    // data bytes plus a zero id byte. nullopt marks bytes that end inside an item, or a pop with
    // nothing pushed.
    const Case cases[] = {
        {"numbered reports: the longest output wins",
         wrap({0x85, 0x02, 0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0x91, 0x02,   // id 2: 63 bytes out
               0x85, 0xFD, 0x75, 0x08, 0x95, 0x04, 0x09, 0x01, 0x91, 0x02,   // id 0xFD: 4 bytes out
               0x85, 0x03, 0x75, 0x08, 0x95, 0x7F, 0x09, 0x01, 0x81, 0x02}), // id 3: input only
         64},
        {"no report ids still count a zero id byte", wrap({0x75, 0x08, 0x95, 0x20, 0x09, 0x01, 0x91, 0x02}),
         33},
        {"fields of one report add up, bits round up",
         wrap({0x85, 0x01, 0x75, 0x01, 0x95, 0x05, 0x91, 0x02, 0x75, 0x03,
               0x95, 0x01, 0x91, 0x03, 0x75, 0x01, 0x95, 0x01, 0x91, 0x03}),
         3},
        {"two-byte report count", wrap({0x85, 0x02, 0x75, 0x08, 0x96, 0x00, 0x01, 0x91, 0x02}), 257},
        {"push and pop restore the globals",
         wrap({0x85, 0x02, 0x75, 0x08, 0x95, 0x10, 0xA4, 0x95, 0x30, 0x81, 0x02, 0xB4, 0x91, 0x02}), 17},
        {"long items are stepped over",
         wrap({0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x08, 0x91, 0x02}), 9},
        {"no output report", wrap({0x75, 0x08, 0x95, 0x40, 0x81, 0x02}), 0},
        {"empty descriptor", {}, 0},
        {"item cut short", {0x06, 0x00, 0xFF, 0x95}, std::nullopt},
        {"long item cut short", {0xFE, 0x05, 0x10, 0x00}, std::nullopt},
        {"pop without push", wrap({0xB4, 0x91, 0x02}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outputReportLength(c.descriptor), c.length);
    }
}

} // namespace
} // namespace tunerhub

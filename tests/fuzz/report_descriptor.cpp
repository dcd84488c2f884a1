// The HID report descriptor parser that gives the adaptor's output report length.
#include "core/device/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)tunerhub::outputReportLength(std::span<const std::uint8_t>(data, size));
    return 0;
}

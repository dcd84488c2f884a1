#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tunerhub {

// Length in bytes of the device's longest output report, report id byte included, worked out
// from its HID report descriptor; 0 when it has no output report. Nothing for a descriptor that
// cannot be read to its end.
std::optional<std::size_t> outputReportLength(std::span<const std::uint8_t> descriptor);

} // namespace tunerhub

#pragma once

#include <cstdint>

namespace tunerhub {

// Status bytes of HidDeviceLibrary. The link relies on 0 and 4; the others only say "failed".
namespace HidStatus {
inline constexpr std::uint8_t Success = 0;
inline constexpr std::uint8_t DeviceNotFound = 1;
inline constexpr std::uint8_t InvalidHandle = 2;
inline constexpr std::uint8_t InvalidParameter = 3;
inline constexpr std::uint8_t TransferTimeout = 4; // fewer input reports were waiting than asked for
inline constexpr std::uint8_t TransferFailed = 5;
inline constexpr std::uint8_t BufferTooSmall = 6;
inline constexpr std::uint8_t UnsupportedString = 7;
} // namespace HidStatus

} // namespace tunerhub

#pragma once

#include "core/state/Translatable.h"

#include <cstdint>

namespace tunerhub {

inline constexpr const char* kApplicationTitle = "Tuner Hub V8.0";

// Timer periods in milliseconds.
inline constexpr int kTransferPeriodMs = 100;
inline constexpr int kBlockHandshakePeriodMs = 200; // block protocol up to the first full block
inline constexpr int kBlockDataPeriodMs = 50;       // full blocks
inline constexpr int kLastBlockPeriodMs = 400;      // from the last block on
inline constexpr int kRecordHandshakePeriodMs = 200;
inline constexpr int kRecordPeriodMs = 120; // one record per two ticks
inline constexpr int kReconnectPeriodMs = 200;
inline constexpr int kReconnectAfterUpdatePeriodMs = 500;
inline constexpr int kPortPeriodMs = 50;          // while a serial port is there
inline constexpr int kPortFallbackPeriodMs = 100; // UpData without the adaptor

// Progress window ranges: idle and the first read or a send of the settings and curves.
inline constexpr std::uint32_t kProgressMaximumIdle = 409;
inline constexpr std::uint32_t kProgressMaximumTransfer = 440;

// Progress window captions.
inline constexpr const char* kProgressTitle = TUNERHUB_TEXT("Messages", "Esc Process......");
inline constexpr const char* kCaptionRead = TUNERHUB_TEXT("Messages", "Read From Esc Process......");
inline constexpr const char* kCaptionSend = TUNERHUB_TEXT("Messages", "Send to Esc Process......");

// The first-generation controller's status line.
inline constexpr const char* kV1StatusReading = TUNERHUB_TEXT("Messages", "Esc Reading......");
inline constexpr const char* kV1StatusSending = TUNERHUB_TEXT("Messages", "Esc Sending......");
inline constexpr const char* kV1StatusReadOk = TUNERHUB_TEXT("Messages", "Read Ok");
inline constexpr const char* kV1StatusSendOk = TUNERHUB_TEXT("Messages", "Send Ok");
inline constexpr const char* kV1StatusDefaultOk = TUNERHUB_TEXT("Messages", "Default Ok");

} // namespace tunerhub

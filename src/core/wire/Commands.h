#pragma once

#include "core/model/CurveData.h"

#include <array>
#include <cstdint>

namespace tunerhub {

// Bytes the program sends to the adaptor, the controller or the LCD programme box. Each
// single-byte command is a payload of its own.
namespace Cmd {
inline constexpr std::uint8_t PollA = 0xD4; // the two polls alternate while nothing answers
inline constexpr std::uint8_t PollB = 0xD5;
inline constexpr std::uint8_t ReadVersion = 0xD7;
inline constexpr std::uint8_t ReadSettings = 0xD8;
inline constexpr std::uint8_t ReadBoostCurve = 0xDE;
inline constexpr std::uint8_t ReadBrakeCurve = 0xDB;
inline constexpr std::uint8_t ReadThrottleCurve = 0xD9;
inline constexpr std::uint8_t WriteBoostCurve = 0xDF;
inline constexpr std::uint8_t WriteBrakeCurve = 0xDC;
inline constexpr std::uint8_t WriteThrottleCurve = 0xDA;
inline constexpr std::uint8_t V1SendClose = 0xE0;   // ends a V1 send on the newer V1 command set
inline constexpr std::uint8_t LcdUpdateMode = 0xD3; // the box answers with 0xD7
inline constexpr std::uint8_t EscUpdateMode = 0xD6; // also the echo of the controller's 0xD6

// Two-byte commands of the block-mode image transfer.
inline constexpr std::uint8_t BlockPrefix = 0x13;
inline constexpr std::array<std::uint8_t, 2> BlockOpen{BlockPrefix, 0x7E};    // answered "ok"
inline constexpr std::array<std::uint8_t, 2> BlockAllSent{BlockPrefix, 0x81}; // answered "ok"
inline constexpr std::array<std::uint8_t, 2> BlockClose{BlockPrefix, 0xCF};   // no answer
} // namespace Cmd

// Bytes the program receives.
namespace Answer {
// First byte of a poll answer.
inline constexpr std::uint8_t CurrentController = 0x2A; // '*'
inline constexpr std::uint8_t LcdBox = 0x27;            // '\''
inline constexpr std::uint8_t V1Subtype10 = 0x26;       // '&'
inline constexpr std::uint8_t V1Subtype11 = 0x2B;       // '+': a V1 controller with a BEC setting
inline constexpr std::uint8_t UpdateMode = 0xD6;        // the controller asks for an update echo
inline constexpr std::uint8_t PollRangeFirst = 0x20;    // any 0x20..0x2F is an answer of some kind
inline constexpr std::uint8_t PollRangeLast = 0x2F;

// Byte 0 of the adaptor's version message, and the device's "ready for the image" signal.
inline constexpr std::uint8_t Version = 0xD7;
// First byte of a curve read's reply; the last byte of a write command's reply.
inline constexpr std::uint8_t CurveMarker = 0x80;
// Acknowledgement of a settings pair or frame: byte 0 or the last byte.
inline constexpr std::uint8_t Ack = 0x01;
// Record protocol answers.
inline constexpr std::uint8_t RecordAccepted = 0x11;
inline constexpr std::uint8_t RecordRefused = 0x12;
// Block protocol acknowledgement "ok".
inline constexpr std::array<std::uint8_t, 2> Ok{0x6F, 0x6B};
// A byte 2 of this value in the controller's version reply is shown as major version 1.
inline constexpr std::uint8_t VersionMajorOne = 0xDD;
} // namespace Answer

struct CurveCommands {
    std::uint8_t read;
    std::uint8_t write;
};

constexpr CurveCommands curveCommands(CurveId curve) {
    switch (curve) {
    case CurveId::Boost:
        return {Cmd::ReadBoostCurve, Cmd::WriteBoostCurve};
    case CurveId::Brake:
        return {Cmd::ReadBrakeCurve, Cmd::WriteBrakeCurve};
    case CurveId::Throttle:
        break;
    }
    return {Cmd::ReadThrottleCurve, Cmd::WriteThrottleCurve};
}

} // namespace tunerhub

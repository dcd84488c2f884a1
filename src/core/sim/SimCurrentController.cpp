/*
 * Simulates a current controller by dispatching each incoming report. While a firmware transfer
 * runs, all bytes go to the record receiver. While a curve write is pending, bytes fill the curve
 * block up to kCurveWriteSize. Anything else is taken as one command by its first byte. Settings
 * fields are visited in parameterOrder() for both reads and tagged writes, and curves cross the
 * wire through simwire with a two-byte checksum. Faults read from the line alter acknowledgements,
 * checksums, markers and stored values.
 */
#include "core/sim/SimCurrentController.h"

#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"
#include "core/sim/SimWire.h"

#include <algorithm>

namespace tunerhub {
namespace {

constexpr std::uint8_t kPollAnswer = 0x2A;

std::optional<CurveId> curveRead(std::uint8_t command) {
    switch (command) {
    case 0xDE:
        return CurveId::Boost;
    case 0xDB:
        return CurveId::Brake;
    case 0xD9:
        return CurveId::Throttle;
    default:
        return std::nullopt;
    }
}

std::optional<CurveId> curveWrite(std::uint8_t command) {
    switch (command) {
    case 0xDF:
        return CurveId::Boost;
    case 0xDC:
        return CurveId::Brake;
    case 0xDA:
        return CurveId::Throttle;
    default:
        return std::nullopt;
    }
}

bool isTag(std::uint8_t byte) {
    // Tags have 0xA or 0xE as their high nibble, so none clashes with the 0xD4 to 0xDF commands.
    return (byte & 0xF0) == 0xA0 || (byte & 0xF0) == 0xE0;
}

} // namespace

SimCurrentController::SimCurrentController() : m_settings(factoryDefaults()) {
    // These run-log figures stand until driveRun() recomputes them.
    m_settings.minBatteryVoltage = 74;
    m_settings.maxEscTemperature = 62;
    m_settings.maxMotorTemperature = 71;
    m_settings.maxMotorRpm = 38;
    m_curves.fill(simwire::linearCurve());
}

void SimCurrentController::driveRun() {
    ++m_runs;
    // Both timing options count one degree an option; the figures stay within a byte.
    const std::uint32_t timing = m_settings.boostTiming + m_settings.turboTiming;
    const std::uint32_t spread = m_runs % 3;
    // With both timings at 10 on the first run (spread 1), the results are 55+16+1 = 72, 45+10+1 =
    // 56, 78-(3+1) = 74 and 32+10 = 42.
    m_settings.maxMotorTemperature = std::min<std::uint32_t>(55 + timing * 4 / 5 + spread, 255);
    m_settings.maxEscTemperature = std::min<std::uint32_t>(45 + timing / 2 + spread, 255);
    // The min keeps the subtraction from going below zero.
    m_settings.minBatteryVoltage = 78 - std::min<std::uint32_t>(timing / 6 + spread, 78);
    m_settings.maxMotorRpm = std::min<std::uint32_t>(32 + timing / 2, 255);
}

void SimCurrentController::reset() {
    m_curveWrite.reset();
    m_curveBlock.clear();
    m_firmware.reset();
}

void SimCurrentController::receive(std::span<const std::uint8_t> bytes, SimLine& line) {
    // The record receiver never hands bytes back, so in update mode nothing reaches command().
    if (m_firmware.active()) {
        m_firmware.receive(bytes, line);
        return;
    }
    // A block that does not follow its write command in time is given up.
    if (m_curveWrite && m_curveBlock.expired(line.nowMs()))
        m_curveWrite.reset();
    if (m_curveWrite) {
        std::size_t used = 0;
        // Only the bytes the block still lacks are taken. A block split over reports waits here
        // for the rest, and bytes past the block are handled as a command.
        while (used < bytes.size() && m_curveBlock.size() < simwire::kCurveWriteSize)
            m_curveBlock.push(bytes[used++], line.nowMs());
        if (m_curveBlock.size() == simwire::kCurveWriteSize)
            takeCurveBlock(line);
        bytes = bytes.subspan(used);
        if (bytes.empty())
            return;
    }
    command(bytes, line);
}

void SimCurrentController::command(std::span<const std::uint8_t> bytes, SimLine& line) {
    if (bytes.empty())
        return;
    line.noteMessage(bytes);
    const std::uint8_t first = bytes[0];
    if (isTag(first)) {
        takePairs(bytes, line);
        return;
    }
    switch (first) {
    case 0xD4:
    case 0xD5:
        line.reply({kPollAnswer});
        return;
    case 0xD7:
        line.reply({m_version.begin(), m_version.end()});
        return;
    case 0xD8:
        sendSettings(line);
        return;
    case 0xD6:
        m_firmware.start(line);
        return;
    default:
        break;
    }
    if (const auto id = curveRead(first)) {
        sendCurve(*id, line);
    } else if (const auto id = curveWrite(first)) {
        m_curveWrite = id;
        m_curveBlock.restart(line.nowMs());
        line.reply({simwire::kCurveMarker});
    }
}

// A single pair or a whole frame: each value lands in the field its tag names; the frame's
// closing pair carries no setting. One acknowledgement per message.
void SimCurrentController::takePairs(std::span<const std::uint8_t> bytes, SimLine& line) {
    const auto& tags = simwire::settingsTags();
    const auto fields = parameterOrder();
    // Steps in pairs; an odd trailing byte and tags not in the list are ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto* tag = std::find(tags.begin(), tags.end(), bytes[i]);
        // A tag's position in settingsTags() picks the field at the same position in
        // parameterOrder().
        if (tag != tags.end())
            m_settings.*fields[static_cast<std::size_t>(tag - tags.begin())].field =
                line.faults().misstoreSettings ? bytes[i + 1] + 1u : bytes[i + 1];
    }
    if (!line.faults().dropSettingsAcks)
        line.reply({simwire::kAck});
}

void SimCurrentController::sendSettings(SimLine& line) const {
    std::vector<std::uint8_t> block;
    for (const FieldDescriptor& field : parameterOrder())
        block.push_back(static_cast<std::uint8_t>(m_settings.*field.field));
    line.reply(std::move(block));
}

void SimCurrentController::sendCurve(CurveId id, SimLine& line) const {
    const auto data = simwire::curveDataBytes(curve(id));
    simwire::CurveSum sum = simwire::curveSum(data);
    const SimFaults& faults = line.faults();
    if (faults.wrongCurveChecksum)
        sum.r = static_cast<std::uint8_t>((sum.r + 1) % 100);
    std::vector<std::uint8_t> block;
    block.push_back(faults.missingCurveMarker ? 0x00 : simwire::kCurveMarker);
    block.insert(block.end(), data.begin(), data.end());
    block.push_back(sum.q);
    block.push_back(sum.r);
    line.reply(std::move(block));
}

void SimCurrentController::takeCurveBlock(SimLine& line) {
    const auto block = m_curveBlock.bytes();
    line.noteMessage(block);
    const auto data = block.first<simwire::kCurveDataBytes>();
    const simwire::CurveSum sum = simwire::curveSum(data);
    // The block is the data bytes followed by the quotient and remainder of their sum.
    if (block[simwire::kCurveDataBytes] == sum.q && block[simwire::kCurveDataBytes + 1] == sum.r) {
        simwire::storeCurveDataBytes(data, curve(*m_curveWrite));
        line.reply({simwire::kAck});
    } else {
        ++m_rejectedCurveBlocks;
        line.reply({0x00});
    }
    // Whether the block was accepted or not, the write ends here and the next bytes are commands.
    m_curveWrite.reset();
    m_curveBlock.clear();
}

} // namespace tunerhub

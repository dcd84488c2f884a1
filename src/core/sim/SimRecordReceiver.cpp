/*
 * Runs a record firmware transfer. start() answers and waits for the echo, then receive() collects
 * length-prefixed records. record() keeps each one unless a fault on the line makes it answer
 * otherwise.
 */
#include "core/sim/SimRecordReceiver.h"

namespace tunerhub {
namespace {
constexpr std::uint8_t kUpdateMode = 0xD6;
constexpr std::uint8_t kReady = 0xD7;
} // namespace

void SimRecordReceiver::start(SimLine& line) {
    m_state = State::AwaitEcho;
    m_pending.clear();
    m_image.clear();
    m_recordSizes.clear();
    line.reply({kUpdateMode});
}

void SimRecordReceiver::reset() {
    m_state = State::Idle;
    m_pending.clear();
}

std::size_t SimRecordReceiver::receive(std::span<const std::uint8_t> bytes, SimLine& line) {
    std::size_t used = 0;
    while (used < bytes.size() && active()) {
        const std::uint8_t byte = bytes[used++];
        if (m_state == State::AwaitEcho) {
            // Each byte while waiting for the echo is noted as its own message; bytes other than
            // 0xD6 get no answer.
            const std::uint8_t message[] = {byte};
            line.noteMessage(message);
            if (byte == kUpdateMode) {
                line.reply({kReady});
                m_state = State::Records;
            }
            continue;
        }
        m_pending.push(byte, line.nowMs());
        if (m_pending.size() < 2)
            continue;
        const std::size_t length = static_cast<std::size_t>(m_pending[0] << 8 | m_pending[1]);
        // With a length of 0x00 0x03, the record is complete at five bytes, header included.
        if (m_pending.size() == length + 2) {
            line.noteMessage(m_pending.bytes());
            record(line);
            m_pending.clear();
        }
    }
    return used;
}

void SimRecordReceiver::record(SimLine& line) {
    SimFaults& faults = line.faults();
    if (faults.refuseRecords) {
        line.reply({kRefused});
        return;
    }
    if (faults.badRecordAnswers > 0) {
        // The count lives in the line's faults, so it runs down across transfers.
        --faults.badRecordAnswers;
        line.reply({kGarbled});
        return;
    }
    m_image.insert(m_image.end(), m_pending.bytes().begin(), m_pending.bytes().end());
    m_recordSizes.push_back(m_pending.size());
    line.reply({kAccepted});
}

} // namespace tunerhub

/*
 * Plays the receiving side of a block firmware transfer as a state machine. start() answers the
 * trigger and enters Opening. receive() gathers bytes in a SimCollector until wanted() reports a
 * complete message, and handle() acts on it according to the state. The states run Opening, Total,
 * then Header and Data alternating once per block, then Closing and back to Idle, which stops
 * receive() and hands leftover bytes back.
 */
#include "core/sim/SimBlockReceiver.h"

namespace tunerhub {
namespace {
constexpr std::uint8_t kReady = 0xD7;
constexpr std::uint8_t kCommandPrefix = 0x13;
constexpr std::uint8_t kOpen = 0x7E;
constexpr std::uint8_t kAllSent = 0x81;
constexpr std::uint8_t kClose = 0xCF;
} // namespace

void SimBlockReceiver::start(SimLine& line) {
    m_state = State::Opening;
    // Starts the pause count at the trigger, so a program that never follows up is given up after
    // kGapMs.
    m_pending.restart(line.nowMs());
    m_image.clear();
    m_blockLengths.clear();
    m_announced.reset();
    m_finished = false;
    line.reply({kReady});
}

void SimBlockReceiver::reset() {
    m_state = State::Idle;
    m_pending.clear();
}

void SimBlockReceiver::ok(SimLine& line) {
    line.reply({0x6F, 0x6B});
}

std::size_t SimBlockReceiver::wanted() const {
    switch (m_state) {
    case State::Opening:
        // The program repeats the trigger alone when the box stayed quiet.
        return m_pending[0] == m_trigger ? 1 : 2;
    case State::Data:
        return m_blockLength;
    default:
        return 2;
    }
}

std::size_t SimBlockReceiver::receive(std::span<const std::uint8_t> bytes, SimLine& line) {
    // A transfer the program went quiet on is given up, so its next command is heard as one.
    if (m_pending.expired(line.nowMs())) {
        reset();
        return 0;
    }
    std::size_t used = 0;
    // Stops as soon as a message sets the state back to Idle; the bytes left over are not counted
    // in the result.
    while (used < bytes.size() && active()) {
        m_pending.push(bytes[used++], line.nowMs());
        if (m_pending.size() < wanted())
            continue;
        line.noteMessage(m_pending.bytes());
        handle(line);
        m_pending.clear();
    }
    return used;
}

void SimBlockReceiver::handle(SimLine& line) {
    const std::uint8_t first = m_pending[0];
    const std::uint8_t second = m_pending.size() > 1 ? m_pending[1] : 0;
    switch (m_state) {
    case State::Idle:
        break;
    case State::Opening:
        if (m_pending.size() == 1) {
            line.reply({kReady});
        } else if (first == kCommandPrefix && second == kOpen) {
            ok(line);
            m_state = State::Total;
        }
        break;
    case State::Total:
        // The total is stored but not acknowledged; the next two bytes are read as a block header.
        m_announced = static_cast<std::uint16_t>(first << 8 | second);
        m_state = State::Header;
        break;
    case State::Header:
        // Block lengths never reach 0x1300, so a leading 0x13 is a command.
        if (first == kCommandPrefix) {
            if (second == kAllSent) {
                ok(line);
                m_state = State::Closing;
            } else if (second == kClose) {
                m_finished = true;
                m_state = State::Idle;
            }
        } else {
            // Big-endian: 0x01 0x00 gives a block of 256 bytes, which wanted() then waits for.
            m_blockLength = static_cast<std::size_t>(first << 8 | second);
            // An empty block is acknowledged at once and the receiver stays in Header.
            if (m_blockLength == 0)
                ok(line);
            else
                m_state = State::Data;
        }
        break;
    case State::Data:
        // Only the data bytes are kept, because the two-byte header was cleared with the previous
        // message.
        m_image.insert(m_image.end(), m_pending.bytes().begin(), m_pending.bytes().end());
        m_blockLengths.push_back(m_pending.size());
        ok(line);
        m_state = State::Header;
        break;
    case State::Closing:
        if (first == kCommandPrefix && second == kClose) {
            m_finished = true;
            m_state = State::Idle;
        } else if (first == kCommandPrefix && second == kAllSent) {
            ok(line);
        }
        break;
    }
}

} // namespace tunerhub

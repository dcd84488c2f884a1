#pragma once

#include "core/sim/SimCollector.h"
#include "core/sim/SimLine.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tunerhub {

// The receiving end of the record protocol (current controllers, newer V1 controllers): on the
// update command it answers 0xD6, on the program's echo 0xD7, then takes records of a 16-bit
// big-endian length L and L bytes, answering each with 0x11. It stays in update mode until the
// adaptor is opened anew.
class SimRecordReceiver {
public:
    static constexpr std::uint8_t kAccepted = 0x11;
    static constexpr std::uint8_t kRefused = 0x12;
    static constexpr std::uint8_t kGarbled = 0x55; // what a bad answer looks like

    bool active() const { return m_state != State::Idle; }
    // The update command arrived: a new transfer starts.
    void start(SimLine& line);
    // Takes bytes while in update mode; returns how many it used.
    std::size_t receive(std::span<const std::uint8_t> bytes, SimLine& line);
    void reset();

    // The records answered 0x11, joined, length fields included: the image as the file held it.
    const std::vector<std::uint8_t>& image() const { return m_image; }
    // Size of each accepted record, length field included.
    const std::vector<std::size_t>& recordSizes() const { return m_recordSizes; }

private:
    enum class State { Idle, AwaitEcho, Records };

    void record(SimLine& line);

    State m_state = State::Idle;
    SimCollector m_pending;
    std::vector<std::uint8_t> m_image;
    std::vector<std::size_t> m_recordSizes;
};

} // namespace tunerhub

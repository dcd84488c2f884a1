#pragma once

#include "core/sim/SimCollector.h"
#include "core/sim/SimLine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tunerhub {

// The receiving end of the block protocol (LCD programme box, older V1 controllers): after the
// trigger command it answers 0xD7, then takes 0x13 0x7E ("ok"), the total length, blocks of a
// 2-byte big-endian length and that many bytes ("ok" each), 0x13 0x81 ("ok") and 0x13 0xCF. A
// pause of the program longer than the collector's gap ends the transfer.
class SimBlockReceiver {
public:
    explicit SimBlockReceiver(std::uint8_t trigger) : m_trigger(trigger) {}

    bool active() const { return m_state != State::Idle; }
    // The trigger command arrived: a new transfer starts.
    void start(SimLine& line);
    // Takes bytes while a transfer runs; returns how many it used (all of them unless the
    // transfer ended inside `bytes`).
    std::size_t receive(std::span<const std::uint8_t> bytes, SimLine& line);
    void reset();

    // Every acknowledged block of the last transfer, joined.
    const std::vector<std::uint8_t>& image() const { return m_image; }
    const std::vector<std::size_t>& blockLengths() const { return m_blockLengths; }
    // The total length the program announced, once it has.
    std::optional<std::uint16_t> announcedLength() const { return m_announced; }
    // The last transfer ended with 0x13 0xCF.
    bool finished() const { return m_finished; }

private:
    enum class State { Idle, Opening, Total, Header, Data, Closing };

    std::size_t wanted() const;
    void handle(SimLine& line);
    static void ok(SimLine& line);

    std::uint8_t m_trigger;
    State m_state = State::Idle;
    SimCollector m_pending;
    std::size_t m_blockLength = 0;
    std::vector<std::uint8_t> m_image;
    std::vector<std::size_t> m_blockLengths;
    std::optional<std::uint16_t> m_announced;
    bool m_finished = false;
};

} // namespace tunerhub

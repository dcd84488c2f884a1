#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tunerhub {

// Gathers the bytes of one message that may come over several reports. After a pause longer than
// kGapMs a half message is dropped, as the controller's receiver does, so a transfer the program
// abandoned does not swallow the next command.
class SimCollector {
public:
    static constexpr std::uint64_t kGapMs = 1000;

    void push(std::uint8_t byte, std::uint64_t nowMs);
    void clear() { m_bytes.clear(); }
    // Empties it and starts the pause count now, for a message announced by a command.
    void restart(std::uint64_t nowMs) {
        m_bytes.clear();
        m_lastMs = nowMs;
    }
    // The line has been quiet for longer than kGapMs.
    bool expired(std::uint64_t nowMs) const { return nowMs > m_lastMs + kGapMs; }
    std::size_t size() const { return m_bytes.size(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::uint8_t operator[](std::size_t i) const { return m_bytes[i]; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_lastMs = 0;
};

} // namespace tunerhub

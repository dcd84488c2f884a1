#pragma once

#include <cstdint>
#include <vector>

namespace tunerhub {

struct SimLogEntry {
    std::uint64_t timeMs = 0; // the bus clock when it happened
    std::vector<std::uint8_t> bytes;
};

// Everything that crossed the simulated adaptor, for assertions and for watching a demo.
struct SimTrafficLog {
    std::vector<SimLogEntry> reports;    // payload of each data report the program wrote, as it came
    std::vector<SimLogEntry> messages;   // the same bytes joined into the messages the device took them as
    std::vector<SimLogEntry> replies;    // every answer the device gave, whole, before any delay or split
    std::vector<std::uint64_t> connects; // times of the connect reports

    void clear() {
        reports.clear();
        messages.clear();
        replies.clear();
        connects.clear();
    }
};

} // namespace tunerhub

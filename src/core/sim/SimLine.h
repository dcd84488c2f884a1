#pragma once

#include "core/sim/SimFaults.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tunerhub {

// The serial line between the adaptor and the device behind it, as the device sees it.
class SimLine {
public:
    virtual ~SimLine() = default;

    // Sends an answer back through the adaptor (which applies latency and faults).
    virtual void reply(std::vector<std::uint8_t> bytes) = 0;
    // Notes bytes the device has taken as one complete message.
    virtual void noteMessage(std::span<const std::uint8_t> bytes) = 0;
    virtual SimFaults& faults() = 0;
    virtual std::uint64_t nowMs() const = 0;
};

} // namespace tunerhub

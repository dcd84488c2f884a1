#pragma once

#include "support/EngineFuzzWorld.h"
#include "support/FakeHidTransport.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tunerhub {

// Runs an engine script (see EngineOp) against the engine over a scripted adaptor: the fuzz
// target's input, and the inputs of its past findings replayed by the core tests.
class EngineScript {
public:
    static constexpr std::size_t kReportLength = 64;
    // After the script the adaptor falls silent and the engine runs on this long.
    static constexpr std::uint64_t kQuietAfterMs = 5000;

    EngineScript();
    EngineScript(const EngineScript&) = delete;
    EngineScript& operator=(const EngineScript&) = delete;

    void run(std::span<const std::uint8_t> script);

    FakeHidTransport::Device& adaptor() { return m_adaptor; }
    const FakeHidTransport::Device& adaptor() const { return m_adaptor; }
    EngineFuzzWorld& world() { return m_world; }

private:
    FakeHidTransport m_transport;
    FakeHidTransport::Device& m_adaptor;
    EngineFuzzWorld m_world;
};

} // namespace tunerhub

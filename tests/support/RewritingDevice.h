#pragma once

#include "core/sim/SimDevice.h"
#include "core/sim/SimLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tunerhub {

// A simulated device whose answers pass through a rewrite before they leave: a controller that
// lengthens, replaces or swallows some replies and otherwise behaves as itself.
class RewritingDevice : public SimDevice, private SimLine {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Gets the message the device is answering and its reply; an empty result drops the reply.
    using Rewrite = std::function<Bytes(std::span<const std::uint8_t> message, Bytes reply)>;

    RewritingDevice(std::unique_ptr<SimDevice> inner, Rewrite rewrite)
        : m_inner(std::move(inner)), m_rewrite(std::move(rewrite)) {}

    SimDeviceKind kind() const override { return m_inner->kind(); }
    void receive(std::span<const std::uint8_t> bytes, SimLine& line) override {
        m_line = &line;
        m_message.assign(bytes.begin(), bytes.end());
        m_inner->receive(bytes, *this);
    }
    void reset() override { m_inner->reset(); }

private:
    void reply(Bytes bytes) override {
        Bytes rewritten = m_rewrite(m_message, std::move(bytes));
        if (!rewritten.empty())
            m_line->reply(std::move(rewritten));
    }
    void noteMessage(std::span<const std::uint8_t> bytes) override { m_line->noteMessage(bytes); }
    SimFaults& faults() override { return m_line->faults(); }
    std::uint64_t nowMs() const override { return m_line->nowMs(); }

    std::unique_ptr<SimDevice> m_inner;
    Rewrite m_rewrite;
    SimLine* m_line = nullptr;
    Bytes m_message;
};

} // namespace tunerhub

#pragma once

#include <cstdint>

namespace tunerhub {

// What happened in the model. Each names state that changed, never a part of a window: a front end
// decides what to show anew for it.
enum class Change : std::uint32_t {
    Connection = 1u << 0,        // the link, the adaptor, the controller that answers, the LCD box mode
                                 // (`connection`, `view.indicatorsShown`, `view.v1ScreenShown`)
    Operation = 1u << 1,         // an operation or transfer began, moved on or ended (`transferBusy`,
                                 // the engine's step)
    Progress = 1u << 2,          // the progress of a transfer or update (`view.progress*`)
    SetUp = 1u << 3,             // the core put a set-up into the edit: a read, a preset, the
                                 // defaults, a file (`settings` and the curves)
    RunLog = 1u << 4,            // the run log of the last run, as read or loaded
    Edit = 1u << 5,              // the racer's edit changed, by a choice or by the core
    ControllerCopy = 1u << 6,    // what the controller holds (`controller`)
    ControllerVersion = 1u << 7, // the controller's version as read (`view.softwareText`)
    V1Values = 1u << 8,          // the core put a first-generation controller's values into the edit
    V1Status = 1u << 9,          // the first-generation controller's status line (`view.v1Status`)
    Outcome = 1u << 10,          // an outcome the racer should notice at once: a read or a send done,
                                 // the defaults loaded
    RunHistory = 1u << 11,       // the run-log history gained a run (`Session::runLog()`)
    Document = 1u << 12,         // the set-up document was opened, saved, closed, given notes, or
                                 // met a controller (`Session::document()`)
};

// A set of changes.
class Changes {
public:
    constexpr Changes() = default;
    constexpr Changes(Change change) : m_bits(static_cast<std::uint32_t>(change)) {} // NOLINT: a set of one

    constexpr bool has(Change change) const { return (m_bits & static_cast<std::uint32_t>(change)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr Changes operator|(Changes other) const { return Changes(m_bits | other.m_bits); }
    constexpr bool operator==(const Changes&) const = default;

private:
    constexpr explicit Changes(std::uint32_t bits) : m_bits(bits) {}
    std::uint32_t m_bits = 0;
};

constexpr Changes operator|(Change a, Change b) {
    return Changes(a) | Changes(b);
}

} // namespace tunerhub

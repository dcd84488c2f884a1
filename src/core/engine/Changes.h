#pragma once

#include <cstdint>

namespace tunerhub {

// What changed in the state a front end shows, so it can redraw just that.
enum class Change : std::uint32_t {
    Lamps = 1u << 0,           // the ESC and USB lamps
    Window = 1u << 1,          // the window's background
    Skin = 1u << 2,            // the skin pictures may have to change (`skinReloadPending`)
    Indicators = 1u << 3,      // the lamps and their labels shown or hidden (`view.indicatorsShown`)
    Controls = 1u << 4,        // the window's own data: lamp labels, the open curve editor
    CommandButtons = 1u << 5,  // APPLY and DEFAULT
    PageView = 1u << 6,        // the chosen page (`pages.currentPage`)
    Settings = 1u << 7,        // the setting pages' values (`settings`, the curves)
    RunLog = 1u << 8,          // the Data page's values
    Progress = 1u << 9,        // the progress window (`view.progress*`)
    Software = 1u << 10,       // the controller's version (`view.softwareText`)
    V1Screen = 1u << 11,       // the V1 screen shown or hidden (`view.v1ScreenShown`)
    V1Settings = 1u << 12,     // the V1 screen's values (`v1`)
    V1Status = 1u << 13,       // the V1 screen's status line (`view.v1Status`)
    Attention = 1u << 14,      // something the user should notice now: the window beeps
    ControllerCopy = 1u << 15, // what the controller holds (`controller`): the unsent marks anew
    RunHistory = 1u << 16,     // the run-log history gained a run (`Session::runLog()`)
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

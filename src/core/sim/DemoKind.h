#pragma once

#include "core/sim/SimulatedAdaptor.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tunerhub {

// What a simulated adaptor has behind it when the program runs without hardware.
enum class DemoKind {
    Current,         // a current controller (what the DemoMode menu item plugs in)
    V1Subtype10,     // a first-generation controller without BEC setting, older command set
    V1Subtype10Long, // the same with the 15-byte settings reply some of them give
    V1Subtype11,     // a first-generation controller with BEC setting, newer command set
    LcdBox,          // the LCD programme box
    None,            // the adaptor alone
};

// First-generation controllers answer a settings read with this many bytes: 12 or 15 select the
// older command set (block firmware, ".hgm"), 18 the newer one (record firmware, ".xup").
inline constexpr std::size_t kV1Subtype10ReplyLength = 12;
inline constexpr std::size_t kV1Subtype10LongReplyLength = 15;
inline constexpr std::size_t kV1Subtype11ReplyLength = 18;

// Puts the device `device` names behind the adaptor (nothing for None).
void attachDemoKind(SimulatedAdaptor& adaptor, DemoKind device);

// A kind as both programs' `--demo` and the completion name it, with what it plugs in.
struct DemoKindName {
    std::string_view name; // "v1-11"
    DemoKind kind;
    std::string_view description; // "a first-generation controller with BEC setting"
};

// Every kind, in the order the help lists them: current, v1-10, v1-10-15, v1-11, lcd, none.
std::span<const DemoKindName> demoKinds();

// The kind called `name`, in the list above; nothing for any other name.
std::optional<DemoKind> demoKindFromName(std::string_view name);

} // namespace tunerhub

#pragma once

#include <cstdint>
#include <optional>

namespace tunerhub {

// Start-up: one copy per user and display, then the main window until it closes.
class SkinLibrary;
enum class DemoKind;

class Application {
public:
    // Runs the program; returns the process exit status. With `demo` the simulated adaptor is
    // plugged in at start with that device behind it. With `measureStartUp` the program reports
    // its first paint and idle memory for the start-up benchmark and ends.
    // `demoLateMs` makes the simulated device answer that much late.
    int run(std::optional<DemoKind> demo = std::nullopt, bool measureStartUp = false,
            std::uint64_t demoLateMs = 0);

    // The start needs the home background. When "Back.bmp" is found nowhere this says so on
    // standard error and in a message box and returns false.
    static bool skinsPresent(const SkinLibrary& skins);
};

} // namespace tunerhub

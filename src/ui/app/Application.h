#pragma once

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
    int run(std::optional<DemoKind> demo = std::nullopt, bool measureStartUp = false);

    // The start needs the home background. When "Back.bmp" is found nowhere this says so on
    // standard error and in a message box and returns false.
    static bool skinsPresent(const SkinLibrary& skins);
};

} // namespace tunerhub

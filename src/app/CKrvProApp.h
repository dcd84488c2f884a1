#pragma once

namespace tunerhub {

// Start-up: one copy per user and display, then the main window until it closes.
class CKrvProApp {
public:
    // Runs the program; returns the process exit status.
    int run();
};

} // namespace tunerhub

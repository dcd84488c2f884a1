#pragma once

#include "ui/window/DemoMode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tunerhub {

// The program's options: --demo KIND, --help, --version. Parsed before anything else happens,
// so asking for help or the version never opens a window or reaches a running copy.
struct CommandLine {
    enum class Outcome {
        Run,        // start the program
        ExitOk,     // help or version printed: exit with status 0
        ExitFailed, // a mistake on the command line, explained on standard error: exit with 1
    };

    Outcome outcome = Outcome::Run;
    std::optional<DemoKind> demo; // the simulated adaptor to plug in at start
    // For the start-up benchmark, not listed by --help: print when the window was first painted
    // and the memory resident once it is idle, then end.
    bool measureStartUp = false;
    // For the start-up stress runs, not listed by --help: the simulated device answers this many
    // milliseconds late.
    std::uint64_t demoLateMs = 0;
    QString output; // for standard output (help, version)
    QString error;  // for standard error

    // `arguments` as the program got them, its own name first.
    static CommandLine parse(const QStringList& arguments);
    // The names --demo accepts, in the order the help lists them.
    static QStringList demoKinds();
};

} // namespace tunerhub

#pragma once

#include "CliCommon.h"

namespace CLI {
class App;
}

namespace tunerhub {

// Each command adds itself to the command line: its name, arguments and help, and what it runs,
// which leaves its exit code in `exitCode`. The options shared by all are read before it runs.
void addListCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addInfoCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addReadCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addSetCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addPresetCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addPresetsCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addWriteCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addFlashCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addFileCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addDiffCommand(CLI::App& app, const CliOptions& options, int& exitCode);
void addLogCommand(CLI::App& app, const CliOptions& options, int& exitCode);
// Hidden: the setting names, option texts and preset names, one a line, for the bash completion.
void addCompletionCommand(CLI::App& app, const CliOptions& options, int& exitCode);
// Hidden: writes the manual page's list of settings, for help2man at build time.
void addManPageCommand(CLI::App& app, const CliOptions& options, int& exitCode);

} // namespace tunerhub

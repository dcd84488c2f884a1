#pragma once

#include "CliCommon.h"
#include "core/files/SettingsFileKind.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace tunerhub {

// Whether a command may write the settings file `path`, checked before the controller is asked
// for anything: its name must be of one of `kinds` (otherwise a usage failure says why), and a
// file that holds something is replaced only when the user agrees: --force, or "y" on a terminal;
// without a terminal it is refused unless --force. Nothing when the command may go on and write;
// otherwise the exit code it ends with, once the reason was said (Done when the user said no).
std::optional<int> outputRefusal(const CliOptions& options, const std::string& path,
                                 std::initializer_list<SettingsFileKind> kinds);

} // namespace tunerhub

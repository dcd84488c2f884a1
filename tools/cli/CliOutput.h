#pragma once

#include "CliCommon.h"
#include "core/files/SettingsFileKind.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// Whether a command may write the settings file `path`, checked before the controller is asked
// for anything: its name must be of one of `kinds` (otherwise a usage failure says why), and a
// file that holds something is replaced only when the user agrees: --force, or "y" on a terminal;
// without a terminal it is refused unless --force. Nothing when the command may go on and write;
// otherwise the exit code it ends with, once the reason was said (Done when the user said no).
// The same agreement for a command that replaces `replaced`, all of which hold something: one
// question names them. Nothing when the command may go on and write (or nothing is replaced).
std::optional<int> replaceRefusal(const CliOptions& options,
                                  const std::vector<std::filesystem::path>& replaced);

std::optional<int> outputRefusal(const CliOptions& options, const std::string& path,
                                 std::initializer_list<SettingsFileKind> kinds);

} // namespace tunerhub

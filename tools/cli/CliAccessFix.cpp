/*
 * Chooses how to give this program access to the adaptor. It prefers an installed udev rule file,
 * first next to the program and then at the system location. Failing that it uses the source
 * tree's install script, and last a shell command that writes the rule and reloads udev.
 */
#include "CliAccessFix.h"

#include "InstallLayout.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace tunerhub {

namespace fs = std::filesystem;

AccessDiagnosis::Fix cliAccessFix() {
    std::error_code error;
    // Errors land in error instead of being thrown, so an unreadable /proc link only leads on to
    // the later choices.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& rule : {(programFolder / install::kUdevRuleFromProgram).lexically_normal(),
                                 fs::path(install::kUdevRuleFile)})
        if (fs::is_regular_file(rule, error))
            return {rule.string(), {}};
    // Built from a source tree that is still there: its run.sh installs program and rule alike.
    const fs::path script = fs::path(install::kSourceDir) / "run.sh";
    if (fs::is_regular_file(script, error))
        return {{}, script.string() + " --install"};
    return {{},
            std::string("echo '") + install::kUdevRule +
                "' | sudo tee /etc/udev/rules.d/70-tunerhub.rules && sudo udevadm control --reload-rules"};
}

} // namespace tunerhub

/*
 * Decides whether a command may write a settings file. outputRefusal checks the file name against
 * the kinds the command writes, then hands the file to replaceRefusal when the file already holds
 * something. replaceRefusal lets the command go on with --force, refuses when standard input is
 * not a terminal, and otherwise asks one y/N question on standard error. Each returns nothing when
 * the command may go on, or the exit code to end with once the reason has been said.
 */
#include "CliOutput.h"

#include "core/files/SettingsExport.h"
#include "core/files/Terminal.h"

#include <cstdio>
#include <iostream>

namespace tunerhub {
namespace {

// These are the names used in messages; any kind other than Json is shown as FILE.DATA.
const char* kindName(SettingsFileKind kind) {
    return kind == SettingsFileKind::Json ? "FILE.json" : "FILE.DATA";
}

} // namespace

std::optional<int> outputRefusal(const CliOptions& options, const std::string& path,
                                 std::initializer_list<SettingsFileKind> kinds) {
    const SettingsFileKind kind = settingsFileKindOf(path);
    bool allowed = false;
    std::string names;
    // Every kind in `kinds` is named, whether or not it matched; {Data, Json} gives "FILE.DATA or
    // FILE.json".
    for (const SettingsFileKind k : kinds) {
        allowed = allowed || k == kind;
        names += (names.empty() ? "" : " or ") + std::string(kindName(k));
    }
    if (!allowed)
        return fail(Usage, path + ": settings are written as " + names +
                               (kind == SettingsFileKind::Other
                                    ? "; a name ending otherwise would hide what the file holds"
                                    : "; this command writes no other kind"));
    if (!replacesSomething(path))
        return std::nullopt;
    return replaceRefusal(options, {path});
}

std::optional<int> replaceRefusal(const CliOptions& options,
                                  const std::vector<std::filesystem::path>& replaced) {
    if (options.force || replaced.empty())
        return std::nullopt;
    // The check is on standard input, since no answer could be read there. With two paths the text
    // reads "a and b exist and were left as they are; --force replaces them".
    if (!isTerminal(stdin)) {
        std::string names;
        for (const std::filesystem::path& path : replaced)
            names += (names.empty() ? "" : " and ") + path.string();
        return fail(BadFile, names + (replaced.size() > 1 ? " exist and were" : " exists and was") +
                                 " left as " + (replaced.size() > 1 ? "they are" : "it is") +
                                 "; --force replaces " + (replaced.size() > 1 ? "them" : "it"));
    }
    std::fprintf(stderr, "%s [y/N] ", english(replaceQuestion(replaced)).c_str());
    std::fflush(stderr);
    std::string answer;
    std::getline(std::cin, answer);
    // Only an answer starting with y or Y agrees. An empty line or the end of input counts as no,
    // and the command ends Done with nothing written.
    if (!answer.empty() && (answer[0] == 'y' || answer[0] == 'Y'))
        return std::nullopt;
    say(options, "nothing was written");
    return Done;
}

} // namespace tunerhub

// __complete: the words the bash completion offers, from the same tables the commands read, so
// the completion never lists a setting, an option text, a preset or a demo kind the program does
// not know.

#include "Commands.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/model/PresetProfiles.h"
#include "core/sim/DemoKind.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace tunerhub {
namespace {

// Prints each word on its own line.
void printEach(const std::vector<std::string>& words) {
    for (const std::string& word : words)
        std::printf("%s\n", word.c_str());
}

// No words, or any shape not matched below, ends with Usage. "settings" lists only the current
// settings that have option texts, then every first-generation setting.
int complete(const std::vector<std::string>& what) {
    if (what.empty())
        return Usage;
    if (what[0] == "settings" && what.size() == 1) {
        for (const FieldDescriptor& field : parameterOrder())
            if (!field.options.empty())
                std::printf("%s\n", field.name);
        for (const V1FieldDescriptor& field : v1Fields())
            std::printf("%s\n", field.name);
        return Done;
    }
    if (what[0] == "options" && what.size() == 2) {
        // Current settings are looked up first, and first-generation ones only by the subtype with
        // BEC. An unknown name prints nothing and still ends Done.
        if (const FieldDescriptor* field = findSetting(what[1]))
            printEach(field->options);
        else if (const V1FieldDescriptor* v1Field = findV1Setting(what[1], kV1SubtypeWithBec))
            printEach(v1Field->options);
        return Done;
    }
    if (what[0] == "demo-kinds" && what.size() == 1) {
        for (const DemoKindName& kind : demoKinds())
            std::printf("%.*s\n", static_cast<int>(kind.name.size()), kind.name.data());
        return Done;
    }
    if (what[0] == "presets" && what.size() == 1) {
        const FieldDescriptor& profiles = profileDescriptor();
        // Prints the profile descriptor's first kProfileCount option texts, in order.
        for (std::uint32_t preset = 0; preset < kProfileCount; ++preset)
            std::printf("%s\n", profiles.options[preset].c_str());
        return Done;
    }
    return Usage;
}

} // namespace

void addCompletionCommand(CLI::App& app, const CliOptions&, int& exitCode) {
    // The shared pointer keeps the words alive for the callback after this function returns. The
    // empty group keeps the command out of the help.
    auto what = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("__complete", "Words for the shell's completion")->group("");
    command->add_option("what", *what, "settings | options NAME | presets | demo-kinds");
    command->callback([&exitCode, what] { exitCode = complete(*what); });
}

} // namespace tunerhub

// __man-settings: the manual page's SETTINGS section, written at build time from the tables the
// commands read, so the page lists every setting with its caption and options as this build has
// them.

#include "Commands.h"
#include "SettingsText.h"
#include "core/model/V1OptionTable.h"

#include <CLI/CLI.hpp>

#include <fstream>

namespace tunerhub {
namespace {

// Text as roff reads it: backslashes and hyphens escaped, the ellipsis by its name.
std::string roff(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\u2026") == 0) {
            out += "\\[u2026]";
            i += 2;
        } else if (text[i] == '\\') {
            out += "\\e";
        } else if (text[i] == '-') {
            out += "\\-";
        } else {
            out += text[i];
        }
    }
    return out;
}

void entry(std::string& page, const std::string& name, const std::string& caption,
           const std::vector<std::string>& options) {
    page += ".TP\n.B " + roff(name) + "\n" + roff(caption) + ": " + roff(compactOptions(options)) + "\n";
}

std::string settingsSection() {
    std::string page = "[settings]\n"
                       "Each setting is named as in the readable settings file, followed by the caption "
                       "the window shows and its options; (*) marks the factory setting. A range is "
                       "written first \\[u2026] last in steps of a step.\n";
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            entry(page, field.name, field.label, field.options);
    page += ".SS First-generation controllers\n"
            "Only controllers of subtype 11 have v1BecVoltage.\n";
    for (const V1FieldDescriptor& field : v1Fields())
        entry(page, field.name, field.label, field.options);
    return page;
}

} // namespace

void addManPageCommand(CLI::App& app, const CliOptions&, int& exitCode) {
    auto path = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("__man-settings", "The manual page's SETTINGS section")->group("");
    command->add_option("file", *path, "The help2man include file to write")->required();
    command->callback([&exitCode, path] {
        std::ofstream out(*path, std::ios::binary);
        out << settingsSection();
        out.close();
        exitCode = out ? Done : fail(BadFile, "cannot write " + *path);
    });
}

} // namespace tunerhub

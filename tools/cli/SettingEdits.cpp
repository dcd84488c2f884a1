/*
 * Turns NAME=OPTION words into Edits. parseEdits splits each word, looks the name up among current
 * settings and among first-generation settings under kV1SubtypeWithBec, and maps the option text
 * to an index. It rejects the first word with an unknown name or option, and afterwards rejects a
 * mix of generations. unknownSetting builds the unknown-name message from close matches, or lists
 * every setting when none is close.
 */
#include "SettingEdits.h"

#include "CliCommon.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/model/NearestWords.h"
#include "core/model/OptionLookup.h"

#include <algorithm>

namespace tunerhub {
namespace {

// The setting names of both generations, for suggestions.
std::vector<std::string> allSettingNames() {
    std::vector<std::string> names;
    for (const FieldDescriptor& f : parameterOrder())
        if (!f.options.empty())
            names.emplace_back(f.name);
    for (const V1FieldDescriptor& f : v1Fields())
        names.emplace_back(f.name);
    return names;
}

int unknownSetting(const std::string& name) {
    const std::vector<std::string> names = allSettingNames();
    std::vector<std::string> nearest;
    for (const std::size_t i : nearestWords(names, name))
        nearest.push_back(names[i]);
    if (!nearest.empty())
        return fail(Usage,
                    "no setting is called \"" + name + "\"; did you mean " + alternatives(nearest) + "?");
    std::string current;
    for (const FieldDescriptor& f : parameterOrder())
        if (!f.options.empty())
            current += std::string(current.empty() ? "" : ", ") + f.name;
    return fail(Usage, "no setting is called \"" + name + "\"; settings: " + current +
                           "; first-generation controllers: " + v1SettingNames(kV1SubtypeWithBec));
}

} // namespace

int parseEdits(const std::vector<std::string>& args, std::vector<Edit>& edits) {
    for (const std::string& arg : args) {
        // The word is split at its first =, so an option may itself contain =: a=b=c names a with
        // option b=c.
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos)
            return fail(Usage, "not NAME=OPTION: " + arg);
        Edit edit{arg.substr(0, eq), arg.substr(eq + 1)};
        edit.field = findSetting(edit.name);
        // A name may match both tables. The current setting's options are then the ones used for
        // the option lookup.
        edit.v1Field = findV1Setting(edit.name, kV1SubtypeWithBec);
        if (edit.field == nullptr && edit.v1Field == nullptr)
            return unknownSetting(edit.name);
        const std::vector<std::string>& options = edit.field ? edit.field->options : edit.v1Field->options;
        const auto option = findOption(options, edit.option);
        if (!option)
            return fail(Usage, edit.name + " has no option \"" + edit.option +
                                   "\": " + refusedOptionText(options, edit.option));
        edit.value = *option;
        edits.push_back(edit);
    }
    // The generation check comes only after every word has parsed, so an unknown name or option is
    // reported first.
    const bool anyV1 = std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.v1Field; });
    const bool anyCurrent = std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.field; });
    if (anyV1 && anyCurrent)
        return fail(Usage,
                    "a current controller's and a first-generation controller's settings cannot be set "
                    "together");
    return Done;
}

} // namespace tunerhub

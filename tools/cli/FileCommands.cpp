// file show, file preset, file to-json, file from-json, file set: settings files without a
// controller.

#include "CliOutput.h"
#include "Commands.h"
#include "SettingEdits.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/files/SetUpFiles.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace tunerhub {
namespace {

// Works on settings files without a controller: show prints one, presetFile writes a preset over
// factory settings, convert rewrites a current set-up's file as another kind, and setInFile
// applies NAME=OPTION edits. Each action reads through the settings-file readers and returns early
// through fail with BadFile or Usage. Each checks outputRefusal or replaceRefusal before it
// writes, so nothing is written after a refusal. show prints the first-generation table or the
// current settings table, depending on what the file holds. addFileCommand registers one
// subcommand per action under `file`, each with its arguments in a shared object read by its
// callback.
int show(const std::string& path) {
    const AnySettingsFile loaded = readAnySettingsFile(path);
    if (!loaded.ok())
        return fail(BadFile, loaded.error);
    std::printf("%s",
                loaded.v1 ? v1SettingsTable(*loaded.v1).c_str() : settingsTable(*loaded.contents).c_str());
    return Done;
}

// The preset name is checked before the output path, so an unknown preset is reported even when
// the path would also be refused.
int presetFile(const CliOptions& options, const std::string& name, const std::string& path) {
    const auto preset = findPreset(name);
    if (!preset)
        return unknownPreset(name);
    // Only a .DATA or .json output is accepted, and outputRefusal's exit code is returned as is.
    if (const std::optional<int> refused =
            outputRefusal(options, path, {SettingsFileKind::Data, SettingsFileKind::Json}))
        return *refused;
    // A fresh AppState gets factory settings with the preset's profile applied. Each of its three
    // curves is initialised before contentsOf turns the state into file contents.
    AppState state;
    state.settings = factoryDefaults();
    state.settings.profile = *preset;
    applyProfile(state.settings);
    for (CurveEditorModel* curve : {&state.boostCurve, &state.brakeCurve, &state.throttleCurve})
        curve->initialise();
    const FileWriteResult written = saveSettings(path, contentsOf(state));
    if (!written.ok())
        return fail(BadFile, written.error);
    say(options, "written: " + path);
    return Done;
}

// `to-json` writes a readable copy, `from-json` a .DATA file.
int convert(const CliOptions& options, const std::string& from, const std::string& to,
            SettingsFileKind kind) {
    const AnySettingsFile loaded = readAnySettingsFile(from);
    // The first-generation check comes before the read-error check. Such a file is a usage error,
    // and any other file without contents is BadFile.
    if (loaded.v1)
        return fail(Usage,
                    from + " holds a first-generation controller's settings, which have no .DATA form");
    if (!loaded.contents)
        return fail(BadFile, loaded.error);
    // Only the kind asked for is accepted: to-json needs a .json path and from-json a .DATA path.
    if (const std::optional<int> refused = outputRefusal(options, to, {kind}))
        return *refused;
    const FileWriteResult written = saveSettings(to, *loaded.contents);
    if (!written.ok())
        return fail(BadFile, written.error);
    say(options, "written: " + to);
    return Done;
}

// `file set`: the file changed as `set` would change a controller, its readable copy kept in
// step and the notes in it kept.
int setInFile(const CliOptions& options, const std::string& path, const std::vector<std::string>& words) {
    // Edits are parsed and checked before the file is opened, so a bad NAME=OPTION never reads or
    // touches the file.
    std::vector<Edit> edits;
    if (const int refused = parseEdits(words, edits); refused != Done)
        return refused;
    const SetUpFile file = readSetUpFile(path);
    if (!file.ok())
        return fail(BadFile, file.error);
    // parseEdits leaves all edits of one generation, so the first edit tells which generation they
    // are. That generation must match the file's. front() relies on the required settings argument
    // giving at least one word.
    if ((file.v1 != std::nullopt) != (edits.front().v1Field != nullptr))
        return fail(Usage, file.v1
                               ? path + " holds a first-generation controller's settings; its settings are " +
                                     v1SettingNames(file.v1->v1Subtype)
                               : path + " holds a current controller's set-up; the v1 settings are for "
                                        "first-generation controllers");
    // A Snapshot carries both shapes. The shape the file lacks takes a default-constructed value,
    // so before and after compare alike.
    Snapshot before{file.v1.has_value(), file.contents.value_or(SettingsFileContents{}),
                    file.v1.value_or(V1Settings{})};
    Snapshot after = before;
    // A current setting is always written. A first-generation setting must apply to the file's
    // subtype, else the whole command fails and nothing is written.
    for (const Edit& edit : edits) {
        if (edit.field) {
            after.contents.settings.*(edit.field->field) = edit.value;
        } else if (edit.v1Field->appliesTo(before.v1Settings.v1Subtype)) {
            after.v1Settings.*(edit.v1Field->field) = edit.value;
        } else {
            return fail(Usage, path + " has no setting " + edit.name +
                                   "; its settings: " + v1SettingNames(before.v1Settings.v1Subtype));
        }
    }
    // Only fields whose values really change count. Edits that set values the file already holds
    // leave the list empty, and nothing is written.
    const std::vector<FieldDifference> changes = differencesOf(before, after);
    if (changes.empty()) {
        say(options, "nothing to change: the file holds these settings already");
        return Done;
    }
    // A first-generation set-up is its JSON text alone; a current one its .DATA file and copy.
    const ExportFiles files = file.v1 ? ExportFiles{{}, path} : exportFiles(path);
    std::vector<std::filesystem::path> replaced;
    // Empty paths are skipped. Only paths for which replacesSomething is true are put up for
    // consent.
    for (const std::filesystem::path& written : {files.data, files.json})
        if (!written.empty() && replacesSomething(written))
            replaced.push_back(written);
    for (const FieldDifference& difference : changes)
        std::printf("will change %s\n", changeLine(difference, before, after).c_str());
    // The planned changes are flushed before replaceRefusal may ask at the terminal, so they
    // appear before the question.
    std::fflush(stdout);
    if (const std::optional<int> refused = replaceRefusal(options, replaced))
        return *refused;
    // A current set-up is written together with the notes read from the file, so the notes are
    // kept.
    const FileWriteResult written = file.v1 ? writeV1SettingsJson(files.json, after.v1Settings)
                                            : writeSetUpFiles(files, after.contents, file.notes);
    if (!written.ok())
        return fail(BadFile, written.error);
    for (const std::filesystem::path& name : {files.data, files.json})
        if (!name.empty())
            say(options, "written: " + name.string());
    return Done;
}

} // namespace

void addFileCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    CLI::App* file = app.add_subcommand("file", "Settings files without a controller");
    // Exactly one of `file`'s actions must be named.
    file->require_subcommand(1);

    auto shown = std::make_shared<std::string>();
    CLI::App* show = file->add_subcommand("show", "Print a settings file's settings, run log and curves");
    show->add_option("file", *shown, "A settings file")->type_name("FILE.DATA|FILE.json")->required();
    show->callback([&exitCode, shown] { exitCode = tunerhub::show(*shown); });

    auto preset = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App* presetCommand =
        file->add_subcommand("preset", "Write a preset over the factory settings as a file");
    presetCommand->add_option("name", preset->first, "The preset's name, in any case")
        ->type_name("NAME")
        ->required();
    presetCommand->add_option("file", preset->second, "The file to write")
        ->type_name("FILE.DATA|FILE.json")
        ->required();
    presetCommand->callback(
        [&options, &exitCode, preset] { exitCode = presetFile(options, preset->first, preset->second); });

    auto setArgs = std::make_shared<std::pair<std::string, std::vector<std::string>>>();
    CLI::App* set = file->add_subcommand(
        "set", "Change settings in a file by name, as `set` changes a controller's; a .DATA file's readable "
               "copy is kept in step, and a file that holds something is replaced only when you agree "
               "(--force, or y on a terminal)");
    set->add_option("file", setArgs->first, "A settings file")->type_name("FILE.DATA|FILE.json")->required();
    set->add_option("settings", setArgs->second, "The settings to change")
        ->type_name("NAME=OPTION")
        ->required();
    set->callback(
        [&options, &exitCode, setArgs] { exitCode = setInFile(options, setArgs->first, setArgs->second); });

    // to-json and from-json are registered by one loop. The kind is copied into each callback by
    // an init-capture, because the loop's binding ends with each pass.
    for (const auto& [name, help, from, to, kind] :
         {std::tuple{"to-json", "Write a .DATA file's readable JSON copy", "FILE.DATA", "FILE.json",
                     SettingsFileKind::Json},
          std::tuple{"from-json", "Write a readable JSON copy back as a .DATA file", "FILE.json", "FILE.DATA",
                     SettingsFileKind::Data}}) {
        auto paths = std::make_shared<std::pair<std::string, std::string>>();
        CLI::App* command = file->add_subcommand(name, help);
        command->add_option("from", paths->first, "The file to read")->type_name(from)->required();
        command->add_option("to", paths->second, "The file to write")->type_name(to)->required();
        command->callback([&options, &exitCode, paths, kind = kind] {
            exitCode = convert(options, paths->first, paths->second, kind);
        });
    }
}

} // namespace tunerhub

// set, preset and write: change what the controller holds, then read it back and compare; and
// presets, which lists what each preset changes.

#include "CliHost.h"
#include "Commands.h"
#include "SettingEdits.h"
#include "SettingsText.h"
#include "V1Text.h"
#include "core/files/SettingsFileKind.h"
#include "core/files/Terminal.h"
#include "core/model/NearestWords.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace tunerhub {
namespace {

// Sends `wanted` (or applies `preset`), reads the controller again in a new connection and compares.
int sendAndVerify(const CliOptions& options, Devices& devices, CliHost& host,
                  std::unique_ptr<CliSession> session, const Snapshot& before, const Snapshot& wanted,
                  std::optional<std::uint32_t> preset) {
    // state refers into the session, so it shows what the session holds after the send; it must be
    // read before the session is reset below.
    const AppState& state = session->state();
    // A preset takes precedence over the wanted snapshot; otherwise the generation of the wanted
    // snapshot picks the v1 send or the send of settings plus the three curves.
    const std::optional<OperationResult> result =
        preset ? session->applyPreset(*preset, options.timeoutMs)
        : wanted.v1
            ? session->sendV1(wanted.v1Settings, options.timeoutMs)
            : session->send(wanted.contents.settings,
                            CurveSet{wanted.contents.boost, wanted.contents.brake, wanted.contents.throttle},
                            options.timeoutMs);
    // Declined is tested before done so that a refusal to go ahead without a kept copy exits with
    // BadFile, not Refused.
    if (result && result->reason == FailureReason::Declined)
        return fail(BadFile, failureText(result));
    // A missing result means the operation did not finish in time; that and a result that is not
    // done both exit Refused.
    if (!result || !result->done)
        return fail(Refused, "the controller did not take the settings: " + failureText(result));
    // What went out is what the edit holds now: a preset's send reshapes the curves as the
    // window does, so the curves sent may differ from the ones asked for.
    const Snapshot sent = snapshotOf(state);
    // Ends the first connection so the read-back comes from a new connection, not from state the
    // sending session already holds.
    session.reset();

    CliSession check(devices.library(), host, options.adaptor);
    if (const ConnectResult result = check.connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result, check.adaptorHolder());
    const Snapshot readBack = snapshotOf(check.state());
    // The comparison is against what was sent, not against wanted, so curves a preset reshaped do
    // not count as a failure; any difference means the controller stored something else.
    const std::vector<FieldDifference> wrong = differencesOf(sent, readBack);
    if (!wrong.empty()) {
        std::fprintf(stderr,
                     "tunerhub-cli: verify failed: the controller holds something else than was sent:\n");
        for (const FieldDifference& difference : wrong)
            std::fprintf(stderr, "  %s\n", verifyLine(difference, sent, readBack).c_str());
        return Refused;
    }
    // Changes are reported from the state before the edit to the read-back, so the lines describe
    // what the controller now holds.
    for (const FieldDifference& difference : differencesOf(before, readBack))
        say(options, "changed " + changeLine(difference, before, readBack));
    say(options, "sent and verified");
    return Done;
}

// The request does not fit the controller that answered.
int wrongGeneration(bool controllerIsV1) {
    // Both cases exit with Usage because the request, not the device, does not fit.
    return fail(Usage, controllerIsV1 ? "a first-generation controller answers; it has the settings "
                                        "v1RunningMode and so on, no presets and no .DATA files"
                                      : "a current controller answers; the v1 settings are for "
                                        "first-generation controllers");
}

// What a change asks for, checked before the controller is touched.
struct Request {
    // Filled by set; each edit names either a current-generation field or a v1Field.
    std::vector<Edit> edits;
    // When set, the send applies this preset instead of the wanted settings.
    std::optional<std::uint32_t> preset;
    AnySettingsFile file;
    bool preview = false; // show what will change and, on a terminal, ask first
};

// On a terminal the user agrees first, unless --yes; a script without one goes ahead.
bool agreed(const CliOptions& options) {
    // With no terminal on standard input there is no one to ask, so piped and scripted runs go
    // ahead.
    if (options.yes || !isTerminal(stdin))
        return true;
    std::fprintf(stderr, "Send these changes to the controller? [y/N] ");
    std::fflush(stderr);
    std::string answer;
    std::getline(std::cin, answer);
    // Only an answer starting with y or Y agrees; an empty line or the end of input counts as no.
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

int change(const CliOptions& options, Request request) {
    // The request's generation comes from the file or from the first edit alone; it is checked
    // against the connected controller before anything is changed.
    const bool wantsV1 = request.file.v1 || (!request.edits.empty() && request.edits.front().v1Field);

    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    // Waits for the adaptor for up to --wait before opening a session; without one the command
    // exits NoAdaptor.
    if (const int missing = requireAdaptor(devices, host, options); missing != Done)
        return missing;
    // The session is held in a unique_ptr so its ownership can pass to sendAndVerify, which ends
    // this connection before verifying.
    auto session = std::make_unique<CliSession>(devices.library(), host, options.adaptor);
    if (const ConnectResult result = session->connect(options.timeoutMs); result != ConnectResult::Ready)
        return connectFailure(result, session->adaptorHolder());
    const Snapshot before = snapshotOf(session->state());
    // Refusing here, before wanted is built, means a v1 edit never touches a current controller's
    // settings, and the reverse.
    if (before.v1 != wantsV1)
        return wrongGeneration(before.v1);
    // wanted starts as a copy of what the controller holds, so only the requested fields differ
    // from it.
    Snapshot wanted = before;
    for (const Edit& edit : request.edits) {
        if (edit.field) {
            // The member pointer selects which setting in the copy receives the edited value.
            wanted.contents.settings.*(edit.field->field) = edit.value;
        } else if (edit.v1Field->appliesTo(before.v1Settings.v1Subtype)) {
            wanted.v1Settings.*(edit.v1Field->field) = edit.value;
        } else {
            return fail(Usage, "this controller has no setting " + edit.name +
                                   "; its settings: " + v1SettingNames(before.v1Settings.v1Subtype));
        }
    }
    // A current-generation file overwrites the fields it stores and all three curves.
    if (const auto& contents = request.file.contents) {
        contents->storeFieldsInto(wanted.contents.settings);
        wanted.contents.boost = contents->boost;
        wanted.contents.brake = contents->brake;
        wanted.contents.throttle = contents->throttle;
    }
    if (const auto& v1 = request.file.v1) {
        // Each setting this controller has; the BEC voltage only travels between controllers with one.
        for (const V1FieldDescriptor& field : v1Fields())
            if (field.appliesTo(v1->v1Subtype) && field.appliesTo(before.v1Settings.v1Subtype))
                wanted.v1Settings.*(field.field) = (*v1).*(field.field);
    }
    // This one list drives both the early return below and the preview lines.
    const std::vector<FieldDifference> changes = differencesOf(before, wanted);
    // A preset is the controller's own choice, sent as the window sends it; anything else that
    // changes nothing is not sent.
    if (!request.preset && changes.empty()) {
        say(options, "nothing to change: the controller holds these settings already");
        return Done;
    }
    // Only write sets preview; set and preset send without asking.
    if (request.preview) {
        for (const FieldDifference& difference : changes)
            std::printf("will change %s\n", changeLine(difference, before, wanted).c_str());
        std::fflush(stdout);
        // Declining is not a failure: the exit code stays Done and nothing is sent.
        if (!agreed(options)) {
            say(options, "nothing was sent");
            return Done;
        }
    }
    // The session moves in here, so it is closed inside before the read-back.
    return sendAndVerify(options, devices, host, std::move(session), before, wanted, request.preset);
}

// Describes a preset by applying it to the factory defaults and listing, in parameter order, each
// setting whose value then differs.
std::string presetChanges(std::uint32_t preset) {
    const EscSettings factory = factoryDefaults();
    EscSettings settings = factory;
    settings.profile = preset;
    applyProfile(settings);
    std::string text;
    for (const FieldDescriptor& field : parameterOrder()) {
        const std::uint32_t from = factory.*(field.field);
        const std::uint32_t to = settings.*(field.field);
        // The profile field is left out, so only the settings the preset moves are listed.
        if (field.field != &EscSettings::profile && from != to)
            text += "  " + std::string(field.name) + ": " + valueText(field, from) + " -> " +
                    valueText(field, to) + "\n";
    }
    // A preset that moves nothing gets a placeholder line rather than an empty block under its
    // name.
    return text.empty() ? "  (the factory settings)\n" : text;
}

int presets() {
    const FieldDescriptor& profiles = profileDescriptor();
    // Presets are numbered from 0 to kProfileCount - 1, and each is named by the profile
    // descriptor's option at the same index.
    for (std::uint32_t preset = 0; preset < kProfileCount; ++preset)
        std::printf("%s\n%s", profiles.options[preset].c_str(), presetChanges(preset).c_str());
    return Done;
}

} // namespace

void addSetCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    // The words live in a shared_ptr because CLI11 fills them during parsing and the callback runs
    // later, after this function has returned.
    auto words = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand(
        "set", "Change settings by name, send them and verify; OPTION is an option's text in any case, "
               "with or without (*), its number with or without the unit (20, 4000rpm), or its "
               "position as #N counted from 0");
    command->add_option("settings", *words, "The settings to change")->type_name("NAME=OPTION")->required();
    // options and exitCode are captured by reference, so both must outlive parsing; the command's
    // result is passed back through exitCode.
    command->callback([&options, &exitCode, words] {
        Request request;
        // Any code other than Done ends the command before a device is opened.
        exitCode = parseEdits(*words, request.edits);
        if (exitCode == Done)
            exitCode = change(options, std::move(request));
    });
}

void addPresetCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    auto name = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("preset", "Apply a factory preset (see `presets`) and verify");
    command->add_option("name", *name, "The preset's name, in any case")->type_name("NAME")->required();
    command->callback([&options, &exitCode, name] {
        Request request;
        // An unknown name leaves preset empty, and the command ends with a usage failure that
        // suggests near names.
        request.preset = findPreset(*name);
        exitCode = request.preset ? change(options, std::move(request)) : unknownPreset(*name);
    });
}

void addPresetsCommand(CLI::App& app, const CliOptions&, int& exitCode) {
    app.add_subcommand("presets", "List the presets with what each changes from the factory settings")
        ->callback([&exitCode] { exitCode = presets(); });
}

void addWriteCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    auto path = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "write", "Show what a settings file changes, then send it and verify; on a terminal it asks "
                 "first, unless --yes");
    command->add_option("file", *path, "A settings file")->type_name("FILE.DATA|FILE.json")->required();
    command->callback([&options, &exitCode, path] {
        Request request;
        // Only write previews the changes and, on a terminal, asks before sending.
        request.preview = true;
        // A file that cannot be read fails with BadFile before any device is opened.
        request.file = readAnySettingsFile(*path);
        exitCode =
            request.file.ok() ? change(options, std::move(request)) : fail(BadFile, request.file.error);
    });
}

} // namespace tunerhub

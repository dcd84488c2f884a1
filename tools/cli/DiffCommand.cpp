// diff: two set-ups side by side, field by field, from the same difference the window marks with.

#include "CliHost.h"
#include "Commands.h"
#include "core/files/JsonText.h"
#include "core/files/SettingsFileKind.h"
#include "core/files/Terminal.h"
#include "core/model/CurveSampling.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/pending/SetUpDifference.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

namespace tunerhub {
namespace {

// Turns two side names into comparable set-ups and prints the fields where they differ. diff picks
// the names, and loadSide turns each one into a DiffSide from a live controller read, a preset, a
// settings file or an unfilled `defaults`. resolveDefaults then gives any `defaults` side the
// other side's generation. Both sides must end up of one generation. Their differences are printed
// one line each or, with --json, as one object built by toJson. addDiffCommand registers the
// subcommand, and its callback reads the options from a shared DiffOptions.
constexpr const char* kPresetPrefix = "preset:";

// One side of a comparison: a current controller's set-up or a first-generation one's settings;
// neither for `defaults` until the other side tells which generation.
struct DiffSide {
    // Once resolveDefaults has run, exactly one of these two holds a value. Both empty marks a
    // `defaults` side still waiting for the other side, which is what isDefaults tests.
    std::optional<ControllerSetUp> setUp;
    std::optional<V1Settings> v1;
};

struct DiffOptions {
    std::vector<std::string> sides;
    bool json = false;
    bool exitCode = false;
};

// Holds a side or an exit code. On every path that returns a side, failure stays Done. When side
// is empty, failure is the code diff returns unchanged.
struct Loaded {
    std::optional<DiffSide> side;
    int failure = Done;
};

// The controller's side, read now.
Loaded readController(const CliOptions& options) {
    // Each controller read opens its own Devices and session. A missing adaptor, or a connection
    // that is not Ready, ends here with that path's exit code and no side.
    Devices devices(options);
    CliHost host(options.quiet, options.yes);
    if (const int missing = requireAdaptor(devices, host, options); missing != Done)
        return {std::nullopt, missing};
    CliSession session(devices.library(), host, options.adaptor);
    if (const ConnectResult result = session.connect(options.timeoutMs); result != ConnectResult::Ready)
        return {std::nullopt, connectFailure(result, session.adaptorHolder())};
    // A first-generation controller gives its V1 settings. Any other device kind gives the
    // session's current set-up.
    if (session.state().connection.deviceKind == DeviceKind::V1)
        return {DiffSide{std::nullopt, session.state().v1}};
    return {DiffSide{session.state().setUp(), std::nullopt}};
}

// The factory settings with the straight curves a new controller holds.
ControllerSetUp factorySetUp() {
    // Only point 1 is set, to (100, 100). The table is sampled from the first two points. The same
    // straight curve fills all three curve slots.
    CurveData straight;
    straight.pointX[1] = 100;
    straight.pointY[1] = 100;
    sampleCurve(straight.pointX, straight.pointY, 2, straight.table);
    return {factoryDefaults(), {straight, straight, straight}};
}

ControllerSetUp fromFile(const SettingsFileContents& contents) {
    // The file's curves are put in boost, brake, throttle order, the same order the factory
    // set-up's three curves fill.
    return {contents.settings, {contents.boost, contents.brake, contents.throttle}};
}

Loaded loadFile(const std::string& path) {
    AnySettingsFile loaded = readAnySettingsFile(path);
    // An unreadable file returns BadFile through fail, carrying the reader's error text.
    if (!loaded.ok())
        return {std::nullopt, fail(BadFile, loaded.error)};
    if (loaded.v1)
        return {DiffSide{std::nullopt, loaded.v1}, Done};
    return {DiffSide{fromFile(*loaded.contents), std::nullopt}, Done};
}

// A side by its name. `defaults` is resolved later, once the other side tells which generation.
Loaded loadSide(const std::string& name, const CliOptions& options) {
    // Names are tried in this order: defaults, controller, preset:NAME, and anything else is taken
    // as a file path. A file literally named `defaults` or `controller` is therefore never read by
    // that name.
    if (name == "defaults")
        return {DiffSide{}, Done};
    if (name == "controller")
        return readController(options);
    // rfind from position 0 is a prefix test. For `preset:NAME` the text after the prefix is
    // looked up, and an unknown preset returns unknownPreset's code.
    if (name.rfind(kPresetPrefix, 0) == 0) {
        const std::string preset = name.substr(std::string(kPresetPrefix).size());
        const std::optional<std::uint32_t> profile = findPreset(preset);
        if (!profile)
            return {std::nullopt, unknownPreset(preset)};
        // The preset is laid over the factory set-up: its profile is set first, and applyProfile
        // then works on the settings alone, so the curves stay the straight factory ones.
        ControllerSetUp setUp = factorySetUp();
        setUp.settings.profile = *profile;
        applyProfile(setUp.settings);
        return {DiffSide{setUp, std::nullopt}, Done};
    }
    return loadFile(name);
}

bool isDefaults(const DiffSide& side) {
    return !side.setUp && !side.v1;
}

// `defaults` takes the generation of the other side: a first-generation controller's defaults
// beside its settings, a current controller's set-up otherwise.
void resolveDefaults(DiffSide& side, const DiffSide& other) {
    // Only a side with neither value is filled. A loaded side is left exactly as read.
    if (!isDefaults(side))
        return;
    // The first-generation defaults take the other side's subtype, so both sides describe the same
    // subtype.
    if (other.v1) {
        side.v1 = v1Defaults();
        side.v1->v1Subtype = other.v1->v1Subtype;
    } else {
        // Against a current set-up, or against another unfilled `defaults` side, the factory
        // set-up is used.
        side.setUp = factorySetUp();
    }
}

std::string toJson(const std::string& a, const std::string& b,
                   const std::vector<FieldDifference>& differences) {
    // Each difference goes on its own line, with its from text as "a" and its to text as "b". With
    // no differences the output ends as "differences": []} on the same line.
    std::string out = "{\"a\": " + jsonQuoted(a) + ", \"b\": " + jsonQuoted(b) + ", \"differences\": [";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const FieldDifference& d = differences[i];
        out += i == 0 ? "\n" : ",\n";
        out += "  {\"name\": " + jsonQuoted(d.name) + ", \"caption\": " + jsonQuoted(d.caption) +
               ", \"a\": " + jsonQuoted(d.from) + ", \"b\": " + jsonQuoted(d.to) + "}";
    }
    out += differences.empty() ? "]}\n" : "\n]}\n";
    return out;
}

int diff(const CliOptions& options, const DiffOptions& what) {
    const std::vector<std::string>& names = what.sides;
    // With no names, A is defaults and B is the controller. With one name, that name is A and B is
    // still the controller.
    const std::string nameA = !names.empty() ? names[0] : "defaults";
    const std::string nameB = names.size() > 1 ? names[1] : "controller";

    // A is loaded first, so a failing A returns before B is looked at, and a controller named by B
    // is then never read.
    Loaded a = loadSide(nameA, options);
    if (!a.side)
        return a.failure;
    Loaded b = loadSide(nameB, options);
    if (!b.side)
        return b.failure;
    // Both calls are needed, because each fills only a `defaults` side from the other side. When
    // both sides are `defaults`, the first call gives A the factory set-up and the second call
    // then gives B the factory set-up too.
    resolveDefaults(*a.side, *b.side);
    resolveDefaults(*b.side, *a.side);
    // After resolving, a first-generation side beside a current one is a usage failure, since
    // there are no fields to compare.
    if (a.side->v1.has_value() != b.side->v1.has_value())
        return fail(Usage, "a first-generation controller's settings and a current controller's set-up "
                           "have no fields in common");

    // The has_value check above guarantees that whichever optional is dereferenced here is set on
    // both sides.
    const std::vector<FieldDifference> differences = a.side->v1
                                                         ? v1SettingsDifferences(*a.side->v1, *b.side->v1)
                                                         : setUpDifferences(*a.side->setUp, *b.side->setUp);
    if (what.json) {
        std::printf("%s", toJson(nameA, nameB, differences).c_str());
    } else {
        for (const FieldDifference& difference : differences)
            std::printf("%s\n", differenceLine(difference).c_str());
        // Nothing at all for a script; a word for a person.
        if (differences.empty() && isTerminal(stdout))
            std::printf("no differences\n");
    }
    // DiffDiffers is returned only with --exit-code and at least one difference. Otherwise the
    // result is Done, even when the sides differ.
    return what.exitCode && !differences.empty() ? DiffDiffers : Done;
}

} // namespace

void addDiffCommand(CLI::App& app, const CliOptions& options, int& exitCode) {
    // The options live in a shared pointer that the callback captures, so they stay alive until
    // parsing runs the callback.
    auto what = std::make_shared<DiffOptions>();
    CLI::App* command = app.add_subcommand(
        "diff", "List the fields where two set-ups differ, one line each: name: A -> B. Each side is "
                "controller (read now), a settings file (.DATA or .json), defaults or preset:NAME; "
                "A is defaults and B the controller unless given");
    // Zero, one or two side names are accepted, and diff supplies any that are missing.
    command->add_option("sides", what->sides, "A and B")->type_name("SIDE")->expected(0, 2);
    command->add_flag("--json", what->json, "One JSON object with every difference");
    command->add_flag("--exit-code", what->exitCode, "Exit 9 when the sides differ (0 otherwise)");
    command->callback([&options, &exitCode, what] { exitCode = diff(options, *what); });
}

} // namespace tunerhub

#include "DiffCommand.h"

#include "SettingsText.h"
#include "core/files/FileAccess.h"
#include "core/files/JsonValue.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/CurveSampling.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/pending/SetUpDifference.h"

#include <cstdio>

namespace tunerhub {
namespace {

constexpr const char* kPresetPrefix = "preset:";

int fail(int code, const std::string& text) {
    std::fprintf(stderr, "tunerhub-cli: %s\n", text.c_str());
    return code;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The factory settings with the straight curves a new controller holds.
ControllerSetUp factorySetUp() {
    CurveData straight;
    straight.pointX[1] = 100;
    straight.pointY[1] = 100;
    sampleCurve(straight.pointX, straight.pointY, 2, straight.table);
    return {factoryDefaults(), {straight, straight, straight}};
}

ControllerSetUp fromFile(const SettingsFileContents& contents) {
    return {contents.settings, {contents.boost, contents.brake, contents.throttle}};
}

struct Loaded {
    std::optional<DiffSide> side;
    int failure = 0;
};

Loaded loadFile(const std::string& path) {
    if (endsWith(path, ".json")) {
        // Only a first-generation controller's text names its controller.
        const TextReadResult text = readSettingsText(path);
        const JsonParseResult parsed = text.ok() ? parseJson(text.text) : JsonParseResult{};
        if (parsed.ok() && parsed.value->member("controller") != nullptr) {
            const V1SettingsJsonResult read = readV1SettingsJson(path);
            if (!read.settings)
                return {std::nullopt, fail(kDiffBadFileExit, read.error)};
            return {DiffSide{std::nullopt, read.settings}, 0};
        }
        const SettingsJsonResult read = readSettingsJson(path);
        if (!read.ok())
            return {std::nullopt, fail(kDiffBadFileExit, read.error)};
        return {DiffSide{fromFile(*read.contents), std::nullopt}, 0};
    }
    const SettingsFileResult read = readSettingsFile(path);
    if (!read.ok())
        return {std::nullopt, fail(kDiffBadFileExit, path + ": Import file error! " + read.detail)};
    return {DiffSide{fromFile(*read.contents), std::nullopt}, 0};
}

// A side by its name. `defaults` is resolved later, once the other side tells which generation.
Loaded loadSide(const std::string& name, const std::function<ControllerRead()>& readController) {
    if (name == "defaults")
        return {DiffSide{}, 0};
    if (name == "controller") {
        const ControllerRead read = readController();
        return {read.side, read.failure};
    }
    if (name.rfind(kPresetPrefix, 0) == 0) {
        const std::string preset = name.substr(std::string(kPresetPrefix).size());
        const std::optional<std::uint32_t> profile = findOption(profileDescriptor(), preset);
        if (!profile || *profile >= kProfileCount)
            return {std::nullopt, fail(kDiffUsageExit, "no preset is called \"" + preset + "\"")};
        ControllerSetUp setUp = factorySetUp();
        setUp.settings.profile = *profile;
        applyProfile(setUp.settings);
        return {DiffSide{setUp, std::nullopt}, 0};
    }
    return loadFile(name);
}

bool isDefaults(const DiffSide& side) {
    return !side.setUp && !side.v1;
}

// `defaults` takes the generation of the other side: a first-generation controller's defaults
// beside its settings, a current controller's set-up otherwise.
void resolveDefaults(DiffSide& side, const DiffSide& other) {
    if (!isDefaults(side))
        return;
    if (other.v1) {
        side.v1 = v1Defaults();
        side.v1->v1Subtype = other.v1->v1Subtype;
    } else {
        side.setUp = factorySetUp();
    }
}

std::string toJson(const std::string& a, const std::string& b,
                   const std::vector<FieldDifference>& differences) {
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

} // namespace

int runDiff(const std::vector<std::string>& args, bool json,
            const std::function<ControllerRead()>& readController) {
    std::vector<std::string> names;
    bool exitCode = false;
    for (const std::string& arg : args) {
        if (arg == "--exit-code")
            exitCode = true;
        else if (arg == "--json")
            json = true;
        else if (!arg.empty() && arg[0] == '-')
            return fail(kDiffUsageExit, "diff: unknown option " + arg);
        else
            names.push_back(arg);
    }
    if (names.size() > 2)
        return fail(kDiffUsageExit, "diff takes at most two sides: diff [A] [B]");
    const std::string nameA = !names.empty() ? names[0] : "defaults";
    const std::string nameB = names.size() > 1 ? names[1] : "controller";

    Loaded a = loadSide(nameA, readController);
    if (!a.side)
        return a.failure;
    Loaded b = loadSide(nameB, readController);
    if (!b.side)
        return b.failure;
    resolveDefaults(*a.side, *b.side);
    resolveDefaults(*b.side, *a.side);
    if (a.side->v1.has_value() != b.side->v1.has_value())
        return fail(kDiffUsageExit,
                    "a first-generation controller's settings and a current controller's set-up "
                    "have no fields in common");

    const std::vector<FieldDifference> differences = a.side->v1
                                                         ? v1SettingsDifferences(*a.side->v1, *b.side->v1)
                                                         : setUpDifferences(*a.side->setUp, *b.side->setUp);
    if (json) {
        std::printf("%s", toJson(nameA, nameB, differences).c_str());
    } else {
        for (const FieldDifference& difference : differences)
            std::printf("%s\n", differenceLine(difference).c_str());
    }
    return exitCode && !differences.empty() ? kDiffDiffersExit : 0;
}

} // namespace tunerhub

// tunerhub-datafile: shows a .DATA settings file, or writes one with the factory settings or a
// preset profile, without the user interface.

#include "protocol/AppState.h"
#include "protocol/SettingsFile.h"
#include "settings/PresetProfiles.h"
#include "settings/SettingsModel.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tunerhub;

namespace {

// Prints the three accepted command forms on standard error and returns exit code 2.
int usage() {
    std::fprintf(stderr, "usage: tunerhub-datafile show FILE\n"
                         "       tunerhub-datafile defaults FILE\n"
                         "       tunerhub-datafile preset NUMBER FILE   (0 Modify ... 9 Drift)\n");
    return 2;
}

// Gives the phrase shown inside the parentheses of show's error message; None, and any value
// outside the switch, give an empty string.
const char* reason(SettingsFileError error) {
    switch (error) {
    case SettingsFileError::None:
        return "";
    case SettingsFileError::Unreadable:
        return "the file could not be read";
    case SettingsFileError::WrongSize:
        return "it is not 799 bytes long";
    case SettingsFileError::BadMagic:
        return "it does not start like a settings file";
    case SettingsFileError::LengthMismatch:
        return "its length field does not match its size";
    case SettingsFileError::BadChecksum:
        return "its checksum does not match its contents";
    }
    return "";
}

// Prints at most 40 points as (x,y); the (100,100) point is printed before the loop stops, so a
// curve reaching it at its third point prints three pairs.
void printCurve(const char* name, const CurveData& curve) {
    std::printf("%s curve:", name);
    for (std::size_t i = 0; i < 40; ++i) {
        std::printf(" (%u,%u)", curve.pointX[i], curve.pointY[i]);
        if (curve.pointX[i] == 100 && curve.pointY[i] == 100)
            break;
    }
    std::printf("\n");
}

int show(const char* path) {
    const SettingsFileResult result = readSettingsFile(path);
    if (!result.ok()) {
        // With a detail the message ends "(reason: detail)"; without one it ends "(reason)".
        std::fprintf(stderr, "%s: Import file error! (%s%s%s)\n", path, reason(result.error),
                     result.detail.empty() ? "" : ": ", result.detail.c_str());
        return 1;
    }
    const EscSettings& settings = result.contents->settings;
    // Prints one line per field in parameterOrder, with the label padded to 20 columns.
    for (const FieldDescriptor& field : parameterOrder()) {
        const std::uint32_t value = settings.*(field.field);
        // A field with no options holds a run-log reading, so formatRunLog formats it; other
        // fields show their option text.
        const std::string text =
            field.optionCount() == 0 ? formatRunLog(field.field, value) : optionText(field, value);
        std::printf("%-20s %s\n", field.label, text.c_str());
    }
    printCurve("Throttle", result.contents->throttle);
    printCurve("Brake", result.contents->brake);
    printCurve("Boost", result.contents->boost);
    return 0;
}

// Starts from factoryDefaults and, for a preset, stores the profile number before calling
// applyProfile, which is given only the settings. It then initialises the three curves and writes
// settings and curves to the path with the data extension from withDataExtension. On failure it
// prints the error and returns 1.
int write(const char* path, std::uint32_t profile, bool applyPreset) {
    AppState state;
    state.settings = factoryDefaults();
    if (applyPreset) {
        state.settings.profile = profile;
        applyProfile(state.settings);
    }
    for (CurveEditorModel* curve : {&state.boostCurve, &state.brakeCurve, &state.throttleCurve})
        curve->initialise();
    const FileWriteResult written =
        writeSettingsFile(withDataExtension(path), state.settings, state.boostCurve.data(),
                          state.brakeCurve.data(), state.throttleCurve.data());
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    // Reports the name with the extension applied, which may differ from the argument the user
    // typed.
    std::printf("written: %s\n", withDataExtension(path).c_str());
    return 0;
}

} // namespace

// Chooses the command from the first word and the argument count; any other combination prints
// usage and returns 2.
int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "show")
        return show(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "defaults")
        return write(argv[2], 0, false);
    if (argc == 4 && std::string(argv[1]) == "preset") {
        char* end = nullptr;
        // The number is read in base 10.
        const unsigned long profile = std::strtoul(argv[2], &end, 10);
        // A number followed by other characters, such as "3x", is refused, and so is any number at
        // or above kProfileCount.
        if (*end != '\0' || profile >= kProfileCount)
            return usage();
        return write(argv[3], static_cast<std::uint32_t>(profile), true);
    }
    return usage();
}

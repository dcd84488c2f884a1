// `tunerhub-cli set`, `write` and `preset` keep the set-up history as the window does: what the
// controller held goes into the history before it is replaced, and without a place for it the
// command sends nothing unless the user agreed beforehand (--yes). Run against the simulator on
// the real clock, as the commands run.

#include "cli/CliCommon.h"
#include "cli/CliExit.h"
#include "cli/Commands.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsFile.h"
#include "core/model/CurveData.h"
#include "core/model/SettingsModel.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace tunerhub {
namespace {

// Runs one command line of the three, as tunerhub-cli --demo current would.
int run(const std::vector<std::string>& words, bool yes) {
    CliOptions options;
    options.demo = DemoKind::Current;
    options.quiet = true;
    options.yes = yes;
    int exitCode = Done;
    CLI::App app;
    addSetCommand(app, options, exitCode);
    addWriteCommand(app, options, exitCode);
    addPresetCommand(app, options, exitCode);
    std::vector<std::string> arguments(words.rbegin(), words.rend()); // CLI11 takes them last first
    app.parse(arguments);
    return exitCode;
}

class CliHistoryTest : public ::testing::Test {
protected:
    CliHistoryTest() { setenv("XDG_DATA_HOME", data.path().c_str(), 1); }
    ~CliHistoryTest() override { unsetenv("XDG_DATA_HOME"); }

    std::vector<std::filesystem::path> history() const {
        return setUpHistory(data.path() / "tunerhub" / "backups");
    }

    // A set-up file that differs from the factory's in one setting.
    std::string raceFile() const {
        EscSettings settings = factoryDefaults();
        settings.punchRate1 = 25;
        CurveData straight;
        straight.pointX[1] = straight.pointY[1] = 100;
        const std::filesystem::path path = data.path() / "race.DATA";
        EXPECT_TRUE(writeSettingsFile(path, settings, straight, straight, straight).ok());
        return path.string();
    }

    TempFolder data;
};

TEST_F(CliHistoryTest, EachCommandKeepsWhatTheControllerHeldWhenItChangesIt) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        bool kept;
    };
    const Case cases[] = {
        {"set", {"set", "punchRate1=20"}, true},
        {"set to what it holds", {"set", "punchRate1=15"}, false},
        {"write", {"write", raceFile()}, true},
        {"preset", {"preset", "Sport"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = history().size();
        EXPECT_EQ(run(c.words, true), Done);
        ASSERT_EQ(history().size(), before + (c.kept ? 1 : 0));
        if (c.kept) {
            // A fresh demo controller held the factory settings.
            const SettingsFileResult kept = readSettingsFile(history().front());
            ASSERT_TRUE(kept.ok());
            EXPECT_EQ(kept.contents->settings.punchRate1, factoryDefaults().punchRate1);
        }
        // Copies made within the same second must not overwrite each other.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
}

TEST_F(CliHistoryTest, WithoutAPlaceForTheHistoryOnlyYesSends) {
    // A file where the data folder should be: no copy can be written.
    const TempFolder other;
    const std::filesystem::path taken = other.write("taken", std::string_view("not a folder"));
    setenv("XDG_DATA_HOME", taken.c_str(), 1);
    EXPECT_EQ(run({"set", "punchRate1=20"}, false), BadFile);
    EXPECT_EQ(run({"set", "punchRate1=20"}, true), Done);
}

} // namespace
} // namespace tunerhub

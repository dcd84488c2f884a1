/*
 * Checks writeSetUpHistory, which saves a set-up as a .DATA file with a .json copy in a backup
 * folder and trims older set-ups to a limit. An update backup from writeSettingsBackup in the same
 * folder must be left alone.
 */
#include "core/files/SetUpHistory.h"

#include "core/files/SettingsJson.h"
#include "core/model/SettingsModel.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SetUpHistory, KeepsTheNewestCopiesWithTheirReadableTwinsAndLeavesUpdateBackupsAlone) {
    TempFolder temp;
    const std::filesystem::path folder = temp.path() / "backups";
    SettingsFileContents contents;
    contents.settings = factoryDefaults();
    contents.boost = contents.brake = contents.throttle = shapedCurve({{0, 0}, {100, 100}});
    // This update backup is written first; its name holds the version, and it must survive the
    // trimming below.
    ASSERT_TRUE(writeSettingsBackup(folder, contents, "V3.18", 1000).ok());

    constexpr std::time_t kStart = 1'700'000'000;
    for (int i = 0; i < 5; ++i) {
        contents.settings.dragBrake = static_cast<std::uint32_t>(i);
        // Write times a minute apart give each pair its own name, and with a limit of 3 the first
        // two pairs are gone after five writes.
        const BackupResult written = writeSetUpHistory(folder, contents, kStart + i * 60, 3);
        ASSERT_TRUE(written.ok()) << written.error;
    }
    const std::vector<std::string> names = namesIn(folder);
    ASSERT_EQ(names.size(), 2u + 3u * 2u) << "the update backup and three set-ups, each .DATA and .json";
    EXPECT_NE(std::find_if(names.begin(), names.end(),
                           [](const std::string& n) { return n.find("V3.18") != n.npos; }),
              names.end());

    // The newest three remain: drag brake 2, 3 and 4.
    std::vector<std::uint32_t> kept;
    // The expected order 2, 3, 4 holds only if the sorted names follow the write times.
    for (const std::string& name : names)
        if (name.ends_with("_setup.json")) {
            const SettingsJsonResult read = readSettingsJson(folder / name);
            ASSERT_TRUE(read.ok()) << read.error;
            kept.push_back(read.contents->settings.dragBrake);
        }
    EXPECT_EQ(kept, (std::vector<std::uint32_t>{2, 3, 4}));
}

TEST(SetUpHistory, AFolderThatCannotBeMadeIsReported) {
    TempFolder temp;
    const std::filesystem::path blocker = temp.write("file", "");
    // A file stands where the folder should be, and the failure must come back in the result.
    EXPECT_FALSE(writeSetUpHistory(blocker / "backups", SettingsFileContents{}, 0).ok());
}

} // namespace
} // namespace tunerhub

/*
 * Tests two functions. backupFolder derives the backup location from a data-home value and a home
 * path. writeSettingsBackup writes a .DATA file and a .json copy named by time and version, and
 * reports failure through BackupResult. Each written file is read back with its own reader to
 * confirm that the drag brake change survives in both forms.
 */
#include "core/files/SettingsBackup.h"

#include "core/files/SettingsJson.h"
#include "core/model/SettingsModel.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

TEST(SettingsBackup, FolderFollowsXdgDataHomeAndFallsBackToHome) {
    EXPECT_EQ(backupFolder("/data", "/home/racer"), fs::path("/data/tunerhub/backups"));
    // Relative or empty XDG_DATA_HOME is ignored, as the base directory rules ask.
    EXPECT_EQ(backupFolder("data", "/home/racer"), fs::path("/home/racer/.local/share/tunerhub/backups"));
    EXPECT_EQ(backupFolder("", "/home/racer"), fs::path("/home/racer/.local/share/tunerhub/backups"));
    EXPECT_EQ(backupFolder(nullptr, "/home/racer"), fs::path("/home/racer/.local/share/tunerhub/backups"));
}

TEST(SettingsBackup, WritesBothFilesNamedByTimeAndVersionThatReadBackTheSame) {
    TempFolder folder;
    SettingsFileContents contents;
    contents.settings = factoryDefaults();
    contents.settings.dragBrake = 20;
    // Each curve gets a second point at 100 and a filled table, so the written curves hold data of
    // their own.
    for (CurveData* curve : {&contents.boost, &contents.brake, &contents.throttle}) {
        curve->pointX[1] = curve->pointY[1] = 100;
        curve->table.fill(50);
    }
    // Two folder levels that do not exist yet, one with a space, must both be created.
    const fs::path target = folder.path() / "made" / "on the way";
    // "UTC0" means UTC to both C libraries, the POSIX one and Windows'.
#ifdef _WIN32
    ::_putenv_s("TZ", "UTC0");
    ::_tzset();
#else
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
#endif
    // The time zone is fixed first so that the time in the file name does not depend on the
    // machine it runs on.
    const std::time_t noon = 1797163200; // 2026-12-13 12:00:00 UTC

    // The version "V3.18 / 231021" becomes V3.18231021 in the file names.
    const BackupResult backup = writeSettingsBackup(target, contents, "V3.18 / 231021", noon);

    ASSERT_TRUE(backup.ok()) << backup.error;
    // Slashes and spaces never reach the file name.
    EXPECT_EQ(backup.dataPath, target / "2026-12-13_120000_V3.18231021.DATA");
    EXPECT_EQ(backup.jsonPath, target / "2026-12-13_120000_V3.18231021.json");
    const SettingsFileResult data = readSettingsFile(backup.dataPath);
    ASSERT_TRUE(data.ok()) << data.detail;
    EXPECT_EQ(data.contents->settings.dragBrake, 20u);
    const SettingsJsonResult json = readSettingsJson(backup.jsonPath);
    ASSERT_TRUE(json.ok()) << json.error;
    EXPECT_EQ(json.contents->settings.dragBrake, 20u);
}

TEST(SettingsBackup, SaysWhyWhenTheFolderCannotBeMade) {
    TempFolder folder;
    const fs::path blocker = folder.write("blocker", "a file where the folder should go");
    SettingsFileContents contents;
    contents.settings = factoryDefaults();

    const BackupResult backup = writeSettingsBackup(blocker / "backups", contents, "V3.18", 0);

    EXPECT_FALSE(backup.ok());
    // The message names the blocking file's path, and no folder is left behind.
    EXPECT_NE(english(backup.error).find(blocker.string()), std::string::npos) << backup.error;
    EXPECT_FALSE(fs::exists(blocker / "backups"));
}

} // namespace
} // namespace tunerhub

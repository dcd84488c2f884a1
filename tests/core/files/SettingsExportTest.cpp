/*
 * Tests how an export picks its two files from the chosen name and which existing files it asks
 * about. exportFiles derives a .DATA path and a .json path, and filesAnExportWouldReplace lists
 * those that already hold something. replaceQuestion turns that list into one question, singular
 * or plural, or an empty string when nothing would be replaced.
 */
#include "core/files/SettingsExport.h"

#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

TEST(SettingsExport, WritesTheDataFileAndItsCopyUnderTheChosenName) {
    const TempFolder folder;
    const fs::path cars = folder.path() / "cars.v2";
    // Any suffix on the chosen name is replaced: my.set.txt loses only .txt, and the dot in the
    // folder name cars.v2 is left alone.
    const struct {
        const char* chosen;
        const char* data;
        const char* json;
    } cases[] = {{"car2", "car2.DATA", "car2.json"},
                 {"car2.json", "car2.DATA", "car2.json"},
                 {"car2.DATA", "car2.DATA", "car2.json"},
                 {"my.set.txt", "my.set.DATA", "my.set.json"}};
    for (const auto& c : cases) {
        const ExportFiles files = exportFiles(cars / c.chosen);
        EXPECT_EQ(files.data, cars / c.data) << c.chosen;
        EXPECT_EQ(files.json, cars / c.json) << c.chosen;
    }
}

TEST(SettingsExport, AsksAboutEachFileThatHoldsSomethingByName) {
    struct Case {
        const char* name;
        const char* data; // the contents of car2.DATA, or nullptr when there is none
        const char* json;
        std::vector<const char*> replaced;
        const char* question;
    };
    const Case cases[] = {
        {"neither", nullptr, nullptr, {}, ""},
        {"the data file",
         "x",
         nullptr,
         {"car2.DATA"},
         "car2.DATA already exists. Do you want to overwrite it?"},
        // A racer's own car2.json beside no .DATA file is asked about too.
        {"the copy alone",
         nullptr,
         "{}",
         {"car2.json"},
         "car2.json already exists. Do you want to overwrite it?"},
        {"both",
         "x",
         "{}",
         {"car2.DATA", "car2.json"},
         "car2.DATA and car2.json already exist. Do you want to overwrite them?"},
        {"an empty data file and a copy",
         "",
         "{}",
         {"car2.json"},
         "car2.json already exists. Do you want to overwrite it?"},
        {"two empty files", "", "", {}, ""},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        // A null pointer means no file; an empty string writes a file of zero bytes, which counts
        // as nothing to replace.
        if (c.data)
            folder.write("car2.DATA", std::string_view(c.data));
        if (c.json)
            folder.write("car2.json", std::string_view(c.json));
        const std::vector<fs::path> replaced = filesAnExportWouldReplace(exportFiles(folder.path() / "car2"));
        std::vector<fs::path> expected;
        for (const char* name : c.replaced)
            expected.push_back(folder.path() / name);
        // The list comes in a fixed order, the .DATA file before the .json copy.
        EXPECT_EQ(replaced, expected) << c.name;
        EXPECT_EQ(replaceQuestion(replaced), c.question) << c.name;
    }
}

TEST(SettingsExport, AFolderInTheCopysPlaceIsNoFileToAskAbout) {
    const TempFolder folder;
    // A folder named car2.json is not a file that holds something, so nothing is listed.
    fs::create_directory(folder.path() / "car2.json");
    EXPECT_TRUE(filesAnExportWouldReplace(exportFiles(folder.path() / "car2")).empty());
}

} // namespace
} // namespace tunerhub

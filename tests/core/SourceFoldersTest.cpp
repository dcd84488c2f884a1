#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

// The folders under src/ from the bottom up. A folder may include only folders on a lower level:
// folders on one level never include each other, so no two folders can include each other.
// A subfolder (ui/, link/hidapi, link/udev) is a folder of its own.
const std::map<std::string, int> kLevels{
    {"state", 0}, // shared state, includes nothing of ours
    {"settings", 1},    {"curves", 2},      {"v1", 2},
    {"link", 2},                    // the HID device layer; never the protocol above it
    {"protocol", 3},    {"sim", 3}, // the simulator stands beside the protocol, not on it
    {"rules", 4},       {"link/hidapi", 5}, {"link/udev", 5},
    {"widgets", 5}, // the shared widget kit
    {"settings/ui", 6}, {"curves/ui", 6},   {"v1/ui", 6},
    {"firmware", 6},    {"app", 7}, // includes everything
};

// Folder of a file, relative to the source root: "settings/ui" for "settings/ui/X.h".
std::string folderOf(const fs::path& relative) {
    return relative.parent_path().generic_string();
}

struct Scan {
    std::size_t files = 0;
    std::set<std::pair<std::string, std::string>> folderEdges; // includer, included
    std::vector<std::string> problems;
};

// Reads every .h and .cpp below root and checks each quoted include of a file in another folder
// against kLevels.
Scan scanIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Scan scan;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        ++scan.files;
        const fs::path file = fs::relative(entry.path(), root);
        const std::string from = folderOf(file);
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include))
                continue;
            const fs::path target = match[1].str();
            // Includes without a folder name the file's neighbours.
            if (!target.has_parent_path() || !fs::exists(root / target))
                continue;
            const std::string to = folderOf(target);
            if (to == from)
                continue;
            scan.folderEdges.insert({from, to});
            const auto fromLevel = kLevels.find(from);
            const auto toLevel = kLevels.find(to);
            if (fromLevel == kLevels.end() || toLevel == kLevels.end()) {
                scan.problems.push_back(file.generic_string() + " includes " + target.generic_string() +
                                        ": give the folder a level in kLevels");
            } else if (toLevel->second >= fromLevel->second) {
                scan.problems.push_back(file.generic_string() + " includes " + target.generic_string() +
                                        ": " + from + " (level " + std::to_string(fromLevel->second) +
                                        ") may include only folders below it, not " + to + " (level " +
                                        std::to_string(toLevel->second) + ")");
            }
        }
    }
    return scan;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(SourceFolders, IncludesGoOnlyDownward) {
    const fs::path root = fs::path(TUNERHUB_TEST_DATA).parent_path().parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(root / "protocol")) << root;
    const Scan scan = scanIncludes(root);
    // A scan that read nothing would pass without checking.
    ASSERT_GT(scan.files, 100u);
    ASSERT_TRUE(scan.folderEdges.count({"app", "protocol"}));
    EXPECT_TRUE(scan.problems.empty()) << joined(scan.problems);
}

TEST(SourceFolders, TheScanFindsCyclesUpwardIncludesAndUnknownFolders) {
    TempFolder tree;
    tree.write("state/State.h", "#pragma once\n");
    tree.write("settings/Model.h", "#include \"state/State.h\"\n");
    tree.write("link/Link.h", "#include \"protocol/Engine.h\"\n");
    tree.write("protocol/Engine.h",
               "#include \"link/Link.h\"\n#include <vector>\n#include \"Neighbour.h\"\n");
    tree.write("protocol/Neighbour.h", "  #  include \"protocol/Engine.h\"\n");
    tree.write("curves/Curve.cpp", "#include \"curves/ui/Editor.h\"\n");
    tree.write("curves/ui/Editor.h", "#include \"curves/Curve.h\"\n#include \"v1/ui/Screen.h\"\n");
    tree.write("curves/Curve.h", "");
    tree.write("v1/ui/Screen.h", "");
    tree.write("files/Store.h", "#include \"settings/Model.h\"\n");
    tree.write("settings/Missing.cpp", "#include \"settings/NotThere.h\"\n#include \"app/NotThere.h\"\n");

    const Scan scan = scanIncludes(tree.path());

    const std::vector<std::string> expected{
        "curves/Curve.cpp includes curves/ui/Editor.h: curves (level 2) may include only folders below it, "
        "not curves/ui (level 6)",
        "curves/ui/Editor.h includes v1/ui/Screen.h: curves/ui (level 6) may include only folders below it, "
        "not v1/ui (level 6)",
        "files/Store.h includes settings/Model.h: give the folder a level in kLevels",
        "link/Link.h includes protocol/Engine.h: link (level 2) may include only folders below it, not "
        "protocol (level 3)",
    };
    std::vector<std::string> found = scan.problems;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace tunerhub

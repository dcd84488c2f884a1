#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

// Every source folder of the tree from the bottom up. A folder may include only folders on a
// lower level, so folders on one level never include each other and no two folders can include
// each other. A subfolder (core/device/hidapi, tests/ui/support) is a folder of its own.
const std::map<std::string, int> kLevels{
    // The core: no Qt.
    {"src/core/state", 0},   // shared state types: connection, pages, ids, constants
    {"src/core/model", 1},   // settings record, descriptor tables, presets, curve data, V1 settings
    {"src/core/pending", 2}, // set-ups compared field by field, the controller's copy
    {"src/core/layout", 2},  // layout tables in dialog units, and the fields of each page
    {"src/core/wire", 2},    // codecs of what goes over the wire
    {"src/core/device", 2},  // the HID device layer; never the protocol above it
    {"src/core/curves", 3},  // the curve editors' editing model and pixel mapping
    {"src/core/sim", 3},     // the simulator stands beside the protocol, not on it
    {"src/core/device/hidapi", 3},
    {"src/core/appstate", 4}, // everything the program knows at run time
    {"src/core/files", 4},
    {"src/core/engine", 5},
    {"src/core/present", 6}, // presenters that drive the engine for a screen
    // The Qt side.
    {"src/ui/kit", 7},
    {"src/ui/notify", 7}, // device-change notifications: udev, or none
    {"src/ui/pages", 8},
    {"src/ui/curves", 8},
    {"src/ui/v1", 8},
    {"src/ui/firmware", 8},
    {"src/ui/window", 9},
    {"src/ui/app", 10},
    // Test rigs, tools and benchmarks stand on the program; tests stand on their rigs.
    {"tests/support", 11},
    {"tools/cli", 11},
    {"tools/artgen", 11},
    {"tests/ui/support", 12}, // the window rig runs the window on the manual clock
    {"bench/engine", 12},
    {"bench/startup", 12},
    {"tests/core", 12},
    {"tests/core/state", 12},
    {"tests/core/model", 12},
    {"tests/core/pending", 12},
    {"tests/core/layout", 12},
    {"tests/core/wire", 12},
    {"tests/core/device", 12},
    {"tests/core/curves", 12},
    {"tests/core/sim", 12},
    {"tests/core/files", 12},
    {"tests/core/engine", 12},
    {"tests/core/present", 12},
    {"tests/ui", 13},
    {"tests/fuzz", 12},
    {"tests/cli", 12}, // the command line's commands against the simulator
};

// The folders of the tree that hold sources.
const std::vector<std::string> kScannedRoots{"src", "tools", "bench", "tests"};
// What the build puts on the include path for quoted and angle includes alike.
const std::vector<std::string> kIncludeRoots{"src", "tests", "tools"};
// Headers of the other platform's system, included under its #ifdef: the Windows build has them.
const std::vector<std::string> kOtherPlatformHeaders{"windows.h"};

struct IncludePaths {
    fs::path tree;
    std::vector<fs::path> system;    // compiler, Qt module, GoogleTest folders
    std::vector<fs::path> generated; // folders of the "X.h.in" templates the build makes X.h of
};

struct Scan {
    std::size_t files = 0;
    std::set<std::pair<std::string, std::string>> folderEdges; // includer, included
    std::vector<std::string> problems;
};

std::string folderOf(const fs::path& relative) {
    return relative.parent_path().generic_string();
}

bool isInside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Where an include lands: a file of the tree (relative to it), "" for a system header, nothing
// when it resolves nowhere. Quoted includes look beside the including file first,
// as the compiler does; both forms then look in the include roots and on the system.
std::optional<fs::path> resolve(const IncludePaths& paths, const fs::path& includer,
                                const std::string& target, bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted)
        candidates.push_back((paths.tree / includer).parent_path() / target);
    for (const std::string& root : kIncludeRoots)
        candidates.push_back(paths.tree / root / target);
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate)) {
            const fs::path normal = candidate.lexically_normal();
            if (!isInside(normal, paths.tree))
                return fs::path{}; // outside the tree: not ours to order
            return normal.lexically_relative(paths.tree);
        }
    }
    // A generated header stands where its template lies, so its includers are checked as well.
    for (const fs::path& folder : paths.generated)
        if (fs::is_regular_file(folder / (target + ".in")))
            return (folder / (target + ".in")).lexically_normal().lexically_relative(paths.tree);
    for (const fs::path& folder : paths.system)
        if (fs::is_regular_file(folder / target))
            return fs::path{};
    if (!quoted && std::find(kOtherPlatformHeaders.begin(), kOtherPlatformHeaders.end(), target) !=
                       kOtherPlatformHeaders.end())
        return fs::path{};
    return std::nullopt;
}

// Which of a file's lines only Windows compiles: those within `#ifdef _WIN32` or
// `#if defined(_WIN32)`, or in the `#else` of `#ifndef _WIN32`. Their system headers (<windows.h>)
// are found only where a Windows compiler is installed.
class WindowsOnlyLines {
public:
    // Takes one line; true when the line lies in a part only Windows compiles.
    bool read(const std::string& line) {
        static const std::regex directive(R"(^\s*#\s*(ifdef|ifndef|if|elif|else|endif)\b(.*))");
        static const std::regex windows(R"(^\s*(defined\s*\(?\s*)?_WIN32\s*\)?\s*$)");
        static const std::regex notWindows(R"(^\s*!\s*defined\s*\(?\s*_WIN32\s*\)?\s*$)");
        std::smatch match;
        if (std::regex_search(line, match, directive)) {
            const std::string kind = match[1].str();
            const std::string condition = match[2].str();
            if (kind == "ifdef" || kind == "if") {
                const bool isWindows = std::regex_match(condition, windows);
                const bool isNotWindows = kind == "if" && std::regex_match(condition, notWindows);
                m_open.push_back(isWindows ? Part::Windows : isNotWindows ? Part::Others : Part::Any);
            } else if (kind == "ifndef") {
                m_open.push_back(std::regex_match(condition, windows) ? Part::Others : Part::Any);
            } else if (kind == "elif" && !m_open.empty()) {
                m_open.back() = Part::Any;
            } else if (kind == "else" && !m_open.empty()) {
                m_open.back() = m_open.back() == Part::Windows  ? Part::Others
                                : m_open.back() == Part::Others ? Part::Windows
                                                                : Part::Any;
            } else if (kind == "endif" && !m_open.empty()) {
                m_open.pop_back();
            }
        }
        return std::find(m_open.begin(), m_open.end(), Part::Windows) != m_open.end();
    }

private:
    enum class Part { Windows, Others, Any };
    std::vector<Part> m_open;
};

// Reads every .h and .cpp below the scanned roots and checks each include, quoted, angled or
// relative, against kLevels.
Scan scanIncludes(const IncludePaths& paths) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    Scan scan;
    for (const std::string& top : kScannedRoots) {
        if (!fs::is_directory(paths.tree / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(paths.tree / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++scan.files;
            const fs::path file = entry.path().lexically_relative(paths.tree);
            const std::string from = folderOf(file);
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            WindowsOnlyLines windowsOnly;
            while (std::getline(in, line)) {
                const bool onlyWindows = windowsOnly.read(line);
                if (!std::regex_search(line, match, include))
                    continue;
                const std::string target = match[2].str();
                // The meta-object code moc makes of this very file.
                if (target == file.stem().string() + ".moc")
                    continue;
                const std::optional<fs::path> resolved = resolve(paths, file, target, match[1].str() == "\"");
                if (!resolved && onlyWindows)
                    continue; // one of Windows' own headers
                if (!resolved) {
                    scan.problems.push_back(file.generic_string() + " includes " + target +
                                            ", which is neither in the tree nor on the system");
                    continue;
                }
                if (resolved->empty())
                    continue;
                const std::string to = folderOf(*resolved);
                if (to == from)
                    continue;
                scan.folderEdges.insert({from, to});
                const auto fromLevel = kLevels.find(from);
                const auto toLevel = kLevels.find(to);
                if (fromLevel == kLevels.end() || toLevel == kLevels.end()) {
                    scan.problems.push_back(file.generic_string() + " includes " + target + " (" +
                                            resolved->generic_string() +
                                            "): give both folders a level in kLevels");
                } else if (toLevel->second >= fromLevel->second) {
                    scan.problems.push_back(file.generic_string() + " includes " + target + ": " + from +
                                            " (level " + std::to_string(fromLevel->second) +
                                            ") may include only folders below it, not " + to + " (level " +
                                            std::to_string(toLevel->second) + ")");
                }
            }
        }
    }
    return scan;
}

// The sources a library is built from, one per line, as the build wrote them down.
std::vector<fs::path> sourcesOf(const fs::path& listFile) {
    std::vector<fs::path> sources;
    std::ifstream in(listFile);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            sources.emplace_back(line);
    return sources;
}

// A library takes sources from its own root only, where its CMakeLists.txt lies and relative
// sources start; what the build generates is not checked.
std::vector<std::string> sourcesOutside(const std::vector<fs::path>& sources, const fs::path& root,
                                        const fs::path& buildDir) {
    std::vector<std::string> outside;
    for (const fs::path& source : sources) {
        const fs::path absolute = source.is_absolute() ? source : root / source;
        if (isInside(absolute, buildDir))
            continue;
        if (!isInside(absolute.lexically_normal(), root))
            outside.push_back(source.generic_string());
    }
    return outside;
}

std::vector<fs::path> splitPaths(const std::string& list) {
    std::vector<fs::path> paths;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, '|'))
        if (!item.empty())
            paths.emplace_back(item);
    return paths;
}

// The compiler's folders, and Qt's module folders below its root, since <QWidget> lies in
// QtWidgets/.
std::vector<fs::path> systemIncludeFolders() {
    std::vector<fs::path> folders = splitPaths(TUNERHUB_SYSTEM_INCLUDE_DIRS);
    const fs::path qtRoot = TUNERHUB_QT_INCLUDE_ROOT;
    if (!qtRoot.empty() && fs::is_directory(qtRoot)) {
        folders.push_back(qtRoot);
        for (const auto& entry : fs::directory_iterator(qtRoot))
            if (entry.is_directory())
                folders.push_back(entry.path());
    }
    return folders;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

const fs::path kTree = TUNERHUB_SOURCE_TREE;

TEST(SourceFolders, IncludesOfEveryFormGoOnlyDownward) {
    ASSERT_TRUE(fs::is_directory(kTree / "src/core/engine")) << kTree;
    const IncludePaths paths{kTree, systemIncludeFolders(), {kTree / "src/core/state"}};
    const Scan scan = scanIncludes(paths);
    // A scan that read nothing, or resolved nothing, would pass without checking.
    ASSERT_GT(scan.files, 300u);
    ASSERT_TRUE(scan.folderEdges.count({"src/ui/window", "src/core/engine"}));
    ASSERT_TRUE(scan.folderEdges.count({"tools/cli", "src/core/engine"}));
    ASSERT_TRUE(scan.folderEdges.count({"bench/engine", "tests/support"}));
    EXPECT_TRUE(scan.problems.empty()) << joined(scan.problems);
}

TEST(SourceFolders, EachLibraryIsBuiltFromItsOwnRootOnly) {
    const fs::path buildDir = TUNERHUB_BUILD_TREE;
    const std::vector<fs::path> core = sourcesOf(TUNERHUB_CORE_SOURCE_LIST);
    ASSERT_GT(core.size(), 50u);
    EXPECT_EQ(joined(sourcesOutside(core, kTree / "src/core", buildDir)), "");

    const fs::path uiList = TUNERHUB_UI_SOURCE_LIST;
    if (uiList.empty())
        GTEST_SKIP() << "built without the window";
    const std::vector<fs::path> ui = sourcesOf(uiList);
    ASSERT_GT(ui.size(), 30u);
    EXPECT_EQ(joined(sourcesOutside(ui, kTree / "src/ui", buildDir)), "");
}

TEST(SourceFolders, TheLibraryCheckFindsAForeignFolder) {
    const fs::path tree = "/tree";
    const std::vector<fs::path> sources{
        "/tree/src/ui/kit/A.cpp", "/tree/src/core/model/B.cpp", "window/C.cpp",
        "/build/src/ui/tunerhub_ui_autogen/mocs_compilation.cpp", "../core/wire/D.cpp"};
    const std::vector<std::string> expected{"/tree/src/core/model/B.cpp", "../core/wire/D.cpp"};
    EXPECT_EQ(sourcesOutside(sources, tree / "src/ui", "/build"), expected);
}

// Each include form, each way of going wrong, and the forms that are fine.
TEST(SourceFolders, TheScanFindsEveryIncludeFormThatGoesUpOrNowhere) {
    TempFolder tree;
    fs::create_directories(tree.path() / "system/sys");
    std::ofstream(tree.path() / "system/sys/thing.h") << "";
    std::ofstream(tree.path() / "system/vector") << "";
    tree.write("src/ui/kit/Layout.h.in", "");
    tree.write("src/core/state/State.h", "#pragma once\n");
    tree.write("src/core/model/Model.h", "#include \"core/state/State.h\"\n#include <sys/thing.h>\n");
    // Quoted, from the include root.
    tree.write("src/core/device/Link.h", "#include \"core/engine/Engine.h\"\n");
    // Angled, from the include root.
    tree.write("src/core/wire/Codec.h", "#include <core/engine/Engine.h>\n");
    // Relative to the including file.
    tree.write("src/core/files/File.h", "#include \"../present/Screen.h\"\n");
    // Beside the including file, and downward: fine.
    tree.write("src/core/engine/Engine.h",
               "#include \"Neighbour.h\"\n#include \"core/device/Link.h\"\n#include <vector>\n");
    tree.write("src/core/engine/Neighbour.h", "  #  include \"core/model/Model.h\"\n");
    tree.write("src/core/present/Screen.h", "#include \"Layout.h\"\n");
    // A generated header, found by its template.
    tree.write("src/ui/kit/Skin.cpp", "#include \"Layout.h\"\n#include \"ui/kit/Missing.h\"\n#include "
                                      "\"Skin.moc\"\n#include \"Other.moc\"\n");
    // Same level, and a folder without a level.
    tree.write("src/ui/pages/Page.h", "#include \"../curves/Editor.h\"\n");
    tree.write("src/ui/curves/Editor.h", "#include \"core/state/State.h\"\n");
    tree.write("src/core/extra/Extra.h", "#include \"core/state/State.h\"\n");
    // Windows' own headers count only where Windows alone compiles them.
    tree.write("src/core/files/Platform.cpp",
               "#ifdef _WIN32\n#include <windows.h>\n#if WINVER > 0x600\n"
               "#include <shlobj.h>\n#endif\n#include \"core/engine/Engine.h\"\n"
               "#else\n#include <posix_only.h>\n#endif\n"
               "#ifndef _WIN32\n#include <sys/thing.h>\n#else\n#include <io.h>\n#endif\n"
               "#if defined(_WIN32)\n#include <winsock2.h>\n#elif defined(__APPLE__)\n"
               "#include <mach/gone.h>\n#endif\n#include <after/endif.h>\n");
    // Outside src/: a tool and a test that reach up into the rig above them.
    tree.write("tools/cli/Tool.cpp", "#include \"../../tests/support/Rig.h\"\n");
    tree.write("tests/support/Rig.h", "#include <core/engine/Engine.h>\n");
    tree.write("tests/core/engine/EngineTest.cpp", "#include \"support/Rig.h\"\n#include <gone/nowhere.h>\n");

    const IncludePaths paths{tree.path(), {tree.path() / "system"}, {tree.path() / "src/ui/kit"}};
    const Scan scan = scanIncludes(paths);

    const std::vector<std::string> expected{
        "src/core/device/Link.h includes core/engine/Engine.h: src/core/device (level 2) may include only "
        "folders below it, not src/core/engine (level 5)",
        "src/core/extra/Extra.h includes core/state/State.h (src/core/state/State.h): give both folders a "
        "level in kLevels",
        "src/core/files/File.h includes ../present/Screen.h: src/core/files (level 4) may include only "
        "folders below it, not src/core/present (level 6)",
        "src/core/files/Platform.cpp includes after/endif.h, which is neither in the tree nor on the system",
        "src/core/files/Platform.cpp includes core/engine/Engine.h: src/core/files (level 4) may include "
        "only folders below it, not src/core/engine (level 5)",
        "src/core/files/Platform.cpp includes mach/gone.h, which is neither in the tree nor on the system",
        "src/core/files/Platform.cpp includes posix_only.h, which is neither in the tree nor on the system",
        "src/core/present/Screen.h includes Layout.h: src/core/present (level 6) may include only folders "
        "below it, not src/ui/kit (level 7)",
        "src/core/wire/Codec.h includes core/engine/Engine.h: src/core/wire (level 2) may include only "
        "folders below it, not src/core/engine (level 5)",
        "src/ui/kit/Skin.cpp includes Other.moc, which is neither in the tree nor on the system",
        "src/ui/kit/Skin.cpp includes ui/kit/Missing.h, which is neither in the tree nor on the system",
        "src/ui/pages/Page.h includes ../curves/Editor.h: src/ui/pages (level 8) may include only folders "
        "below it, not src/ui/curves (level 8)",
        "tests/core/engine/EngineTest.cpp includes gone/nowhere.h, which is neither in the tree nor on the "
        "system",
        "tools/cli/Tool.cpp includes ../../tests/support/Rig.h: tools/cli (level 11) may include only "
        "folders below it, not tests/support (level 11)",
    };
    std::vector<std::string> found = scan.problems;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(scan.folderEdges.count({"src/core/engine", "src/core/model"}));
}

} // namespace
} // namespace tunerhub

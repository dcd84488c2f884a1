/*
 * Tests the run-log file on disk. runLogFile chooses its place, and readRunLog reads the file,
 * giving a warning for each damaged line. addToRunLog appends a run, skips a repeat and trims the
 * file to a limit. exportRunLog, csvExportPath and runLogExportQuestion write a copy elsewhere.
 * addToRunLog returns the history as it stands afterwards, and the tests compare it with a fresh
 * read of the file; damaged, foreign or unusable files must come back as warnings or an error
 * rather than exceptions.
 */
#include "core/files/RunLogHistory.h"

#include "core/files/RunLogCsv.h"
#include "support/MessageText.h"
#include "support/RunLogFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that line ends compare byte for byte with runLogCsv's output.
std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each run in these tests gets a distinct motor temperature, so this list shows which runs remain
// and in what order.
std::vector<std::uint32_t> motorTemperatures(const std::vector<RunLogEntry>& entries) {
    std::vector<std::uint32_t> temperatures;
    for (const RunLogEntry& entry : entries)
        temperatures.push_back(entry.figures.maxMotorTemperature);
    return temperatures;
}

TEST(RunLogHistory, LivesBesideTheBackups) {
    EXPECT_EQ(runLogFile("/data", "/home/racer"), fs::path("/data/tunerhub/run-log.csv"));
    EXPECT_EQ(runLogFile(nullptr, "/home/racer"), fs::path("/home/racer/.local/share/tunerhub/run-log.csv"));
    // A relative data-home value is ignored just like a missing one.
    EXPECT_EQ(runLogFile("relative", "/home/racer"),
              fs::path("/home/racer/.local/share/tunerhub/run-log.csv"));
}

TEST(RunLogHistory, RunsAreAddedInOrderAndTheSameRunOnlyOnce) {
    TempFolder temp;
    // The tunerhub folder does not exist yet, so the first add must create it.
    const fs::path file = temp.path() / "tunerhub" / "run-log.csv";
    EXPECT_TRUE(readRunLog(file).entries.empty());
    EXPECT_TRUE(readRunLog(file).error.empty()) << "no file yet is an empty history";

    const RunLogEntry runs[] = {runEntry(1, {76, 50, 63, 37}), runEntry(2, {74, 55, 70, 42}, 10),
                                runEntry(3, {72, 60, 79, 47}, 20)};
    for (const RunLogEntry& run : runs) {
        const RunLogAddResult added = addToRunLog(file, run);
        EXPECT_TRUE(added.added) << added.error;
    }
    // Read again without a run in between: the same figures, even after a send changed the set-up
    // and at a later time.
    RunLogEntry again = runs[2];
    again.date = "2024-05-01 15:00:00";
    again.setUp.settings.boostTiming = 30;
    const RunLogAddResult repeated = addToRunLog(file, again);
    // A repeat is not a failure: error stays empty while added is false.
    EXPECT_FALSE(repeated.added);
    EXPECT_TRUE(repeated.error.empty()) << repeated.error;

    const RunLogFileRead history = readRunLog(file);
    EXPECT_EQ(history.entries, (std::vector<RunLogEntry>{runs[0], runs[1], runs[2]}));
    EXPECT_EQ(repeated.history.entries, history.entries);
    // The file is rewritten to exactly runLogCsv's text, with one header and no stray lines.
    EXPECT_EQ(textOf(file), runLogCsv(history.entries)) << "a header and one line a run";
}

TEST(RunLogHistory, KeepsTheNewestRuns) {
    TempFolder temp;
    const fs::path file = temp.path() / "run-log.csv";
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            addToRunLog(file, runEntry(i, {74, 50, static_cast<std::uint32_t>(60 + i), 38}), 4).added);
    // With a limit of 4, six adds with motor temperatures 60 to 65 leave 62 to 65: the oldest two
    // are dropped and the order is kept.
    EXPECT_EQ(motorTemperatures(readRunLog(file).entries), (std::vector<std::uint32_t>{62, 63, 64, 65}));
    EXPECT_EQ(kRunLogKept, 1000u);
}

// Each file below holds two good runs (motor 60 and 61) and some damage; a new run (motor 99)
// is added to it. `kept` are the motor temperatures read afterwards.
TEST(RunLogHistory, ADamagedHistoryKeepsWorking) {
    const std::string header = runLogCsvHeader() + "\n";
    const std::string first = runLogCsvLine(runEntry(1, {74, 50, 60, 38})) + "\n";
    const std::string second = runLogCsvLine(runEntry(2, {74, 50, 61, 38})) + "\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> readBefore;
        std::size_t warnings; // lines skipped before and after the new run
        std::vector<std::uint32_t> kept;
    };
    // Cut-off case: substr(0, 40) keeps only the start of the second line, with no line end, so
    // that line is damaged and only run 60 is read. The shopping list has no header, which makes
    // one warning; an empty file makes none.
    const Case cases[] = {
        {"a garbled line between runs",
         header + first + "2024-05-01 14:0\x01,xx\n" + second,
         {60, 61},
         1,
         {60, 61, 99}},
        {"the last line cut off in a write", header + first + second.substr(0, 40), {60}, 1, {60, 99}},
        {"an empty file", "", {}, 0, {99}},
        {"no history at all", "Hello\nthis is my shopping list\n", {}, 1, {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const fs::path file = temp.write("run-log.csv", c.text);
        const RunLogFileRead before = readRunLog(file);
        EXPECT_TRUE(before.error.empty()) << before.error;
        EXPECT_EQ(motorTemperatures(before.entries), c.readBefore);
        EXPECT_EQ(before.warnings.size(), c.warnings);
        for (const std::string& warning : before.warnings)
            EXPECT_TRUE(warning.starts_with(file.string() + " line ")) << warning;

        const RunLogAddResult added = addToRunLog(file, runEntry(9, {70, 52, 99, 40}));
        EXPECT_TRUE(added.added) << added.error;
        EXPECT_EQ(motorTemperatures(added.history.entries), c.kept);
        // A fresh read must match the returned history, which shows that the damaged lines were
        // dropped from the file itself.
        EXPECT_EQ(motorTemperatures(readRunLog(file).entries), c.kept);
    }
}

TEST(RunLogHistory, AFileThatIsNoHistoryIsSetAsideNotLost) {
    TempFolder temp;
    const std::string list = "Hello\nthis is my shopping list\n";
    const fs::path file = temp.write("run-log.csv", list);
    const RunLogAddResult added = addToRunLog(file, runEntry(1, {74, 50, 60, 38}));
    ASSERT_TRUE(added.added) << added.error;
    // The foreign text is moved aside byte for byte under a .unreadable suffix before the new
    // history is written, and the last warning names that file.
    EXPECT_EQ(textOf(temp.path() / "run-log.csv.unreadable"), list);
    ASSERT_FALSE(added.history.warnings.empty());
    EXPECT_NE(added.history.warnings.back().find("run-log.csv.unreadable"), std::string::npos);
    // After the move the file holds only a valid history, so reading it gives no warnings.
    EXPECT_TRUE(readRunLog(file).warnings.empty());
}

TEST(RunLogHistory, AHistoryThatCannotBeKeptIsReportedNotThrown) {
    TempFolder temp;
    const fs::path blocker = temp.write("file", "not a folder");
    // The parent path is a file, so no folder can be made; this comes back as an error with added
    // false.
    const RunLogAddResult added = addToRunLog(blocker / "run-log.csv", runEntry(1, {74, 50, 60, 38}));
    EXPECT_FALSE(added.added);
    EXPECT_FALSE(added.error.empty());

    // A history that cannot be read is never replaced.
    const fs::path folder = temp.path() / "run-log.csv";
    fs::create_directories(folder);
    // A folder named like the history cannot be read, so the add fails and the folder stays where
    // it is.
    const RunLogAddResult unreadable = addToRunLog(folder, runEntry(1, {74, 50, 60, 38}));
    EXPECT_FALSE(unreadable.added);
    EXPECT_FALSE(unreadable.error.empty());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(RunLogHistory, AnExportIsAHistoryOfItsOwn) {
    TempFolder temp;
    const std::vector<RunLogEntry> entries{runEntry(1, {74, 50, 60, 38}), runEntry(2, {72, 52, 66, 41}, 5)};
    const fs::path target = temp.path() / "runs.csv";
    ASSERT_TRUE(exportRunLog(target, entries).ok());
    EXPECT_EQ(readRunLog(target).entries, entries);

    // .csv is added unless the name already ends in it, in any letter case; another suffix stays
    // in the name, as in runs.txt.csv, and a dot in a folder name does not count.
    const std::pair<const char*, const char*> names[] = {{"runs.csv", "runs.csv"},
                                                         {"runs.CSV", "runs.CSV"},
                                                         {"runs", "runs.csv"},
                                                         {"runs.txt", "runs.txt.csv"},
                                                         {"club.v2/runs", "club.v2/runs.csv"}};
    for (const auto& [typed, written] : names)
        EXPECT_EQ(csvExportPath(typed), fs::path(written)) << typed;

    // Replacing a file that holds something is asked first, by its name; an empty one is not.
    EXPECT_EQ(runLogExportQuestion(target), "runs.csv already exists. Do you want to overwrite it?");
    // Only an existing non-empty file gets a question; an empty or absent one gives an empty
    // string.
    EXPECT_EQ(runLogExportQuestion(temp.write("empty.csv", "")), "");
    EXPECT_EQ(runLogExportQuestion(temp.path() / "new.csv"), "");
}

} // namespace
} // namespace tunerhub

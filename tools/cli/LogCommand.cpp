// log: the run-log history every read of a controller adds to, printed without a controller.

#include "Commands.h"
#include "RunLogText.h"
#include "core/files/RunLogHistory.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tunerhub {
namespace {

// Prints the stored run-log history. printLog locates the file from XDG_DATA_HOME and HOME, and
// returns BadFile when the file cannot be read. It reports each damaged line as a warning on
// standard error and keeps going. Printing starts at index first, which is count minus N when
// --last N is below the run count and 0 otherwise. Example: with 10 runs, --last 3 starts at index
// 7, while --last 20 prints all 10. An empty history without --json gets a note on standard error
// and nothing on standard output. addLogCommand limits --last to 1 through 1000000.
struct LogOptions {
    bool json = false;
    std::size_t last = 0; // 0: every run kept
};

int printLog(const LogOptions& what) {
    const std::filesystem::path file = runLogFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const RunLogFileRead history = readRunLog(file);
    if (!history.error.empty())
        return fail(BadFile, history.error);
    // A damaged line costs only itself.
    for (const std::string& warning : history.warnings)
        std::fprintf(stderr, "tunerhub-cli: warning: %s\n", warning.c_str());
    const std::size_t count = history.entries.size();
    const std::size_t first = what.last != 0 && what.last < count ? count - what.last : 0;
    if (what.json)
        std::printf("%s", runLogJson(history.entries, first).c_str());
    else if (count == 0)
        std::fprintf(stderr, "tunerhub-cli: no runs are kept in %s yet\n", file.string().c_str());
    else
        std::printf("%s", runLogTable(history.entries, first).c_str());
    return Done;
}

} // namespace

void addLogCommand(CLI::App& app, const CliOptions&, int& exitCode) {
    auto what = std::make_shared<LogOptions>();
    CLI::App* command = app.add_subcommand(
        "log", "Print the run-log history, oldest first: each read of a controller keeps the run it "
               "reports, with the set-up it held. Each run is followed by what changed in the set-up "
               "since the run before. Needs no controller");
    command->add_flag("--json", what->json, "One JSON array with every run");
    command->add_option("--last", what->last, "Only the newest N runs")
        ->type_name("N")
        ->check(CLI::Range(1, 1000000));
    command->callback([&exitCode, what] { exitCode = printLog(*what); });
}

} // namespace tunerhub

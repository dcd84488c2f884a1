/*
 * Keeps the run-log file on disk. It loads the file with a size limit and parses it, then appends
 * a new run unless that run repeats the newest one. When the kept count is exceeded it trims by
 * rewriting the whole file, and a file that is not a run log is set aside before a new one is
 * begun. Every write goes through writeFileAtomically, and each parser warning is prefixed with
 * the file name.
 */
#include "core/files/RunLogHistory.h"

#include "core/files/RunLogCsv.h"
#include "core/files/SettingsBackup.h"
#include "core/files/SettingsExport.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tunerhub {
namespace {

// A thousand runs take well under 2 MiB; a file far beyond that is not one this program wrote.
constexpr std::size_t kReadLimit = std::size_t{16} << 20;

struct LoadedHistory {
    std::string text;
    RunLogParse parse;
    Message error;
};

LoadedHistory load(const std::filesystem::path& file) {
    LoadedHistory loaded;
    std::error_code missing;
    // An error from exists counts as no file, which reads as an empty history without an error.
    if (!std::filesystem::exists(file, missing))
        return loaded;
    const FileReadResult read = readFileLimited(file, kReadLimit);
    if (!read.ok()) {
        loaded.error = read.error;
        return loaded;
    }
    if (read.longerThanLimit) {
        loaded.error =
            Message::plain("\"" + file.string() + "\" is larger than 16 MiB, too large for a run log");
        return loaded;
    }
    loaded.text.assign(read.bytes.begin(), read.bytes.end());
    loaded.parse = parseRunLogCsv(loaded.text);
    return loaded;
}

RunLogFileRead historyOf(const std::filesystem::path& file, const RunLogParse& parse) {
    RunLogFileRead history;
    history.entries = parse.entries;
    for (const std::string& warning : parse.warnings)
        history.warnings.push_back(file.string() + " " + warning);
    return history;
}

FileWriteResult writeText(const std::filesystem::path& file, const std::string& text) {
    return writeFileAtomically(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace

std::filesystem::path runLogFile(const char* xdgDataHome, const char* home) {
    // The history sits beside the backup folder, in that folder's parent.
    return backupFolder(xdgDataHome, home).parent_path() / "run-log.csv";
}

RunLogFileRead readRunLog(const std::filesystem::path& file) {
    const LoadedHistory loaded = load(file);
    RunLogFileRead history = historyOf(file, loaded.parse);
    history.error = loaded.error;
    return history;
}

RunLogAddResult addToRunLog(const std::filesystem::path& file, const RunLogEntry& entry, std::size_t keep) {
    RunLogAddResult result;
    const LoadedHistory loaded = load(file);
    result.history = historyOf(file, loaded.parse);
    if (!loaded.error.empty()) {
        // Never replace a history that could not be read: it may come back readable.
        result.error = loaded.error;
        return result;
    }
    const std::vector<RunLogEntry>& kept = loaded.parse.entries;
    // A repeat of the newest run adds nothing: `added` stays false and the file is left untouched.
    if (!kept.empty() && sameRun(kept.back(), entry))
        return result;

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Only empty lines, or no file: a history begins. Lines but no header: not a history at all.
    const bool begins = !loaded.parse.headerFound && loaded.parse.warnings.empty();
    const bool unreadable = !loaded.parse.headerFound && !begins;
    // `room` is how many old entries fit beside the new one. With keep 1000 and 1000 kept, room is
    // 999, so the file is rewritten with the newest 999 plus this entry; keep 0 is treated as 1.
    const std::size_t room = std::max<std::size_t>(keep, 1) - 1;
    std::string text;
    if (unreadable || begins || kept.size() > room) {
        std::vector<RunLogEntry> entries(
            kept.end() - static_cast<std::ptrdiff_t>(std::min(room, kept.size())), kept.end());
        entries.push_back(entry);
        text = runLogCsv(entries);
    } else {
        // Otherwise the old text is appended to as it stands, keeping any damaged lines and their
        // warnings.
        text = loaded.text;
        if (!text.empty() && text.back() != '\n')
            text += '\n'; // a line cut off in an earlier write stays a line of its own
        text += runLogCsvLine(entry) + "\n";
    }

    if (unreadable) {
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::error_code ignored;
        // Any earlier set-aside copy is removed first so the rename has its place; the new file is
        // written only after the old one has been moved.
        std::filesystem::remove(aside, ignored);
        std::filesystem::rename(file, aside, error);
        if (error) {
            result.error = Message::plain("\"" + file.string() +
                                          "\" is no run log and could not be set aside: " + error.message());
            return result;
        }
        result.history.warnings.push_back(file.string() + " was no run log; it is kept as " + aside.string() +
                                          " and a new one begun");
    }
    const FileWriteResult written = writeText(file, text);
    if (!written.ok()) {
        result.error = written.error;
        return result;
    }
    result.added = true;
    // The history returned is what the written text parses to; after a set-aside the earlier
    // warnings are kept, since they explain the file that was moved.
    const RunLogFileRead now = historyOf(file, parseRunLogCsv(text));
    result.history.entries = now.entries;
    if (!unreadable)
        result.history.warnings = now.warnings;
    return result;
}

FileWriteResult exportRunLog(const std::filesystem::path& target, std::span<const RunLogEntry> entries) {
    return writeText(target, runLogCsv(entries));
}

std::filesystem::path csvExportPath(const std::filesystem::path& typed) {
    std::string extension = typed.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The extension is compared in lower case, so "runs.CSV" is kept as typed while "runs.txt"
    // becomes "runs.txt.csv".
    if (extension == ".csv")
        return typed;
    std::filesystem::path path = typed;
    path += ".csv";
    return path;
}

Message runLogExportQuestion(const std::filesystem::path& target) {
    // Reading one byte is enough to tell an empty or absent target, which gets no question, from
    // one whose contents would be replaced.
    const FileReadResult read = readFileLimited(target, 1);
    if (!read.ok() || read.bytes.empty())
        return {};
    return replaceQuestion({target});
}

} // namespace tunerhub

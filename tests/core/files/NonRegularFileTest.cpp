// A named pipe chosen where a file is read (Import, Compare with File, the set-up history, a
// firmware image, the command line's files) is refused at once with a message, instead of holding
// the reading thread until something writes to it.

#include "core/engine/FirmwareRules.h"
#include "core/files/FileAccess.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsImport.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

#ifndef _WIN32
struct PipeReader {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> read; // what the user is told
};

std::vector<PipeReader> pipeReaders() {
    return {
        {"settings file", [](const auto& p) { return english(readSettingsFile(p).detail); }},
        {"readable copy", [](const auto& p) { return english(readSettingsJson(p).error); }},
        {"first-generation copy", [](const auto& p) { return english(readV1SettingsJson(p).error); }},
        {"settings text", [](const auto& p) { return english(readSettingsText(p).error); }},
        {"import of a .DATA name", [](const auto& p) { return english(readSettingsForImport(p).error); }},
        {"import of a .json name",
         [](const auto& p) {
             return english(readSettingsForImport(std::filesystem::path(p).concat(".json")).error);
         }},
        {"LCD box image",
         [](const auto& p) { return english(loadCheckedFirmware(FirmwareKind::Xut, p).error); }},
        {"block image",
         [](const auto& p) { return english(loadCheckedFirmware(FirmwareKind::Hgm, p).error); }},
        {"record image",
         [](const auto& p) { return english(loadCheckedFirmware(FirmwareKind::Xup, p).error); }},
    };
}

// Runs `read` on a thread of its own. Still waiting after 5 s is a failure: writers that come and
// go on the pipes then give it an empty file as often as it opens one, so the test ends.
template <typename Result>
Result withoutWaiting(const std::function<Result()>& read,
                      std::initializer_list<std::filesystem::path> pipes) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits for a writer";
        do {
            for (const auto& pipe : pipes)
                if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                    ::close(writer);
        } while (result.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    }
    return result.get();
}
#endif

TEST(NonRegularFiles, EveryReaderRefusesANamedPipeAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in the file system: nothing to refuse";
#else
    const TempFolder folder;
    for (const PipeReader& reader : pipeReaders()) {
        SCOPED_TRACE(reader.name);
        // A fresh pipe each time; the ".json" reader gets a name ending in it.
        const std::filesystem::path pipe = folder.path() / (std::string(reader.name) + ".DATA");
        const std::filesystem::path jsonPipe = std::filesystem::path(pipe).concat(".json");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << "mkfifo failed";
        ASSERT_EQ(::mkfifo(jsonPipe.c_str(), 0600), 0) << "mkfifo failed";

        const std::string message =
            withoutWaiting<std::string>([&] { return reader.read(pipe); }, {pipe, jsonPipe});
        EXPECT_NE(message.find("named pipe"), std::string::npos) << message;
        EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
        std::filesystem::remove(pipe);
        std::filesystem::remove(jsonPipe);
    }
#endif
}

TEST(NonRegularFiles, AFolderIsRefusedByNameAndAnExportWouldAskBeforeReplacingAPipe) {
    const TempFolder folder;
    const std::filesystem::path sub = folder.path() / "car.DATA";
    std::filesystem::create_directory(sub);
    const FileReadResult read = readFileLimited(sub, 10);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(english(read.error).find("a folder"), std::string::npos) << read.error;
#ifndef _WIN32
    const std::filesystem::path pipe = folder.path() / "pipe.DATA";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << "mkfifo failed";
    const std::vector<std::filesystem::path> replaced = withoutWaiting<std::vector<std::filesystem::path>>(
        [&] { return filesAnExportWouldReplace(exportFiles(pipe)); }, {pipe});
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced.front(), pipe);
#endif
}

} // namespace
} // namespace tunerhub

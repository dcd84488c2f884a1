/*
 * Tests the file helpers. writeFileAtomically must either replace a file whole or leave everything
 * as it was, and name the path and the system's reason when it fails. readFileLimited reads at
 * most a given number of bytes and reports whether the file was longer. The settings-file reader
 * and writer are built on both. Each test works in its own TempFolder, and entries lists that
 * folder so tests can show that no temporary or partial files are left behind. Messages are
 * checked through english().
 */
#include "core/files/FileAccess.h"
#include "core/files/PathText.h"
#include "core/files/SettingsFile.h"
#include "core/model/SettingsModel.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace tunerhub {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fresh folder per test, removed afterwards.
class FileAccess : public ::testing::Test {
protected:
    // Sorted so the result does not depend on the order the directory iterator returns.
    std::vector<std::string> entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(pathText(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Writes raw bytes, truncating any existing file, without going through the code under test.
    static void put(const fs::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Reads the whole file as bytes. A missing file gives an empty vector.
    static Bytes get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder m_temp;
    // Refers to m_temp's path. It is declared after m_temp, so m_temp is already constructed when
    // this reference is bound.
    const fs::path& m_folder = m_temp.path();
};

TEST_F(FileAccess, WrittenSettingsFileReadsBack) {
    const fs::path path = m_folder / "car.DATA";
    EscSettings settings = factoryDefaults();
    settings.maxMotorRpm = 612;
    CurveData throttle;
    // A point away from the default, so that a non-trivial throttle curve has to survive the round
    // trip.
    throttle.pointX[1] = 100;
    throttle.pointY[1] = 100;
    ASSERT_TRUE(writeSettingsFile(path, settings, CurveData{}, CurveData{}, throttle).ok());
    // The file on disk must be byte for byte what buildSettingsFile produces in memory.
    EXPECT_EQ(get(path), buildSettingsFile(settings, CurveData{}, CurveData{}, throttle));
    // Only the target file remains, so any temporary file used for the write is gone.
    EXPECT_EQ(entries(m_folder), std::vector<std::string>{"car.DATA"});

    const SettingsFileResult read = readSettingsFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.contents->settings.maxMotorRpm, 612u);
    EXPECT_EQ(read.contents->throttle, throttle);

    // Overwriting an existing file replaces it whole.
    put(path, Bytes(2000, 0xAB));
    // The old file is 2000 bytes, so any leftover tail beyond the new image would make the next
    // check fail.
    ASSERT_TRUE(writeSettingsFile(path, EscSettings{}, CurveData{}, CurveData{}, CurveData{}).ok());
    EXPECT_EQ(get(path), buildSettingsFile(EscSettings{}, CurveData{}, CurveData{}, CurveData{}));
}

TEST_F(FileAccess, WriteIntoMissingFolderNamesTheFileAndTheReason) {
    const fs::path path = m_folder / "missing" / "car.DATA";
    // 799 bytes of 1s are arbitrary content; only the missing parent folder matters here.
    const FileWriteResult result = writeFileAtomically(path, Bytes(799, 1));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(english(result.error).find(path.string()), std::string::npos) << result.error;
    // The reason is matched against the generic category's ENOENT text, which is the same on every
    // platform.
    EXPECT_NE(english(result.error).find(std::generic_category().message(ENOENT)), std::string::npos)
        << result.error;
    // Writing must not create missing parent folders.
    EXPECT_FALSE(fs::exists(m_folder / "missing"));
    EXPECT_TRUE(entries(m_folder).empty());
}

TEST_F(FileAccess, FolderInTheWaySurvivesAndNothingIsLeftBehind) {
    const fs::path path = m_folder / "car.DATA";
    // A directory with content occupies the target name, so the final replace step cannot succeed.
    fs::create_directory(path);
    put(path / "inside", {1, 2, 3});
    const FileWriteResult result = writeFileAtomically(path, Bytes(799, 1));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(english(result.error).find(path.string()), std::string::npos) << result.error;
    // The directory and its file are still intact after the refused write.
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(get(path / "inside"), (Bytes{1, 2, 3}));
    EXPECT_EQ(entries(m_folder), std::vector<std::string>{"car.DATA"});
}

#ifndef _WIN32
TEST_F(FileAccess, FailedWriteLeavesTheExistingFileAsItWas) {
    // A file-size limit makes the write itself fail, for any user, root included.
    const fs::path path = m_folder / "car.DATA";
    const Bytes old(40, 0x33);
    put(path, old);

    // The current limit is saved so it can be put back right after the write.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process. Ignoring it makes the
    // write fail with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit is 100 bytes: the old 40-byte file fits, but the new 799 bytes cannot be written.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = writeFileAtomically(path, Bytes(799, 0x44));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(result.ok());
    EXPECT_NE(english(result.error).find(path.string()), std::string::npos) << result.error;
    EXPECT_NE(english(result.error).find(std::generic_category().message(EFBIG)), std::string::npos)
        << result.error;
    EXPECT_EQ(get(path), old);
    EXPECT_EQ(entries(m_folder), std::vector<std::string>{"car.DATA"});
}
#else
TEST_F(FileAccess, FailedReplaceLeavesTheExistingFileAsItWas) {
    // Windows has no file-size limit to make the write fail; there a file that another program
    // holds open cannot be replaced, so the last step fails instead.
    const fs::path path = m_folder / "car.DATA";
    const Bytes old(40, 0x33);
    put(path, old);

    FileWriteResult result;
    {
        // The open stream keeps the file held for the whole write, and it closes at the end of the
        // block.
        std::ifstream held(path, std::ios::binary);
        ASSERT_TRUE(held.is_open());
        result = writeFileAtomically(path, Bytes(799, 0x44));
    }

    ASSERT_FALSE(result.ok());
    EXPECT_NE(english(result.error).find(path.string()), std::string::npos) << result.error;
    EXPECT_EQ(get(path), old);
    EXPECT_EQ(entries(m_folder), std::vector<std::string>{"car.DATA"});
}
#endif

TEST_F(FileAccess, NamesBeyondAsciiAreWrittenReadAndNamedInUtf8) {
    // Windows holds names in UTF-16, which no narrow code page covers; messages are UTF-8 everywhere.
    const fs::path path = m_folder / fs::path(u8"赛车 Café.DATA");
    ASSERT_TRUE(writeFileAtomically(path, Bytes(799, 0x5A)).ok());
    EXPECT_EQ(get(path), Bytes(799, 0x5A));
    // A limit of 800 is above the 799 bytes, so the whole file is returned.
    const FileReadResult read = readFileLimited(path, 800);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, Bytes(799, 0x5A));

    const FileReadResult missing = readFileLimited(m_folder / fs::path(u8"没有.DATA"), 800);
    EXPECT_FALSE(missing.ok());
    // The missing file's name must appear in the message spelled in UTF-8.
    EXPECT_NE(english(missing.error).find("\xE6\xB2\xA1\xE6\x9C\x89.DATA"), std::string::npos)
        << missing.error;
    // The listing converts the name through pathText, the same conversion the messages use.
    EXPECT_EQ(entries(m_folder), std::vector<std::string>{pathText(path.filename())});
}

TEST_F(FileAccess, ReadStopsAtTheLimit) {
    struct Case {
        std::size_t size;
        std::size_t limit;
        std::size_t read;
        bool longer;
    };
    // Fields are file size, limit, expected bytes returned, and whether the file is longer than
    // the limit. A file exactly at the limit is not longer, while 801 against 800 is. A limit of 0
    // on a 5-byte file returns nothing and reports longer. An empty file returns nothing and is
    // not longer.
    const std::vector<Case> cases{
        {0, 800, 0, false},
        {799, 800, 799, false},
        {800, 800, 800, false},
        {801, 800, 800, true},
        {100000, 800, 800, true},
        {5, 0, 0, true},
        // Larger files are read in pieces: around a piece's end, and a limit within a piece.
        {65535, 1 << 20, 65535, false},
        {65536, 1 << 20, 65536, false},
        {65537, 1 << 20, 65537, false},
        {131072, 131072, 131072, false},
        {200000, 131072, 131072, true},
        {200000, 100000, 100000, true},
    };
    for (const Case& c : cases) {
        const fs::path path = m_folder / "file";
        Bytes bytes(c.size);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7);
        put(path, bytes);
        const FileReadResult result = readFileLimited(path, c.limit);
        ASSERT_TRUE(result.ok()) << result.error;
        // The expected bytes are the first c.read bytes of what was written.
        EXPECT_EQ(result.bytes, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.read)))
            << c.size;
        EXPECT_EQ(result.longerThanLimit, c.longer) << c.size;
    }
}

TEST_F(FileAccess, UnreadableSettingsFilesAreRefused) {
    const SettingsFileResult missing = readSettingsFile(m_folder / "nothing.DATA");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, SettingsFileError::Unreadable);
    // The detail text names the file that could not be opened.
    EXPECT_NE(english(missing.detail).find("nothing.DATA"), std::string::npos) << missing.detail;

    // A folder is refused as Unreadable, the same as a missing file.
    const SettingsFileResult folder = readSettingsFile(m_folder);
    EXPECT_FALSE(folder.ok());
    EXPECT_EQ(folder.error, SettingsFileError::Unreadable);

    // A good image followed by more bytes is refused: it is not one image long.
    Bytes padded = buildSettingsFile(factoryDefaults(), CurveData{}, CurveData{}, CurveData{});
    padded.insert(padded.end(), 5000, 0x00);
    put(m_folder / "long.DATA", padded);
    // An over-long file can be read but is refused as WrongSize, not as Unreadable.
    EXPECT_EQ(readSettingsFile(m_folder / "long.DATA").error, SettingsFileError::WrongSize);
}

} // namespace
} // namespace tunerhub

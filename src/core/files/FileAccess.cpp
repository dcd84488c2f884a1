/*
 * Reads and writes whole files for the core, reporting each failure as a translatable Message that
 * names the path and the system's reason. Reads go through openRegularFile, which refuses folders,
 * pipes, devices and sockets before any byte is read. readFileLimited then stops at the caller's
 * limit, and readSettingsText applies a 1 MiB limit and turns the bytes into a string. Writes go
 * to a freshly created temporary beside the target, which is renamed over the target only after
 * writing, flushing and closing have all succeeded.
 */
#include "core/files/FileAccess.h"

#include "core/files/PathText.h"
#include "core/state/Translatable.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

// A zero errno is mapped to EIO, so a failure that left errno unset still gets a readable reason
// rather than the text for success.
std::string reason(int error) {
    return std::generic_category().message(error != 0 ? error : EIO);
}

// `what` is a template of the path and the system's reason.
Message describeFailure(const char* what, const std::filesystem::path& path, const std::string& why) {
    return Message("Messages", what).arg(pathText(path)).arg(why);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A fresh name in the target's folder; "x" makes the open fail rather than reuse another's file.
std::FILE* createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                           int& error) {
    // Tries up to 16 random suffixes, for example ".0000ab12.tmp" appended to the whole target
    // name. Only an existing name (EEXIST) leads to another try; any other open error ends the
    // loop with `error` set.
    std::random_device random;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        temporary = target;
        temporary += suffix;
        // errno is cleared first so the value read after a failed open belongs to that open.
        errno = 0;
        if (std::FILE* file = openFile(temporary, "wbx"))
            return file;
        error = errno;
        if (error != EEXIST)
            break;
    }
    return nullptr;
}

// Only names the kind for the refusal message; regular and unknown types fall through to the
// generic text.
const char* kindOfNonRegularFile(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory:
        return TUNERHUB_TEXT("Messages", "a folder");
    case std::filesystem::file_type::fifo:
        return TUNERHUB_TEXT("Messages", "a named pipe");
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return TUNERHUB_TEXT("Messages", "a device");
    case std::filesystem::file_type::socket:
        return TUNERHUB_TEXT("Messages", "a socket");
    default:
        break;
    }
    return TUNERHUB_TEXT("Messages", "not a file");
}

Message notARegularFile(const std::filesystem::path& path, std::filesystem::file_type type) {
    return TUNERHUB_MESSAGE("Messages", "\"%1\" is %2, not a regular file; only files can be read.")
        .arg(path.string())
        .arg(Message("Messages", kindOfNonRegularFile(type)));
}

#ifndef _WIN32
// Maps the POSIX mode bits onto std::filesystem's types so both platforms build the same message;
// anything else counts as unknown.
std::filesystem::file_type fileTypeOf(mode_t mode) {
    if (S_ISDIR(mode))
        return std::filesystem::file_type::directory;
    if (S_ISFIFO(mode))
        return std::filesystem::file_type::fifo;
    if (S_ISCHR(mode))
        return std::filesystem::file_type::character;
    if (S_ISBLK(mode))
        return std::filesystem::file_type::block;
    if (S_ISSOCK(mode))
        return std::filesystem::file_type::socket;
    return std::filesystem::file_type::unknown;
}
#endif

// Opens `path` for reading only when it is a regular file: a named pipe or a device would block
// the reading thread until something writes to it, or never end. Sets `error` otherwise.
std::FILE* openRegularFile(const std::filesystem::path& path, Message& error) {
#ifdef _WIN32
    // On Windows the type is checked by path before opening. A status error or a missing path
    // falls through to the open, whose failure then supplies the reason.
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = notARegularFile(path, status.type());
        return nullptr;
    }
    errno = 0;
    std::FILE* file = openFile(path, "rb");
    if (!file)
        error = describeFailure(TUNERHUB_TEXT("Messages", "Cannot open \"%1\": %2"), path, reason(errno));
    return file;
#else
    // Opened without waiting, so a pipe with no writer does not hold the open; then checked by the
    // handle, so nothing can be put in the file's place between the check and the read.
    errno = 0;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        error = describeFailure(TUNERHUB_TEXT("Messages", "Cannot open \"%1\": %2"), path, reason(errno));
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        error = describeFailure(TUNERHUB_TEXT("Messages", "Cannot open \"%1\": %2"), path, reason(errno));
        ::close(descriptor);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        error = notARegularFile(path, fileTypeOf(status.st_mode));
        ::close(descriptor);
        return nullptr;
    }
    // The descriptor is switched back to blocking so the later reads behave as on an ordinary
    // file; a failed F_GETFL leaves it non-blocking.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    // Once fdopen succeeds, the FILE owns the descriptor, so only the failure path closes it here.
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (!file) {
        error = describeFailure(TUNERHUB_TEXT("Messages", "Cannot open \"%1\": %2"), path, reason(errno));
        ::close(descriptor);
    }
    return file;
#endif
}

} // namespace

FileReadResult readFileLimited(const std::filesystem::path& path, std::size_t limit) {
    FileReadResult result;
    // FileCloser closes the file on every return below. On an open failure, result.error is
    // already set and bytes stay empty.
    std::unique_ptr<std::FILE, FileCloser> file(openRegularFile(path, result.error));
    if (!file)
        return result;
    // The buffer grows as the file turns out longer: a small file never costs a buffer as large as
    // the limit (filling 16 MiB for a run log of a few lines took a read most of its time).
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t count = 0;
    while (count < limit) {
        // Example with a 100 KiB file and a 1 MiB limit: the buffer grows to 64 KiB and fills,
        // then grows to 128 KiB and gets 36 KiB less than it asked for. The loop stops at 100 KiB,
        // and the resize after it trims the buffer.
        result.bytes.resize(std::min(limit, count + kChunk));
        const std::size_t wanted = result.bytes.size() - count;
        const std::size_t got = std::fread(result.bytes.data() + count, 1, wanted, file.get());
        count += got;
        if (got < wanted)
            break;
    }
    result.bytes.resize(count);
    // Reaching exactly the limit does not show whether more follows, so one more byte is probed. A
    // file of exactly `limit` bytes hits EOF here and is not marked longer.
    if (count == limit && std::fgetc(file.get()) != EOF)
        result.longerThanLimit = true;
    // A read error discards the partial bytes, so a caller never takes a truncated file for its
    // content.
    if (std::ferror(file.get())) {
        result.error =
            describeFailure(TUNERHUB_TEXT("Messages", "Cannot read \"%1\": %2"), path, reason(errno));
        result.bytes.clear();
    }
    return result;
}

TextReadResult readSettingsText(const std::filesystem::path& path) {
    // 1 << 20 is 1 MiB; the file is read only up to that, plus a one-byte probe.
    constexpr std::size_t kLimit = 1 << 20;
    const FileReadResult read = readFileLimited(path, kLimit);
    if (!read.ok())
        return {{}, read.error};
    if (read.longerThanLimit)
        return {
            {},
            Message::plain("\"" + pathText(path) + "\" is larger than 1 MiB, too large for a settings text")};
    return {std::string(read.bytes.begin(), read.bytes.end()), {}};
}

FileWriteResult writeFileAtomically(const std::filesystem::path& target,
                                    std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary;
    int error = 0;
    // On failure no temporary was created, so nothing needs removing here.
    std::FILE* file = createTemporary(target, temporary, error);
    if (!file)
        return {describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, reason(error))};

    errno = 0;
    // The first error is kept, so a write failure is not overwritten by a later flush or close
    // error. The file is still flushed and closed either way, which releases the handle.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = errno != 0 ? errno : EIO;
    if (std::fflush(file) != 0 && error == 0)
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;

    // Removal failures are ignored; the write error is what the caller is shown.
    std::error_code ignored;
    if (error != 0) {
        std::filesystem::remove(temporary, ignored);
        return {describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, reason(error))};
    }
    std::error_code renamed;
    // Only a completed, closed temporary is renamed. If the rename fails, the temporary is deleted
    // so no stray .tmp file remains beside the target.
    std::filesystem::rename(temporary, target, renamed);
    if (renamed) {
        std::filesystem::remove(temporary, ignored);
        return {
            describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, renamed.message())};
    }
    return {};
}

} // namespace tunerhub

#include "core/files/FileAccess.h"

#include "core/files/PathText.h"
#include "core/state/Translatable.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

namespace tunerhub {
namespace {

std::string reason(int error) {
    return std::generic_category().message(error != 0 ? error : EIO);
}

// `what` is a template of the path and the system's reason.
std::string describeFailure(const char* what, const std::filesystem::path& path, const std::string& why) {
    return fillIn(what, {pathText(path), why});
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A fresh name in the target's folder; "x" makes the open fail rather than reuse another's file.
std::FILE* createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                           int& error) {
    std::random_device random;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        temporary = target;
        temporary += suffix;
        errno = 0;
        if (std::FILE* file = openFile(temporary, "wbx"))
            return file;
        error = errno;
        if (error != EEXIST)
            break;
    }
    return nullptr;
}

} // namespace

FileReadResult readFileLimited(const std::filesystem::path& path, std::size_t limit) {
    FileReadResult result;
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(openFile(path, "rb"));
    if (!file) {
        result.error =
            describeFailure(TUNERHUB_TEXT("Messages", "Cannot open \"%1\": %2"), path, reason(errno));
        return result;
    }
    result.bytes.resize(limit);
    const std::size_t count = std::fread(result.bytes.data(), 1, limit, file.get());
    result.bytes.resize(count);
    if (count == limit && std::fgetc(file.get()) != EOF)
        result.longerThanLimit = true;
    if (std::ferror(file.get())) {
        result.error =
            describeFailure(TUNERHUB_TEXT("Messages", "Cannot read \"%1\": %2"), path, reason(errno));
        result.bytes.clear();
    }
    return result;
}

TextReadResult readSettingsText(const std::filesystem::path& path) {
    constexpr std::size_t kLimit = 1 << 20;
    const FileReadResult read = readFileLimited(path, kLimit);
    if (!read.ok())
        return {{}, read.error};
    if (read.longerThanLimit)
        return {{}, "\"" + pathText(path) + "\" is larger than 1 MiB, too large for a settings text"};
    return {std::string(read.bytes.begin(), read.bytes.end()), {}};
}

FileWriteResult writeFileAtomically(const std::filesystem::path& target,
                                    std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary;
    int error = 0;
    std::FILE* file = createTemporary(target, temporary, error);
    if (!file)
        return {describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, reason(error))};

    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = errno != 0 ? errno : EIO;
    if (std::fflush(file) != 0 && error == 0)
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;

    std::error_code ignored;
    if (error != 0) {
        std::filesystem::remove(temporary, ignored);
        return {describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, reason(error))};
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, target, renamed);
    if (renamed) {
        std::filesystem::remove(temporary, ignored);
        return {
            describeFailure(TUNERHUB_TEXT("Messages", "Cannot write \"%1\": %2"), target, renamed.message())};
    }
    return {};
}

} // namespace tunerhub

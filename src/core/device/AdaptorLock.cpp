#include "core/device/AdaptorLock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

// Long paths (a Windows device path runs to some 150 characters) end in a hash of the whole, so
// file names stay short and still differ.
constexpr std::size_t kReadableNameLength = 60;
// Who holds a lock is a line of text; more than this is not from this program.
constexpr std::size_t kHolderTextLimit = 200;

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string processId() {
#ifdef _WIN32
    return std::to_string(static_cast<unsigned long>(GetCurrentProcessId()));
#else
    return std::to_string(static_cast<long>(::getpid()));
#endif
}

// The holder's line as written, without a line end; empty when nothing readable is there.
std::string cleanHolderText(std::string text) {
    if (const std::size_t end = text.find_first_of("\r\n"); end != std::string::npos)
        text.erase(end);
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return {};
    return text;
}

#ifdef _WIN32
// The lock is a byte range far beyond the holder's text, which stays readable by others.
constexpr DWORD kLockOffsetHigh = 1;
#endif

} // namespace

AdaptorLock::AdaptorLock(std::filesystem::path folder, std::string program)
    : m_folder(std::move(folder)), m_program(std::move(program)) {}

AdaptorLock::~AdaptorLock() {
    release();
}

std::string AdaptorLock::lockFileName(const std::string& adaptorPath) {
    std::string lowered;
    for (const char c : adaptorPath)
        lowered.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    std::string name;
    for (const char c : lowered) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        name.push_back(plain ? c : '_');
    }
    if (name.size() > kReadableNameLength) {
        std::array<char, 17> hash{};
        std::snprintf(hash.data(), hash.size(), "%016llx", static_cast<unsigned long long>(fnv1a(lowered)));
        name = name.substr(0, kReadableNameLength) + "-" + hash.data();
    }
    return "adaptor-" + name + ".lock";
}

std::string AdaptorLock::holderText() const {
    return m_program + " (process " + processId() + ")";
}

AdaptorLock::Claim AdaptorLock::claim(const std::string& adaptorPath) {
    if (!m_heldPath.empty() && m_heldPath == adaptorPath)
        return {true, {}};
    release();
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::filesystem::path file = m_folder / lockFileName(adaptorPath);
    const std::string holder = holderText() + "\n";
#ifdef _WIN32
    HANDLE handle = CreateFileW(file.wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {true, {}};
    OVERLAPPED range{};
    range.OffsetHigh = kLockOffsetHigh;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
        const DWORD why = GetLastError();
        std::string text(kHolderTextLimit, '\0');
        DWORD count = 0;
        OVERLAPPED start{};
        const bool read = ReadFile(handle, text.data(), static_cast<DWORD>(text.size()), &count, &start);
        CloseHandle(handle);
        if (why != ERROR_LOCK_VIOLATION && why != ERROR_IO_PENDING)
            return {true, {}};
        text.resize(read ? count : 0);
        return {false, cleanHolderText(text)};
    }
    LARGE_INTEGER zero{};
    SetFilePointerEx(handle, zero, nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
    DWORD written = 0;
    WriteFile(handle, holder.data(), static_cast<DWORD>(holder.size()), &written, nullptr);
    m_handle = handle;
#else
    // flock() belongs to the open file, not the process: a second open in this program conflicts
    // too, as another program's would.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return {true, {}};
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        std::string text(kHolderTextLimit, '\0');
        const ssize_t count = ::pread(descriptor, text.data(), text.size(), 0);
        ::close(descriptor);
        if (why != EWOULDBLOCK)
            return {true, {}};
        text.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return {false, cleanHolderText(text)};
    }
    if (::ftruncate(descriptor, 0) == 0) {
        const ssize_t written = ::pwrite(descriptor, holder.data(), holder.size(), 0);
        static_cast<void>(written); // the name is a courtesy; the lock holds without it
    }
    m_descriptor = descriptor;
#endif
    m_heldPath = adaptorPath;
    return {true, {}};
}

void AdaptorLock::release() {
#ifdef _WIN32
    if (m_handle != nullptr) {
        CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
#else
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
#endif
    m_heldPath.clear();
}

std::filesystem::path adaptorLockFolder(const char* runtimeFolder) {
    if (runtimeFolder != nullptr && runtimeFolder[0] != '\0')
        return std::filesystem::path(runtimeFolder) / "tunerhub";
    std::error_code error;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        temporary = ".";
#ifdef _WIN32
    // The temporary folder is the user's own here.
    return temporary / "tunerhub";
#else
    return temporary / ("tunerhub-" + std::to_string(static_cast<long>(::getuid())));
#endif
}

} // namespace tunerhub

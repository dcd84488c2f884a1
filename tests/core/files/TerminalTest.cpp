#include "core/files/Terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

struct StreamCloser {
    void operator()(std::FILE* stream) const {
        if (stream != nullptr)
            std::fclose(stream);
    }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";

// The console of this process, when it has one or can be given one.
Stream terminal() {
    AllocConsole();
    return Stream(std::fopen("CONOUT$", "w"));
}
#else
constexpr const char* kNullDevice = "/dev/null";

// The far end of a pseudo-terminal, as a program started in a terminal window has it. The near
// end stays open for the whole run.
Stream terminal() {
    static const int master = [] {
        const int fd = posix_openpt(O_RDWR | O_NOCTTY);
        return fd >= 0 && grantpt(fd) == 0 && unlockpt(fd) == 0 ? fd : -1;
    }();
    if (master < 0)
        return nullptr;
    return Stream(std::fopen(ptsname(master), "w"));
}
#endif

TEST(Terminal, NeitherAFileNorTheNullDeviceIsOne) {
    struct Case {
        const char* what;
        std::function<Stream()> open;
    };
    const std::vector<Case> cases{
        {"a file", [] { return Stream(std::tmpfile()); }},
        // Windows' C library takes the null device for a terminal; what goes there is never read.
        {"the null device", [] { return Stream(std::fopen(kNullDevice, "w")); }},
    };
    for (const Case& c : cases) {
        const Stream stream = c.open();
        ASSERT_NE(stream, nullptr) << c.what;
        EXPECT_FALSE(isTerminal(stream.get())) << c.what;
    }
    EXPECT_FALSE(isTerminal(nullptr));
}

TEST(Terminal, ATerminalIsOne) {
    const Stream stream = terminal();
#ifdef _WIN32
    if (!stream)
        GTEST_SKIP() << "this process has no console to open (Wine started without a terminal gives none)";
#endif
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(isTerminal(stream.get()));
}

} // namespace
} // namespace tunerhub

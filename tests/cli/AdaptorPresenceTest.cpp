// Whether a command finds an adaptor: at once without --wait, and within --wait for a script that
// plugs one in afterwards. The host's sleeps stand for the time passing while the script plugs it
// in.

#include "cli/AdaptorPresence.h"
#include "core/sim/SimulatedBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace tunerhub {
namespace {

// A host whose sleeps are counted, and which runs `onSleep` after each.
class CountingHost : public CliHost {
public:
    CountingHost() : CliHost(true, false) {}
    void sleepMs(int ms) override {
        ++sleeps;
        CliHost::sleepMs(ms);
        if (onSleep)
            onSleep(sleeps);
    }

    int sleeps = 0;
    std::function<void(int)> onSleep;
};

class AdaptorPresenceTest : public ::testing::Test {
protected:
    AdaptorPresenceTest() { library.addTransport(bus); }

    SimulatedBus bus{[] { return std::uint64_t{0}; }};
    HidDeviceLibrary library;
    CountingHost host;
};

TEST_F(AdaptorPresenceTest, WithoutAWaitANoAdaptorIsToldAtOnce) {
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(adaptorPluggedIn(library, host, {}, 0));
    EXPECT_FALSE(adaptorPluggedIn(library, host, bus.path(), 0));
    EXPECT_EQ(host.sleeps, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(500));

    bus.plug();
    EXPECT_TRUE(adaptorPluggedIn(library, host, {}, 0));
    EXPECT_TRUE(adaptorPluggedIn(library, host, bus.path(), 0));
    // Another adaptor than the one asked for does not count.
    EXPECT_FALSE(adaptorPluggedIn(library, host, "/dev/hidraw-elsewhere", 0));
    EXPECT_EQ(host.sleeps, 0);
}

TEST_F(AdaptorPresenceTest, AnAdaptorPluggedInWhileWaitingIsFound) {
    host.onSleep = [this](int sleeps) {
        if (sleeps == 3)
            bus.plug();
    };
    EXPECT_TRUE(adaptorPluggedIn(library, host, bus.path(), 5000));
    EXPECT_EQ(host.sleeps, 3);
}

TEST_F(AdaptorPresenceTest, TheWaitEndsAfterItsTime) {
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(adaptorPluggedIn(library, host, {}, 600));
    const auto waited = std::chrono::steady_clock::now() - begun;
    EXPECT_GE(waited, std::chrono::milliseconds(600));
    EXPECT_LT(waited, std::chrono::milliseconds(3000));
    EXPECT_GE(host.sleeps, 2);
}

} // namespace
} // namespace tunerhub

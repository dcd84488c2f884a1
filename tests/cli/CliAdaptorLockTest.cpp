// The command line and another program on one adaptor: the command line takes the window's lock,
// and while another program holds it, it says who, ends at once with a code of its own and sends
// nothing.

#include "cli/CliExit.h"
#include "cli/CliFlash.h"
#include "cli/CliSession.h"
#include "core/device/AdaptorLock.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimulatedBus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace tunerhub {
namespace {

class CliAdaptorLockTest : public ::testing::Test {
protected:
    CliAdaptorLockTest() {
        // The locks of this test only, where the command line looks for them.
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        bus.setSharedBetweenPrograms(true);
        library.addTransport(bus);
        bus.plug();
    }
    ~CliAdaptorLockTest() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    FlashOutcome flash(bool lcdBox) {
        CliHost host{true, true};
        const FlashRequest request{bus.path(), image, lcdBox, false, 10000, 0, {}};
        return flashFirmware(request, library, host);
    }

    TempFolder runtime;
    TempFolder files;
    const std::string image = files.write("esc.xup", "000A00010203040506070809").string();
    SimulatedBus bus{[start = std::chrono::steady_clock::now()] {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    }};
    HidDeviceLibrary library;
};

TEST_F(CliAdaptorLockTest, AnAdaptorTheWindowHoldsIsLeftAloneAndTheHolderNamed) {
    for (const bool lcdBox : {false, true}) {
        SCOPED_TRACE(lcdBox ? "flash --lcd (waits for the adaptor only)"
                            : "flash (connects to the controller)");
        bus.adaptor().attach(std::make_unique<SimCurrentController>());
        bus.adaptor().log().clear();
        AdaptorLock window(adaptorLockFolder(runtime.path().c_str()), "tunerhub");
        ASSERT_TRUE(window.claim(bus.path()).taken);

        const auto started = std::chrono::steady_clock::now();
        const FlashOutcome outcome = flash(lcdBox);
        EXPECT_EQ(outcome.exitCode, AdaptorInUse) << outcome.error;
        EXPECT_NE(outcome.error.find("in use by " + window.holderText()), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find("nothing was sent"), std::string::npos) << outcome.error;
        // At once, not after the ten seconds of --timeout; and not a byte to the adaptor.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        EXPECT_TRUE(bus.adaptor().log().connects.empty());
        EXPECT_TRUE(bus.adaptor().log().reports.empty());
    }
}

TEST_F(CliAdaptorLockTest, OnceTheOtherProgramLetsGoTheCommandRuns) {
    const SimCurrentController& esc = bus.adaptor().attach(std::make_unique<SimCurrentController>());
    {
        AdaptorLock window(adaptorLockFolder(runtime.path().c_str()), "tunerhub");
        ASSERT_TRUE(window.claim(bus.path()).taken);
        ASSERT_EQ(flash(false).exitCode, AdaptorInUse);
    }
    const FlashOutcome outcome = flash(false);
    EXPECT_EQ(outcome.exitCode, Done) << outcome.error;
    EXPECT_EQ(esc.firmware().recordSizes(), (std::vector<std::size_t>{12}));
    // The command's hold ends with it: the window may take the adaptor again.
    AdaptorLock window(adaptorLockFolder(runtime.path().c_str()), "tunerhub");
    EXPECT_TRUE(window.claim(bus.path()).taken);
}

TEST_F(CliAdaptorLockTest, TheCommandHoldsTheAdaptorFromItsFirstConnectionToItsEnd) {
    bus.adaptor().attach(std::make_unique<SimCurrentController>());
    AdaptorLock window(adaptorLockFolder(runtime.path().c_str()), "tunerhub");
    {
        CliHost host{true, true};
        {
            // The send's connection, then the read-back's: the window cannot slip in between.
            CliSession send(library, host, bus.path());
            ASSERT_EQ(send.connect(5000), ConnectResult::Ready);
        }
        const AdaptorLock::Claim between = window.claim(bus.path());
        EXPECT_FALSE(between.taken);
        EXPECT_EQ(between.holder.rfind("tunerhub-cli (process ", 0), 0u) << between.holder;
        CliSession readBack(library, host, bus.path());
        EXPECT_EQ(readBack.connect(5000), ConnectResult::Ready);
    }
    EXPECT_TRUE(window.claim(bus.path()).taken);
}

} // namespace
} // namespace tunerhub

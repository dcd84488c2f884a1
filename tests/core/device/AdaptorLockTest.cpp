// One program at a time talks to an adaptor: the lock refuses a second holder and names the first,
// frees the adaptor with its holder, and the link opens nothing of an adaptor another program holds.

#include "core/device/AdaptorLock.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/sim/SimulatedBus.h"
#include "support/FakeHidTransport.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace tunerhub {
namespace {

TEST(AdaptorLock, OneHolderPerAdaptorNamedToTheOthersUntilItLetsGo) {
    const TempFolder folder;
    AdaptorLock window(folder.path() / "locks", "tunerhub");
    AdaptorLock command(folder.path() / "locks", "tunerhub-cli");
    struct Step {
        const char* what;
        AdaptorLock* by;
        const char* adaptor;
        bool taken;
        const char* holder; // who the refusal names
    };
    const Step steps[] = {
        {"the first program takes it", &window, "/dev/hidraw3", true, ""},
        {"taking it again changes nothing", &window, "/dev/hidraw3", true, ""},
        {"a second program is refused", &command, "/dev/hidraw3", false, "tunerhub (process "},
        {"the same path in other letters is the same adaptor", &command, "/DEV/HIDRAW3", false, "tunerhub"},
        {"another adaptor is free", &command, "/dev/hidraw4", true, ""},
        {"and refused to the first program now", &window, "/dev/hidraw4", false, "tunerhub-cli (process "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const AdaptorLock::Claim claim = step.by->claim(step.adaptor);
        EXPECT_EQ(claim.taken, step.taken);
        EXPECT_EQ(claim.holder.rfind(step.holder, 0), 0u) << claim.holder;
    }
    // The window's refused claim of hidraw4 gave up hidraw3: the command line may take it now.
    EXPECT_TRUE(window.heldPath().empty());
    EXPECT_TRUE(command.claim("/dev/hidraw3").taken);
    command.release();
    EXPECT_TRUE(window.claim("/dev/hidraw4").taken);
    EXPECT_EQ(window.heldPath(), "/dev/hidraw4");
}

TEST(AdaptorLock, WhatAProgramLeavesBehindHoldsNothing) {
    const TempFolder folder;
    // A lock file written by a program that has ended: its name is there, its lock is not.
    folder.write(AdaptorLock::lockFileName("/dev/hidraw0"), "tunerhub (process 1)\n");
    {
        AdaptorLock ended(folder.path(), "tunerhub");
        ASSERT_TRUE(ended.claim("/dev/hidraw1").taken);
    } // the holder goes: its lock goes with it
    AdaptorLock next(folder.path(), "tunerhub-cli");
    EXPECT_TRUE(next.claim("/dev/hidraw0").taken);
    EXPECT_TRUE(next.claim("/dev/hidraw1").taken);
}

TEST(AdaptorLock, WithoutAUsableFolderTheProgramRunsUnguarded) {
    const TempFolder folder;
    const auto notAFolder = folder.write("file", "x");
    AdaptorLock lock(notAFolder / "locks", "tunerhub");
    EXPECT_TRUE(lock.claim("/dev/hidraw0").taken);
}

TEST(AdaptorLock, LockFilesAreNamedByAdaptorAndShortEvenForLongPaths) {
    EXPECT_EQ(AdaptorLock::lockFileName("/dev/hidraw3"), "adaptor-_dev_hidraw3.lock");
    EXPECT_EQ(AdaptorLock::lockFileName("/DEV/HIDRAW3"), AdaptorLock::lockFileName("/dev/hidraw3"));
    const std::string windowsPath =
        "\\\\?\\hid#vid_10c4&pid_8468#7&2a5c3f1e&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    const std::string name = AdaptorLock::lockFileName(windowsPath);
    EXPECT_LT(name.size(), 100u);
    EXPECT_NE(name, AdaptorLock::lockFileName(windowsPath.substr(0, windowsPath.size() - 1) + "1"));
    EXPECT_EQ(name.find_first_of("\\/:*?\"<>|#&{}"), std::string::npos) << name;
    EXPECT_EQ(adaptorLockFolder("/run/user/1000"), std::filesystem::path("/run/user/1000") / "tunerhub");
    EXPECT_FALSE(adaptorLockFolder(nullptr).empty());
    EXPECT_EQ(adaptorLockFolder(""), adaptorLockFolder(nullptr));
}

class LinkLockTest : public ::testing::Test {
protected:
    LinkLockTest() {
        library.addTransport(devices);
        adaptor = &devices.addDevice("/dev/hidraw5");
        first.setAdaptorLock(&firstLock);
        second.setAdaptorLock(&secondLock);
        first.setAdaptorPath("/dev/hidraw5");
        second.setAdaptorPath("/dev/hidraw5");
    }

    TempFolder folder;
    FakeHidTransport devices;
    FakeHidTransport::Device* adaptor = nullptr;
    HidDeviceLibrary library;
    AdaptorLock firstLock{folder.path(), "tunerhub"};
    AdaptorLock secondLock{folder.path(), "tunerhub-cli"};
    HidLink first{library};
    HidLink second{library};
};

TEST_F(LinkLockTest, ASecondProgramTouchesNothingOfAnAdaptorHeldAndSaysWhoHoldsIt) {
    ASSERT_TRUE(first.openAdaptor());
    const int opensBefore = adaptor->openAttempts;
    const std::size_t reportsBefore = adaptor->controlReports.size();

    EXPECT_FALSE(second.openAdaptor());
    ASSERT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.heldElsewhere()->rfind("tunerhub (process ", 0), 0u) << *second.heldElsewhere();
    // Not opened, no connect report: the first program's exchange goes on undisturbed.
    EXPECT_EQ(adaptor->openAttempts, opensBefore);
    EXPECT_EQ(adaptor->controlReports.size(), reportsBefore);
    const std::optional<Message> held = second.takeOpenProblem();
    ASSERT_TRUE(held);
    const std::optional<std::string> problem = english(*held);
    EXPECT_NE(problem->find("/dev/hidraw5"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("in use by tunerhub (process "), std::string::npos) << *problem;
    // Said once, not on every reconnect tick.
    EXPECT_FALSE(second.openAdaptor());
    EXPECT_FALSE(second.takeOpenProblem());

    // Once the first program lets go, the second opens the adaptor on its next try.
    first.closeAdaptor();
    firstLock.release();
    EXPECT_TRUE(second.openAdaptor());
    EXPECT_FALSE(second.heldElsewhere());
    EXPECT_TRUE(second.isOpen());
}

TEST_F(LinkLockTest, AFrontEndThatSaysSoItselfGetsNoOpenProblem) {
    second.setAdaptorLock(&secondLock, false);
    ASSERT_TRUE(first.openAdaptor());
    EXPECT_FALSE(second.openAdaptor());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_FALSE(second.takeOpenProblem());
}

TEST(AdaptorLockOnTheSimulator, AProgramsOwnSimulatedAdaptorTakesNoLock) {
    const TempFolder folder;
    SimulatedBus bus([] { return std::uint64_t{0}; });
    bus.plug();
    HidDeviceLibrary library;
    library.addTransport(bus);
    AdaptorLock lock(folder.path(), "tunerhub");
    AdaptorLock other(folder.path(), "tunerhub-cli");
    HidLink link(library);
    link.setAdaptorLock(&lock);
    link.setAdaptorPath(bus.path());
    ASSERT_TRUE(other.claim(bus.path()).taken);
    // Another program's claim on the same name does not matter: this adaptor is the program's own.
    EXPECT_TRUE(link.openAdaptor());
    EXPECT_TRUE(lock.heldPath().empty());
}

} // namespace
} // namespace tunerhub

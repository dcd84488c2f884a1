/*
 * Tests how HidDeviceLibrary joins several HidDevice transports into one indexed device list and
 * serves the HidDevice_ calls over it, using FakeHidTransport devices whose counters (opens,
 * closes, reads, queued input, recorded reports and timeouts) show what reached them. Each test
 * adds transports first and opens by index, then works through the handle that HidDevice_Open
 * fills in. An index counts across the transports in the order they were added, and a call on a
 * handle goes to the transport that owns the device. Input reads are checked in bytes as whole
 * report strides, so a request for N reports needs a buffer of at least N times the report length.
 */
#include "core/device/HidDeviceLibrary.h"
#include "support/FakeHidTransport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

// Every call passes this pair; any listing made with a different second value is expected to be
// empty.
constexpr std::uint16_t kVid = 0x10C4;
constexpr std::uint16_t kPid = 0x8468;

// Returns the path listed at `index`, or "<failed>" when the call does not succeed, so a missing
// index compares like any other string. The 260-byte buffer holds a path of at most 259 characters
// plus its terminator.
std::string pathAt(HidDeviceLibrary& library, std::uint32_t index) {
    std::array<char, 260> buffer{};
    if (library.HidDevice_GetHidString(index, kVid, kPid, HidDeviceLibrary::PathString, buffer) !=
        HidStatus::Success)
        return "<failed>";
    return buffer.data();
}

// The system's devices come first, the simulated adaptor after them; an index opens the device
// of the transport it falls into.
TEST(HidDeviceLibrary, JoinsTransportsInOrderAndOpensByIndexThroughTheOwningTransport) {
    FakeHidTransport system;
    FakeHidTransport simulated;
    system.addDevice("/dev/hidraw1");
    system.addDevice("/dev/hidraw2");
    simulated.addDevice("sim:adaptor");
    HidDeviceLibrary library;
    library.addTransport(system);
    library.addTransport(simulated);
    // Adding the same transport twice must not list its devices twice: the count below stays 3,
    // not 5.
    library.addTransport(system); // already there: no second listing

    ASSERT_EQ(library.HidDevice_GetNumHidDevices(kVid, kPid), 3u);
    EXPECT_EQ(pathAt(library, 0), "/dev/hidraw1");
    EXPECT_EQ(pathAt(library, 1), "/dev/hidraw2");
    EXPECT_EQ(pathAt(library, 2), "sim:adaptor");
    // Index 3 is one past the last of three devices, so the lookup fails.
    EXPECT_EQ(pathAt(library, 3), "<failed>");
    EXPECT_EQ(library.HidDevice_GetNumHidDevices(kVid, 0x0001), 0u);

    HidDeviceHandle handle;
    // Index 2 falls past the two system devices into the simulated transport, so only that
    // transport's device is opened, as the open counters below confirm.
    ASSERT_EQ(library.HidDevice_Open(handle, 2, kVid, kPid, 512), HidStatus::Success);
    EXPECT_TRUE(library.HidDevice_IsOpened(handle));
    EXPECT_EQ(simulated.device("sim:adaptor").opens, 1);
    EXPECT_EQ(system.device("/dev/hidraw1").opens + system.device("/dev/hidraw2").opens, 0);
    std::array<char, 260> path{};
    // Reading the path back through the handle proves the handle refers to the device opened at
    // index 2.
    ASSERT_EQ(library.HidDevice_GetString(handle, HidDeviceLibrary::PathString, path), HidStatus::Success);
    EXPECT_STREQ(path.data(), "sim:adaptor");
}

TEST(HidDeviceLibrary, StringsOnlyGiveThePathAndOnlyWhenItFitsWithItsTerminator) {
    FakeHidTransport transport;
    // 259 characters plus the terminator fill a 260-byte buffer exactly, the tightest fit that
    // still succeeds.
    const std::string longPath(259, 'p');
    transport.addDevice(longPath);
    HidDeviceLibrary library;
    library.addTransport(transport);

    std::vector<char> exact(260, 'x');
    EXPECT_EQ(library.HidDevice_GetHidString(0, kVid, kPid, HidDeviceLibrary::PathString, exact),
              HidStatus::Success);
    EXPECT_EQ(std::string(exact.data()), longPath);

    // One byte short of 260: the path no longer fits with its terminator, so the call must fail.
    std::vector<char> shortBuffer(259, 'x');
    EXPECT_NE(library.HidDevice_GetHidString(0, kVid, kPid, HidDeviceLibrary::PathString, shortBuffer),
              HidStatus::Success);
    EXPECT_EQ(shortBuffer.back(), 'x'); // nothing written past or into a buffer that cannot hold it
    // Property 1 is not the path string, and any property other than PathString is refused even
    // with room to spare.
    EXPECT_NE(library.HidDevice_GetHidString(0, kVid, kPid, 1, exact), HidStatus::Success);

    HidDeviceHandle handle;
    ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);
    EXPECT_NE(library.HidDevice_GetString(handle, HidDeviceLibrary::PathString, shortBuffer),
              HidStatus::Success);
    EXPECT_NE(library.HidDevice_GetString(handle, 2, exact), HidStatus::Success);
}

TEST(HidDeviceLibrary, FailedOpensLeaveNoHandle) {
    FakeHidTransport transport;
    // The device is listed but refuses to open, which tests the failure after the lookup; index 1
    // below tests the failure of the lookup itself.
    transport.addDevice("/dev/hidraw0").failOpen = true;
    HidDeviceLibrary library;
    library.addTransport(transport);

    // The handle starts non-empty so the checks show the library clears it on failure rather than
    // leaving the old value.
    HidDeviceHandle handle{77};
    EXPECT_NE(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);
    EXPECT_FALSE(handle);
    handle = HidDeviceHandle{77};
    EXPECT_NE(library.HidDevice_Open(handle, 1, kVid, kPid, 512), HidStatus::Success); // no such index
    EXPECT_FALSE(handle);
    EXPECT_FALSE(library.HidDevice_IsOpened(handle));
}

// A handle kept after its device was closed must not reach another device opened later.
TEST(HidDeviceLibrary, ClosedHandlesStayDeadAfterTheDeviceIsOpenedAgain) {
    FakeHidTransport transport;
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw0");
    HidDeviceLibrary library;
    library.addTransport(transport);

    HidDeviceHandle first;
    ASSERT_EQ(library.HidDevice_Open(first, 0, kVid, kPid, 512), HidStatus::Success);
    EXPECT_EQ(library.HidDevice_Close(first), HidStatus::Success);
    EXPECT_EQ(device.closes, 1);
    HidDeviceHandle second;
    // The 16 passed here comes back from HidDevice_GetMaxReportRequest(second) below, so the fifth
    // argument is the value reported for the handle.
    ASSERT_EQ(library.HidDevice_Open(second, 0, kVid, kPid, 16), HidStatus::Success);
    // A new open must not give back the closed handle's value, or the stale `first` would reach
    // the new connection.
    EXPECT_NE(first, second);

    const std::array<std::uint8_t, 64> report{0x02};
    std::array<std::uint8_t, 64> in{};
    // Set to a nonzero value so the check below shows a refused read resets it to 0.
    std::uint32_t returned = 99;
    std::array<char, 260> path{};
    EXPECT_FALSE(library.HidDevice_IsOpened(first));
    EXPECT_EQ(library.HidDevice_GetOutputReportBufferLength(first), 0);
    EXPECT_EQ(library.HidDevice_GetMaxReportRequest(first), 0u);
    EXPECT_NE(library.HidDevice_SetOutputReport_Control(first, report), HidStatus::Success);
    EXPECT_NE(library.HidDevice_SetOutputReport_Interrupt(first, report), HidStatus::Success);
    EXPECT_NE(library.HidDevice_GetInputReport_Interrupt(first, in, 1, returned), HidStatus::Success);
    EXPECT_EQ(returned, 0u);
    EXPECT_NE(library.HidDevice_SetTimeouts(first, 0, 1000), HidStatus::Success);
    EXPECT_NE(library.HidDevice_GetString(first, HidDeviceLibrary::PathString, path), HidStatus::Success);
    EXPECT_NE(library.HidDevice_Close(first), HidStatus::Success);
    // None of the calls on the dead handle may reach the device: no reports written and no read
    // made.
    EXPECT_TRUE(device.controlReports.empty());
    EXPECT_TRUE(device.interruptReports.empty());
    EXPECT_EQ(device.reads, 0);

    EXPECT_TRUE(library.HidDevice_IsOpened(second));
    EXPECT_EQ(library.HidDevice_GetMaxReportRequest(second), 16u);
    EXPECT_EQ(library.HidDevice_GetOutputReportBufferLength(second), 64);
}

// Worked example with 64-byte reports and 3 asked: 2 queued gives 128 bytes and TransferTimeout, 5
// queued gives 192 bytes and Success with 2 still queued. A read error consumes nothing and
// returns 0 bytes.
TEST(HidDeviceLibrary, InputReportsAreReadUpToTheRequestAndShortRequestsReportTheTimeOut) {
    struct Case {
        const char* name;
        int queued;
        std::uint32_t asked;
        bool failRead;
        std::uint8_t status;
        std::uint32_t reportsReturned;
        std::size_t leftQueued;
    };
    const Case cases[] = {
        {"nothing waiting", 0, 3, false, HidStatus::TransferTimeout, 0, 0},
        {"fewer than asked", 2, 3, false, HidStatus::TransferTimeout, 2, 0},
        {"exactly as asked", 3, 3, false, HidStatus::Success, 3, 0},
        {"more than asked stay queued", 5, 3, false, HidStatus::Success, 3, 2},
        {"read error", 2, 3, true, HidStatus::TransferFailed, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport transport;
        FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw0", 64);
        for (int i = 0; i < c.queued; ++i) {
            // Each queued report gets a distinct first byte so the check below can tell the
            // reports apart and confirm their order.
            const std::uint8_t payload[] = {static_cast<std::uint8_t>(0xA0 + i)};
            device.queueData(payload);
        }
        device.failRead = c.failRead;
        HidDeviceLibrary library;
        library.addTransport(transport);
        HidDeviceHandle handle;
        ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);

        // Filled with 0xEE so bytes the library never writes stand out.
        std::vector<std::uint8_t> buffer(c.asked * 64, 0xEE);
        std::uint32_t returned = 12345;
        EXPECT_EQ(library.HidDevice_GetInputReport_Interrupt(handle, buffer, c.asked, returned), c.status);
        // `returned` counts bytes, one 64-byte stride per report read.
        EXPECT_EQ(returned, c.reportsReturned * 64);
        EXPECT_EQ(device.input.size(), c.leftQueued);
        for (std::uint32_t r = 0; r < c.reportsReturned; ++r) {
            // queueData puts the payload length in byte 1 and the payload from byte 2; each
            // payload here is one byte long.
            EXPECT_EQ(buffer[r * 64 + 1], 1);
            EXPECT_EQ(buffer[r * 64 + 2], 0xA0 + r);
        }
    }
}

TEST(HidDeviceLibrary, ShortInputReportsTakeAWholeStrideWithAZeroTail) {
    FakeHidTransport transport;
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw0", 64);
    // Pushed raw, not through queueData, so the library sees a report shorter than the 64-byte
    // report length.
    device.input.push_back({0x02, 3, 7, 8, 9}); // five bytes only
    device.queueData(std::vector<std::uint8_t>{42});
    HidDeviceLibrary library;
    library.addTransport(transport);
    HidDeviceHandle handle;
    ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);

    std::vector<std::uint8_t> buffer(128, 0xEE);
    std::uint32_t returned = 0;
    EXPECT_EQ(library.HidDevice_GetInputReport_Interrupt(handle, buffer, 2, returned), HidStatus::Success);
    EXPECT_EQ(returned, 128u);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 5),
              (std::vector<std::uint8_t>{2, 3, 7, 8, 9}));
    // The 59 bytes after the short report are zeroed, so a short report still fills a whole stride
    // and the next report starts at 64.
    EXPECT_TRUE(std::all_of(buffer.begin() + 5, buffer.begin() + 64, [](std::uint8_t b) { return b == 0; }));
    // The second report starts at offset 64: its count byte is at 65 and its payload at 66.
    EXPECT_EQ(buffer[65], 1);
    EXPECT_EQ(buffer[66], 42);
}

TEST(HidDeviceLibrary, ARequestLargerThanTheBufferIsRefusedWithoutReading) {
    FakeHidTransport transport;
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw0", 64);
    device.queueData(std::vector<std::uint8_t>{1});
    HidDeviceLibrary library;
    library.addTransport(transport);
    HidDeviceHandle handle;
    ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);

    // Two reports of 64 need 128 bytes; 127 is one short, so the request is refused before any
    // read rather than cut short.
    std::vector<std::uint8_t> buffer(127);
    std::uint32_t returned = 5;
    const std::uint8_t status = library.HidDevice_GetInputReport_Interrupt(handle, buffer, 2, returned);
    EXPECT_NE(status, HidStatus::Success);
    // A refused request must not look like a plain timeout.
    EXPECT_NE(status, HidStatus::TransferTimeout);
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(device.reads, 0);
}

TEST(HidDeviceLibrary, TimeoutsGoToReadsAndWrites) {
    FakeHidTransport transport;
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw0", 64);
    HidDeviceLibrary library;
    library.addTransport(transport);
    HidDeviceHandle handle;
    ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);

    // Read timeout 250 ms, write timeout 1000 ms, as the recorded timeouts below show.
    ASSERT_EQ(library.HidDevice_SetTimeouts(handle, 250, 1000), HidStatus::Success);
    const std::array<std::uint8_t, 64> report{0x02};
    EXPECT_EQ(library.HidDevice_SetOutputReport_Interrupt(handle, report), HidStatus::Success);
    std::array<std::uint8_t, 64> in{};
    std::uint32_t returned = 0;
    // Nothing is queued, so the read waits out its timeout.
    EXPECT_EQ(library.HidDevice_GetInputReport_Interrupt(handle, in, 1, returned),
              HidStatus::TransferTimeout);
    ASSERT_EQ(device.writeTimeouts, std::vector<int>{1000});
    ASSERT_EQ(device.readTimeouts.size(), 1u);
    EXPECT_GT(device.readTimeouts[0], 150); // what is left of the 250 ms when the read starts
    EXPECT_LE(device.readTimeouts[0], 250);

    // A read timeout of zero is passed through as zero, so the read returns at once.
    ASSERT_EQ(library.HidDevice_SetTimeouts(handle, 0, 1000), HidStatus::Success);
    EXPECT_EQ(library.HidDevice_GetInputReport_Interrupt(handle, in, 1, returned),
              HidStatus::TransferTimeout);
    EXPECT_EQ(device.readTimeouts.back(), 0);
}

// DemoMode takes the simulated adaptor away again: what was open through it is closed, as if
// unplugged, and the system's devices are untouched.
TEST(HidDeviceLibrary, RemovingATransportClosesOnlyItsDevices) {
    FakeHidTransport system;
    FakeHidTransport simulated;
    FakeHidTransport::Device& real = system.addDevice("/dev/hidraw1");
    FakeHidTransport::Device& demo = simulated.addDevice("sim:adaptor");
    HidDeviceLibrary library;
    library.addTransport(system);
    library.addTransport(simulated);
    HidDeviceHandle realHandle;
    HidDeviceHandle demoHandle;
    ASSERT_EQ(library.HidDevice_Open(realHandle, 0, kVid, kPid, 512), HidStatus::Success);
    // Index 1 is the simulated device, the first listed after the system's one.
    ASSERT_EQ(library.HidDevice_Open(demoHandle, 1, kVid, kPid, 512), HidStatus::Success);

    // The device opened through the simulated transport is closed with it, while the system device
    // keeps its connection.
    library.removeTransport(simulated);
    EXPECT_FALSE(library.hasTransport(simulated));
    EXPECT_FALSE(library.HidDevice_IsOpened(demoHandle));
    EXPECT_EQ(demo.openConnections(), 0);
    EXPECT_TRUE(library.HidDevice_IsOpened(realHandle));
    EXPECT_EQ(real.openConnections(), 1);
    // The count and index 0 now cover only the system transport.
    EXPECT_EQ(library.HidDevice_GetNumHidDevices(kVid, kPid), 1u);
    EXPECT_EQ(pathAt(library, 0), "/dev/hidraw1");
}

TEST(HidDeviceLibrary, DevicesStillOpenAreClosedWithTheLibrary) {
    FakeHidTransport transport;
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw1");
    {
        HidDeviceLibrary library;
        library.addTransport(transport);
        HidDeviceHandle handle;
        ASSERT_EQ(library.HidDevice_Open(handle, 0, kVid, kPid, 512), HidStatus::Success);
    }
    EXPECT_EQ(device.openConnections(), 0);
}

} // namespace
} // namespace tunerhub

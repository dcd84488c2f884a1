/*
 * Tests HidLink on top of a HidDeviceLibrary fed by FakeHidTransport devices: choosing an adaptor
 * path, opening it with a connect report, cutting payloads into interrupt reports, joining
 * received reports, draining input, recognising removal and ending the notification registration.
 * Each test sets the adaptor path and calls openAdaptor before sending or receiving; the fixture's
 * openAdaptor helper does both with a device it adds first. Outgoing reports have the full report
 * length, with 0x02 in byte 0, the payload length in byte 1 and at most 59 payload bytes from byte
 * 2, so a report shorter than 61 bytes cannot carry data. Many tests build their own transport,
 * library and link per table row so that rows do not share device state.
 */
#include "core/device/HidLink.h"
#include "support/FakeHidTransport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Returns n bytes counting up from `first`; the values wrap past 255 because the element type is 8
// bits wide.
Bytes sequence(std::size_t n, std::uint8_t first = 1) {
    Bytes bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Stands in for the system's device notifications: records the interface class the link registers,
// answers with `accept`, and counts unregistrations.
class RecordingNotifications : public DeviceNotificationSource {
public:
    bool registerInterfaceClass(const std::string& interfaceClass) override {
        registered = interfaceClass;
        return accept;
    }
    void unregisterInterfaceClass() override { ++unregistrations; }

    bool accept = true;
    std::string registered;
    int unregistrations = 0;
};

class HidLinkTest : public ::testing::Test {
protected:
    // Added once here so every test that uses `link` sees the devices later added to `transport`.
    HidLinkTest() { library.addTransport(transport); }

    // Plugs in an adaptor and runs the reconnect tick that opens it.
    FakeHidTransport::Device& openAdaptor(std::size_t reportLength = 64,
                                          const std::string& path = "/dev/hidraw3") {
        FakeHidTransport::Device& device = transport.addDevice(path, reportLength);
        link.setAdaptorPath(path);
        link.openAdaptor();
        return device;
    }

    FakeHidTransport transport;
    HidDeviceLibrary library;
    HidLink link{library};
};

TEST_F(HidLinkTest, TheLastListedAdaptorWhosePathCanBeReadIsChosen) {
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        std::string chosen;
        // A path too long to read leaves the listing entirely, not just the choice.
        std::vector<std::string> listed; // every adaptor `list` shows
    };
    const Case cases[] = {
        {"none", {}, "", {}},
        {"one", {"/dev/hidraw3"}, "/dev/hidraw3", {"/dev/hidraw3"}},
        {"two: the last listed",
         {"/dev/hidraw3", "/dev/hidraw7"},
         "/dev/hidraw7",
         {"/dev/hidraw3", "/dev/hidraw7"}},
        {"the last path is too long to read",
         {"/dev/hidraw3", std::string(260, 'x')},
         "/dev/hidraw3",
         {"/dev/hidraw3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport devices;
        for (const std::string& path : c.paths)
            devices.addDevice(path);
        HidDeviceLibrary own;
        own.addTransport(devices);
        HidLink probe(own);
        EXPECT_EQ(probe.listAdaptorPath(), c.chosen);
        EXPECT_EQ(probe.listAdaptorPaths(), c.listed);
    }
}

TEST_F(HidLinkTest, FindsTheFirstAdaptorWithThePathIgnoringCase) {
    transport.addDevice("/dev/hidraw3");
    transport.addDevice("/dev/HIDRAW7");
    transport.addDevice("/dev/hidraw7");
    // Paths compare ignoring case, and the first match in list order wins: "/dev/hidraw7" matches
    // "/dev/HIDRAW7" at index 1 before its exact spelling at 2.
    EXPECT_EQ(link.findAdaptorIndex("/dev/hidraw3"), std::optional<std::uint32_t>(0));
    EXPECT_EQ(link.findAdaptorIndex("/DEV/HidRaw3"), std::optional<std::uint32_t>(0));
    EXPECT_EQ(link.findAdaptorIndex("/dev/hidraw7"), std::optional<std::uint32_t>(1));
    // A longer path is not matched by a prefix, and an empty path matches nothing.
    EXPECT_EQ(link.findAdaptorIndex("/dev/hidraw30"), std::nullopt);
    EXPECT_EQ(link.findAdaptorIndex(""), std::nullopt);
}

TEST_F(HidLinkTest, OpeningSendsTheConnectReport) {
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw3", 64);
    // Looked for in upper case while the device is listed in lower case; the open still finds it.
    link.setAdaptorPath("/DEV/HIDRAW3");

    EXPECT_TRUE(link.openAdaptor());

    ASSERT_EQ(device.controlReports.size(), 1u);
    // The connect report is zero-padded to the full 64-byte report length after its five leading
    // bytes.
    Bytes expected(64, 0);
    expected[0] = 0xFD;
    expected[1] = 'C';
    expected[2] = 'O';
    expected[3] = 'N';
    expected[4] = 'N';
    EXPECT_EQ(device.controlReports[0], expected);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(link.maxReportRequest(), 512u);

    // Reads never wait, writes may take a second.
    ASSERT_TRUE(link.sendPayload(Bytes{0xD4}));
    EXPECT_EQ(device.writeTimeouts, std::vector<int>{1000});
    // 59 bytes, room for exactly one report's payload.
    Bytes dest(59);
    EXPECT_TRUE(link.receivePayload(dest, dest.size()).ok);
    EXPECT_EQ(device.readTimeouts, std::vector<int>{0});
}

// Each row: the adaptor on the bus, the path the link looks for, and how far the try gets.
TEST_F(HidLinkTest, OpeningStopsAtTheFirstStepThatFails) {
    struct Case {
        const char* name;
        std::size_t reportLength;
        bool failOpen;
        bool failControl;
        std::string lookFor;
        bool open;
        std::size_t connectReports;
        bool connected;
    };
    const Case cases[] = {
        {"no adaptor with that path", 64, false, false, "/dev/hidraw9", false, 0, false},
        {"no path known", 64, false, false, "", false, 0, false},
        {"open fails", 64, true, false, "/dev/hidraw3", false, 0, false},
        {"report too short for the connect report", 4, false, false, "/dev/hidraw3", true, 0, false},
        {"shortest report for the connect report", 5, false, false, "/dev/hidraw3", true, 1, true},
        {"report too short for data still connects", 60, false, false, "/dev/hidraw3", true, 1, true},
        {"connect report refused: left open", 64, false, true, "/dev/hidraw3", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport devices;
        FakeHidTransport::Device& device = devices.addDevice("/dev/hidraw3", c.reportLength);
        device.failOpen = c.failOpen;
        device.failControl = c.failControl;
        HidDeviceLibrary own;
        own.addTransport(devices);
        HidLink probe(own);
        probe.setAdaptorPath(c.lookFor);

        EXPECT_EQ(probe.openAdaptor(), c.connected);

        EXPECT_EQ(probe.isOpen(), c.open);
        // The connection count follows isOpen, so a failed try leaves no connection behind unless
        // the device stays open.
        EXPECT_EQ(device.openConnections(), c.open ? 1 : 0);
        ASSERT_EQ(device.controlReports.size(), c.connectReports);
        if (c.connectReports == 1) {
            // The connect report is sent at the device's own report length, whatever that is.
            EXPECT_EQ(device.controlReports[0].size(), c.reportLength);
            EXPECT_EQ(device.controlReports[0][0], 0xFD);
        }
    }
}

// The device left open by a refused connect report is opened again on the next tick; the old
// connection is closed first rather than left behind.
TEST_F(HidLinkTest, ARefusedConnectReportIsRetriedOnTheNextTick) {
    FakeHidTransport::Device& device = transport.addDevice("/dev/hidraw3");
    device.failControl = true;
    link.setAdaptorPath("/dev/hidraw3");
    // Two failed ticks open the device twice, yet only one connection remains open: the earlier
    // one is closed before the reopen.
    EXPECT_FALSE(link.openAdaptor());
    EXPECT_FALSE(link.openAdaptor());
    EXPECT_EQ(device.opens, 2);
    EXPECT_EQ(device.openConnections(), 1);

    device.failControl = false;
    EXPECT_TRUE(link.openAdaptor());
    // The earlier refused tries recorded no report, so this one is the first to arrive.
    EXPECT_EQ(device.controlReports.size(), 1u);
    EXPECT_EQ(device.openConnections(), 1);
}

TEST_F(HidLinkTest, WithTwoAdaptorsTheLastListedIsOpened) {
    FakeHidTransport::Device& first = transport.addDevice("/dev/hidraw3");
    FakeHidTransport::Device& second = transport.addDevice("/dev/hidraw5");
    // listAdaptorPath picks hidraw5, the last listed, so hidraw3 is never opened.
    link.setAdaptorPath(link.listAdaptorPath());
    link.openAdaptor();
    EXPECT_EQ(first.opens, 0);
    EXPECT_EQ(second.opens, 1);
    EXPECT_EQ(second.controlReports.size(), 1u);
}

// Worked example: 512 bytes make eight reports of 59 (472 bytes) and one of 40; an empty payload
// sends no report yet still succeeds.
TEST_F(HidLinkTest, PayloadsAreCutIntoReportsOfAtMost59Bytes) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> slices;
    };
    const Case cases[] = {
        {0, {}},       {1, {1}},        {59, {59}},
        {60, {59, 1}}, {118, {59, 59}}, {512, {59, 59, 59, 59, 59, 59, 59, 59, 40}},
    };
    FakeHidTransport::Device& device = openAdaptor(64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        device.interruptReports.clear();
        // Starts at 7 so payload bytes differ from the header values and a shifted copy would
        // show.
        const Bytes payload = sequence(c.length, 7);
        EXPECT_TRUE(link.sendPayload(payload));
        ASSERT_EQ(device.interruptReports.size(), c.slices.size());
        Bytes joined;
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            const Bytes& report = device.interruptReports[i];
            ASSERT_EQ(report.size(), 64u); // always the full report length
            EXPECT_EQ(report[0], 0x02);
            EXPECT_EQ(report[1], c.slices[i]);
            // Payload bytes start at offset 2, after the 0x02 byte and the count byte.
            joined.insert(joined.end(), report.begin() + 2,
                          report.begin() + 2 + static_cast<long>(c.slices[i]));
        }
        EXPECT_EQ(joined, payload);
    }
}

TEST_F(HidLinkTest, SendsFailWhenTheAdaptorCannotTakeThem) {
    struct Case {
        const char* name;
        std::size_t reportLength;
        bool open;
        // -1 leaves every write accepted; 0 refuses the first, 1 the second, and so on.
        int writesBeforeFailure;
        std::size_t payload;
        std::size_t attempts;
    };
    const Case cases[] = {
        {"not open", 64, false, -1, 10, 0},
        {"not open, empty payload", 64, false, -1, 0, 0},
        {"report shorter than 61", 60, true, -1, 10, 0},
        {"report shorter than 61, empty payload", 60, true, -1, 0, 0},
        {"first report refused", 64, true, 0, 100, 1},
        {"second of three refused: no third", 64, true, 1, 150, 2},
        {"last refused", 64, true, 2, 150, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport devices;
        FakeHidTransport::Device& device = devices.addDevice("/dev/hidraw3", c.reportLength);
        HidDeviceLibrary own;
        own.addTransport(devices);
        HidLink probe(own);
        probe.setAdaptorPath("/dev/hidraw3");
        if (c.open)
            probe.openAdaptor();
        device.writesBeforeFailure = c.writesBeforeFailure;
        EXPECT_FALSE(probe.sendPayload(sequence(c.payload)));
        EXPECT_EQ(device.interruptReports.size(), c.attempts);
    }
}

// Each row queues reports (their count bytes and payload lengths), receives with a capacity
// into a destination of some size inside a guarded buffer, and checks what arrives.
TEST_F(HidLinkTest, ReceivedReportsAreJoinedWithinCapacityAndDestination) {
    struct Report {
        std::size_t payload;
        // A count byte other than the payload length tests how the link reads byte 1; 200 is more
        // than any report carries.
        int countByte; // -1: the payload's length
    };
    struct Case {
        const char* name;
        std::vector<Report> queued;
        std::size_t capacity;
        std::size_t destSize;
        bool ok;
        std::size_t count;
        std::size_t readsLeftQueued;
    };
    const Case cases[] = {
        {"nothing waiting", {}, 118, 118, true, 0, 0},
        {"one report", {{10, -1}}, 118, 118, true, 10, 0},
        {"two reports joined", {{59, -1}, {1, -1}}, 118, 118, true, 60, 0},
        {"capacity takes whole reports only", {{5, -1}, {6, -1}, {7, -1}}, 117, 200, true, 5, 2},
        {"capacity 59 takes one", {{5, -1}, {6, -1}}, 59, 59, true, 5, 1},
        {"capacity below 59 fails untouched", {{5, -1}}, 58, 59, false, 0, 1},
        {"count byte above 59 gives 59", {{62, 200}}, 118, 118, true, 59, 0},
        {"reply longer than dest is cut", {{59, -1}, {59, -1}}, 118, 70, true, 70, 0},
        {"dest of nothing", {{20, -1}}, 59, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport devices;
        FakeHidTransport::Device& device = devices.addDevice("/dev/hidraw3", 64);
        HidDeviceLibrary own;
        own.addTransport(devices);
        HidLink probe(own);
        probe.setAdaptorPath("/dev/hidraw3");
        probe.openAdaptor();

        Bytes expected;
        std::uint8_t next = 1;
        for (const Report& r : c.queued) {
            const Bytes payload = sequence(r.payload, next);
            // The next payload continues the numbering so joined reports read as one run; the
            // 8-bit value wraps past 255.
            next = static_cast<std::uint8_t>(next + r.payload);
            device.queueData(payload, r.countByte);
            expected.insert(expected.end(), payload.begin(),
                            payload.begin() + static_cast<long>(std::min<std::size_t>(r.payload, 59)));
        }
        const int readsBefore = device.reads;
        // 16 guard bytes past the destination must keep 0xEE, showing nothing is written beyond
        // the span passed in.
        Bytes guarded(c.destSize + 16, 0xEE);
        const HidLink::Received received =
            probe.receivePayload(std::span(guarded).first(c.destSize), c.capacity);

        EXPECT_EQ(received.ok, c.ok);
        EXPECT_EQ(received.count, c.count);
        EXPECT_EQ(device.input.size(), c.readsLeftQueued);
        if (!c.ok) {
            EXPECT_EQ(device.reads, readsBefore);
        }
        EXPECT_EQ(Bytes(guarded.begin(), guarded.begin() + static_cast<long>(c.count)),
                  Bytes(expected.begin(), expected.begin() + static_cast<long>(c.count)));
        EXPECT_TRUE(std::all_of(guarded.begin() + static_cast<long>(c.count), guarded.end(),
                                [](std::uint8_t b) { return b == 0xEE; }));
    }
}

TEST_F(HidLinkTest, ReceivesFailWhenTheAdaptorCannotGiveThem) {
    struct Case {
        const char* name;
        std::size_t reportLength;
        bool open;
        bool failRead;
    };
    const Case cases[] = {
        {"not open", 64, false, false},
        {"report shorter than 61", 60, true, false},
        {"read error", 64, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHidTransport devices;
        FakeHidTransport::Device& device = devices.addDevice("/dev/hidraw3", c.reportLength);
        // A report is waiting in every case, so a failure comes from the case's condition and not
        // from an empty queue.
        device.queueData(Bytes{1, 2, 3});
        HidDeviceLibrary own;
        own.addTransport(devices);
        HidLink probe(own);
        probe.setAdaptorPath("/dev/hidraw3");
        if (c.open)
            probe.openAdaptor();
        device.failRead = c.failRead;
        Bytes dest(118, 0xEE);
        const HidLink::Received received = probe.receivePayload(dest, dest.size());
        EXPECT_FALSE(received.ok);
        EXPECT_EQ(received.count, 0u);
        // A failed receive leaves the destination untouched.
        EXPECT_EQ(dest, Bytes(118, 0xEE));
    }
}

TEST_F(HidLinkTest, DrainingThrowsAwayEverythingThatHasArrived) {
    FakeHidTransport::Device& device = openAdaptor();
    // 40 reports, more than a single read of the sizes used elsewhere; all of them must go.
    for (int i = 0; i < 40; ++i)
        device.queueData(sequence(59));
    link.drainInput();
    EXPECT_TRUE(device.input.empty());

    // With no device open, draining does nothing and the newly queued report stays.
    link.closeDevice();
    device.queueData(sequence(3));
    link.drainInput();
    EXPECT_EQ(device.input.size(), 1u);
}

TEST_F(HidLinkTest, TheOpenAdaptorsRemovalIsRecognisedIgnoringCase) {
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"/dev/hidraw3", true},
        {"/DEV/HIDRAW3", true},
        {"/dev/hidraw4", false},
        {"/dev/hidraw", false},
        {"", false},
    };
    openAdaptor(64, "/dev/hidraw3");
    for (const Case& c : cases)
        EXPECT_EQ(link.isOpenAdaptorRemoved(c.name), c.removed) << c.name;

    link.closeDevice();
    // Once closed there is no device, so no name counts as the open adaptor's removal.
    EXPECT_FALSE(link.hidDevice());
    EXPECT_FALSE(link.isOpenAdaptorRemoved("/dev/hidraw3"));
}

TEST_F(HidLinkTest, ClosingAtExitClosesAndEndsTheRegistration) {
    RecordingNotifications notifications;
    ASSERT_TRUE(link.registerAdaptorNotification(notifications));
    // The link registers for the "hidraw" interface class.
    EXPECT_EQ(notifications.registered, "hidraw");
    EXPECT_TRUE(link.notificationRegistered());
    FakeHidTransport::Device& device = openAdaptor();

    link.closeAdaptor();
    EXPECT_EQ(device.openConnections(), 0);
    EXPECT_FALSE(link.hidDevice());
    EXPECT_EQ(notifications.unregistrations, 1);
    EXPECT_FALSE(link.notificationRegistered());

    // Nothing open and nothing registered: nothing to do.
    link.closeAdaptor();
    // The second close opens nothing and unregisters nothing: the counters stay as they were after
    // the first.
    EXPECT_EQ(device.opens, 1);
    EXPECT_EQ(notifications.unregistrations, 1);
}

TEST_F(HidLinkTest, ARefusedRegistrationLeavesNothingToWithdraw) {
    RecordingNotifications notifications;
    notifications.accept = false;
    EXPECT_FALSE(link.registerAdaptorNotification(notifications));
    EXPECT_FALSE(link.notificationRegistered());
    // A refused registration leaves nothing registered, so closing does not unregister.
    link.closeAdaptor();
    EXPECT_EQ(notifications.unregistrations, 0);
}

// A second adaptor arriving while one is open: the link opens the newly chosen one and lets the
// old one go.
TEST_F(HidLinkTest, OpeningAnotherAdaptorClosesTheOneBefore) {
    FakeHidTransport::Device& old = openAdaptor(64, "/dev/hidraw3");
    FakeHidTransport::Device& fresh = transport.addDevice("/dev/hidraw8");
    // listAdaptorPath now gives hidraw8, the last listed.
    link.setAdaptorPath(link.listAdaptorPath());
    EXPECT_TRUE(link.openAdaptor());
    EXPECT_EQ(old.openConnections(), 0);
    EXPECT_EQ(fresh.openConnections(), 1);
    // The removal check matching hidraw8 shows it is now the open adaptor.
    EXPECT_TRUE(link.isOpenAdaptorRemoved("/dev/hidraw8"));
}

} // namespace
} // namespace tunerhub

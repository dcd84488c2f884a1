/*
 * Drives the transfer engine over a fake HID transport whose adaptor refuses to open, and checks
 * what the user is told. An arrival notice goes to the change handler, each reconnect tick tries
 * the node again, and the HidOpenError's error number picks the message: EACCES names the node and
 * quotes the access-fix command, EBUSY and ENOENT get their own text without it, and an error with
 * no reason says nothing. A message appears once per plug-in, as a box and on standard error,
 * while the open attempts go on every tick.
 */
#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/engine/DeviceChangeHandler.h"
#include "core/engine/TransferEngine.h"
#include "support/FakeHidTransport.h"
#include "support/MessageText.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

const std::string kNode = "/dev/hidraw3";
const std::string kCommand = "/home/me/tunerhub/run.sh --install";

// Counts matches that may overlap, since each search restarts one past the previous match's start:
// "aa" occurs twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The program's transfer side over a transport whose adaptor the system refuses to open.
class AdaptorAccessTest : public ::testing::Test {
protected:
    // The library learns the transport before any open; the command given here is what the
    // denied-access message must quote.
    AdaptorAccessTest() {
        library.addTransport(transport);
        link.setAccessFix({"", kCommand});
    }

    // Every open of the node fails with the given error, then an arrival is handled as if the
    // system had announced it; the device is returned so a test can count open attempts or let
    // opening succeed later.
    FakeHidTransport::Device& plugRefused(const HidOpenError& error) {
        FakeHidTransport::Device& device = transport.addDevice(kNode);
        device.failOpen = true;
        device.openError = error;
        changes.handle({DeviceEventKind::AdaptorArrival, ""});
        return device;
    }

    // The node leaves the transport before the removal is handled, the order of a real unplug.
    void unplug() {
        transport.unplug(kNode);
        changes.handle({DeviceEventKind::AdaptorRemoval, kNode});
    }

    // Reconnect ticks; returns what went to standard error meanwhile.
    std::string reconnectTicks(int n) {
        // Capture covers only these ticks, so the returned text is what they alone wrote.
        testing::internal::CaptureStderr();
        for (int i = 0; i < n; ++i)
            engine.onTimer(TimerId::Reconnect);
        return testing::internal::GetCapturedStderr();
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> shown;
        for (const std::string& event : host.events())
            if (event.starts_with("messageBox("))
                shown.push_back(event);
        return shown;
    }

    // Declaration order is construction order: transport, library, state and host exist before
    // link, engine and handler are built with references to them.
    FakeHidTransport transport;
    HidDeviceLibrary library;
    AppState state;
    RecordingHost host;
    HidLink link{library};
    TransferEngine engine{state, link, host};
    DeviceChangeHandler changes{link, state, host};
};

TEST_F(AdaptorAccessTest, DeniedAccessIsExplainedOncePerPlugInAndTheAdaptorConnectsOnceItOpens) {
    FakeHidTransport::Device& device =
        plugRefused({EACCES, "Failed to open a device with path '/dev/hidraw3': Permission denied"});
    const std::string errors = reconnectTicks(10);

    // Every tick tried again; the user heard of it once, in a box and on standard error alike.
    EXPECT_EQ(device.openAttempts, 10);
    ASSERT_EQ(messages().size(), 1u);
    const std::string shown = messages().front();
    EXPECT_NE(shown.find("plugged in at /dev/hidraw3, but it is not accessible to this user"),
              std::string::npos);
    EXPECT_NE(shown.find(kCommand), std::string::npos);
    EXPECT_NE(shown.find("|Tuner Hub V8.0)"), std::string::npos);
    EXPECT_EQ(occurrences(errors, "not accessible to this user"), 1);
    EXPECT_NE(errors.find(kCommand), std::string::npos);
    EXPECT_EQ(state.connection.linkType, LinkType::None);
    EXPECT_EQ(host.count("startTimer(106,100)"), 0);

    // Unplugged and plugged in again, still without the rule: said again, once.
    unplug();
    reconnectTicks(2);
    // EACCES with an empty text still gives the denied-access message, so the error number alone
    // chooses it.
    FakeHidTransport::Device& again = plugRefused({EACCES, ""});
    EXPECT_EQ(occurrences(reconnectTicks(5), "not accessible to this user"), 1);
    EXPECT_EQ(again.openAttempts, 5);
    EXPECT_EQ(messages().size(), 2u);

    // The rule took effect: the next tick connects, without a restart and without a word.
    again.failOpen = false;
    EXPECT_EQ(reconnectTicks(1), "");
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(again.controlReports.size(), 1u);
    EXPECT_EQ(state.connection.linkType, LinkType::HidAdaptor);
    EXPECT_EQ(host.count("startTimer(106,100)"), 1);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(AdaptorAccessTest, ABusyOrVanishedNodeIsNotTakenForAPermissionProblem) {
    struct Case {
        HidOpenError error;
        std::string says;
    };
    const Case cases[] = {
        {{EBUSY, "Failed to open a device with path '/dev/hidraw3': Device or resource busy"},
         "The USB adaptor at /dev/hidraw3 is busy: another program is using it."},
        {{ENOENT, ""}, "The USB adaptor at /dev/hidraw3 went away while it was being opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Events are cleared per case so messages() sees only this case's box; the unplug and tick
        // at the end leave no node behind for the next case.
        host.clearEvents();
        plugRefused(c.error);
        const std::string errors = reconnectTicks(4);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_NE(messages().front().find(c.says), std::string::npos);
        EXPECT_EQ(messages().front().find("not accessible"), std::string::npos);
        EXPECT_EQ(messages().front().find(kCommand), std::string::npos);
        EXPECT_EQ(occurrences(errors, c.says), 1);
        unplug();
        reconnectTicks(1);
    }
}

// A default-constructed HidOpenError carries no reason, so the attempts go on each tick with
// nothing shown or printed.
TEST_F(AdaptorAccessTest, AnOpenRefusedWithoutAReasonStaysQuietAsBefore) {
    FakeHidTransport::Device& device = plugRefused({});
    EXPECT_EQ(reconnectTicks(3), "");
    EXPECT_EQ(device.openAttempts, 3);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace tunerhub

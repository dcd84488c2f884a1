/*
 * Checks how DeviceChangeHandler reacts to each kind of DeviceEvent, both in the calls it makes on
 * the host and in the state the window could read at each call. ObservingHost wraps RecordingHost
 * and, for every timer call and every told event, appends the event with a snapshot of connection
 * state, pages and link; Expected builds the same trace by changing a View and then naming the
 * call that should see it. A state change made before or after the wrong call therefore fails the
 * comparison. Rig puts adaptors on a fake transport and wires library, state, host, link, handler
 * and engine, and connect() opens /dev/hidraw3 under a chosen starting state.
 */
#include "core/engine/DeviceChangeHandler.h"
#include "core/engine/TransferEngine.h"
#include "support/FakeHidTransport.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

// What the window could read at the moment of a call: the order of the state changes matters
// as much as the order of the calls, since the window redraws from the state.
struct View {
    int link = 0;
    int adaptor = 0;
    int esc = 0;
    int kind = 0;
    int lcd = 0;
    int lcdUpdate = 0;
    int read = 0;
    int busy = 0;
    int step = 0;
    std::uint32_t maximum = 0;
    std::uint32_t page = 0;
    std::uint32_t previous = 0;
    std::string escLabel;
    std::string usbLabel;
    std::string path;
    bool open = false;

    // Flattens every field into one line so two views compare as strings and a mismatch prints all
    // of them.
    std::string str() const {
        std::ostringstream out;
        out << "link" << link << " usb" << adaptor << " esc" << esc << " kind" << kind << " lcd" << lcd << "/"
            << lcdUpdate << " read" << read << " busy" << busy << " step" << step << " max" << maximum
            << " page" << page << "/" << previous << " " << escLabel << "/" << usbLabel << " path=" << path
            << (open ? " open" : " closed");
        return out.str();
    }
};

// The brace list follows View's field order; the path and the open flag come from the link,
// everything else from the application state.
View observe(const AppState& state, const HidLink& link) {
    const ConnectionState& c = state.connection;
    return {static_cast<int>(c.linkType),
            c.adaptorState,
            c.escState,
            static_cast<int>(c.deviceKind),
            c.lcdBoxMode,
            c.lcdUpdateStarted,
            c.settingsRead,
            c.transferBusy,
            c.transferStep,
            c.progressMaximum,
            state.pages.currentPage,
            state.pages.previousPage,
            c.escLabelText,
            c.usbLabelText,
            link.adaptorPath(),
            link.isOpen()};
}

// Records every call the handling makes, and every fact it tells, together with the state at that
// moment.
class ObservingHost : public RecordingHost {
public:
    std::function<View()> observer;
    std::vector<std::string> trace;

    // The comma operator records the call first, then note(1) pairs that newest event with the
    // state seen now.
    void startTimer(TimerId id, int periodMs) override { RecordingHost::startTimer(id, periodMs), note(1); }
    void stopTimer(TimerId id) override { RecordingHost::stopTimer(id), note(1); }
    // One change may record several events, so the growth of the event list decides how many are
    // noted.
    void changed(Changes what) override {
        const std::size_t before = events().size();
        RecordingHost::changed(what);
        note(events().size() - before);
    }

private:
    // The last `count` events, each with the state they saw.
    void note(std::size_t count) {
        // rfind with position 0 is a prefix test: events starting with "progress" stay out of the
        // trace, though host.count still finds them.
        for (std::size_t i = events().size() - count; i < events().size(); ++i)
            if (events()[i].rfind("progress", 0) != 0)
                trace.push_back(events()[i] + " @ " + observer().str());
    }
};

// Builds the expected trace: change the view, then name the call that sees it.
class Expected {
public:
    explicit Expected(View start) : view(start) {}
    // Pairs the name with the view as it stands, so every change to view must come before the call
    // meant to see it.
    void call(const std::string& name) { trace.push_back(name + " @ " + view.str()); }

    View view;
    std::vector<std::string> trace;
};

struct Start {
    const char* name;
    std::function<void(AppState&)> setup;
};

// A current controller connected through the adaptor at /dev/hidraw3, the General page showing.
void connected(AppState& state) {
    // A settled connection: link open through the adaptor, controller read, nothing transferring,
    // step 3.
    ConnectionState& c = state.connection;
    c.linkType = LinkType::HidAdaptor;
    c.adaptorState = true;
    c.escState = true;
    c.deviceKind = DeviceKind::Current;
    c.settingsRead = true;
    c.transferBusy = false;
    c.transferStep = 3;
    c.progressMaximum = kProgressMaximumIdle;
    state.pages.currentPage = Page::General;
    state.pages.previousPage = Page::Firmware;
}

// A fresh program with one adaptor at /dev/hidraw3 on the bus (any others as asked).
struct Rig {
    // Devices are put on the transport before the library gets it. The observer captures this, so
    // a Rig must stay where it was built; a copy would observe the original's state.
    explicit Rig(const std::vector<std::string>& attached = {"/dev/hidraw3"}) {
        for (const std::string& path : attached)
            transport.addDevice(path);
        library.addTransport(transport);
        host.observer = [this] { return observe(state, link); };
        host.watch(state);
    }

    // Opens the adaptor as the reconnect timer would, then applies a starting state.
    void connect(const Start& start) {
        // Path set and adaptor opened as the reconnect timer would, then each case overrides only
        // its own fields of the connected state; progressShown makes the progress window's closing
        // countable, and clearing both records keeps the setup's own calls out of the checks.
        link.setAdaptorPath("/dev/hidraw3");
        link.openAdaptor();
        connected(state);
        start.setup(state);
        state.view.progressShown = true; // a transfer's window may be up
        host.clearEvents();
        host.trace.clear();
    }

    View now() const { return observe(state, link); }
    FakeHidTransport::Device& adaptor() { return transport.device("/dev/hidraw3"); }

    FakeHidTransport transport;
    HidDeviceLibrary library;
    AppState state;
    ObservingHost host;
    HidLink link{library};
    DeviceChangeHandler handler{link, state, host};
    TransferEngine engine{state, link, host};
};

// The first told(Connection) sees the adaptor closed, flags cleared, labels back to "ESC" and
// "USB" and pages at 255/240, while path and link type still show the old link; both are cleared
// before stopTimer(106). busy drops before the second told(Connection) and told(Operation), and
// the reconnect timer starts last.
std::vector<std::string> removalTrace(Expected& e) {
    e.view.open = false;
    e.view.lcd = 0;
    e.view.read = 0;
    e.view.esc = 0;
    e.view.adaptor = 0;
    e.view.escLabel = "ESC";
    e.view.usbLabel = "USB";
    e.view.page = 255;
    e.view.previous = 240;
    e.call("told(Connection)");
    e.view.path = "";
    e.view.link = 0;
    e.call("stopTimer(106)");
    e.view.busy = 0;
    e.call("told(Connection)");
    e.call("told(Operation)");
    e.call("startTimer(107,200)");
    return e.trace;
}

TEST(DeviceChangeHandler, RemovalOfTheOpenAdaptorResetsTheConnectionInOrder) {
    struct Case {
        Start start;
        std::string removed;
        bool acts;
    };
    // The path is matched ignoring case; another node or an empty name leaves everything as it
    // was.
    const Case cases[] = {
        {{"connected", [](AppState&) {}}, "/dev/hidraw3", true},
        {{"name differs only in case", [](AppState&) {}}, "/DEV/HIDRAW3", true},
        {{"a transfer running", [](AppState& s) { s.connection.transferBusy = true; }}, "/dev/hidraw3", true},
        {{"LCD box mode, no update started",
          [](AppState& s) {
              s.connection.lcdBoxMode = true;
              s.connection.escState = false;
              s.connection.escLabelText = "LCD";
          }},
         "/dev/hidraw3",
         true},
        {{"an LCD update once started, mode off", [](AppState& s) { s.connection.lcdUpdateStarted = true; }},
         "/dev/hidraw3",
         true},
        // The dead handle must not stay open, or the adaptor is never found again.
        {{"LCD box update running",
          [](AppState& s) {
              s.connection.lcdBoxMode = true;
              s.connection.lcdUpdateStarted = true;
              s.connection.escLabelText = "LCD";
          }},
         "/dev/hidraw3",
         true},
        {{"another HID device went", [](AppState&) {}}, "/dev/hidraw4", false},
        {{"no name", [](AppState&) {}}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.name);
        Rig rig;
        rig.connect(c.start);
        const View before = rig.now();

        rig.handler.handle({DeviceEventKind::AdaptorRemoval, c.removed});

        // No trace, an unchanged view and the adaptor still holding its one connection.
        if (!c.acts) {
            EXPECT_TRUE(rig.host.trace.empty());
            EXPECT_EQ(rig.now().str(), before.str());
            EXPECT_EQ(rig.adaptor().openConnections(), 1);
            continue;
        }
        Expected expected(before);
        EXPECT_EQ(rig.host.trace, removalTrace(expected));
        EXPECT_EQ(rig.now().str(), expected.view.str());
        EXPECT_EQ(rig.adaptor().openConnections(), 0);
        // The handle is gone as well as closed, so the next open starts afresh.
        EXPECT_FALSE(rig.link.hidDevice());
        // The reconnect timer looks for the adaptor again, as no arrival may be told of.
        EXPECT_EQ(rig.host.count("startTimer(107,200)"), 1);
        EXPECT_EQ(rig.host.count("progressClose"), 1);
    }
}

// With nothing open, neither an empty nor a matching path has any effect.
TEST(DeviceChangeHandler, RemovalWithNoAdaptorOpenChangesNothing) {
    Rig rig;
    const View before = rig.now();
    rig.handler.handle({DeviceEventKind::AdaptorRemoval, ""});
    rig.handler.handle({DeviceEventKind::AdaptorRemoval, "/dev/hidraw3"});
    EXPECT_TRUE(rig.host.trace.empty());
    EXPECT_EQ(rig.now().str(), before.str());
}

TEST(DeviceChangeHandler, ArrivalChoosesTheLastListedAdaptorAndRestartsTheReconnectTimer) {
    struct Case {
        const char* name;
        std::vector<std::string> attached;
        std::string storedPath;
        std::string newPath;
    };
    // The chosen path is the last adaptor listed, even over a known one; with none listed the path
    // becomes empty, stale or not.
    const Case cases[] = {
        {"first adaptor", {"/dev/hidraw3"}, "", "/dev/hidraw3"},
        {"two: the last one", {"/dev/hidraw3", "/dev/hidraw6"}, "", "/dev/hidraw6"},
        {"a second adaptor while one is known",
         {"/dev/hidraw3", "/dev/hidraw6"},
         "/dev/hidraw3",
         "/dev/hidraw6"},
        {"some other HID device: none listed", {}, "", ""},
        {"none listed clears a stale path", {}, "/dev/hidraw9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.attached);
        // transferBusy starts false so that the change to busy shows in the trace.
        rig.state.connection.transferBusy = false;
        rig.link.setAdaptorPath(c.storedPath);
        Expected expected(rig.now());

        rig.handler.handle({DeviceEventKind::AdaptorArrival, ""});

        // The path changes before the first call sees the view; when no adaptor is listed nothing
        // is called at all, even when a stale path is cleared.
        expected.view.path = c.newPath;
        if (!c.newPath.empty()) {
            expected.call("startTimer(107,200)");
            expected.call("stopTimer(102)");
            expected.view.maximum = 440;
            expected.view.busy = 1;
            expected.call("told(Connection)");
            expected.call("told(Operation)");
        }
        EXPECT_EQ(rig.host.trace, expected.trace);
        EXPECT_EQ(rig.now().str(), expected.view.str());
    }
}

// The reconnect tick that follows an arrival opens the newly chosen adaptor and starts again
// from the adaptor's version.
TEST(DeviceChangeHandler, AnAdaptorArrivingWhileOneIsOpenIsTakenOverOnTheNextTick) {
    // On the tick the old node is closed and the new one opened, one control report is sent and
    // the step goes back to 1; the events show the arrival's calls, then the tick stopping timers
    // 107 and 102 and starting 106.
    Rig rig;
    rig.connect({"connected", [](AppState&) {}});
    FakeHidTransport::Device& second = rig.transport.addDevice("/dev/hidraw6");
    rig.handler.handle({DeviceEventKind::AdaptorArrival, ""});
    rig.engine.onTimer(TimerId::Reconnect);
    EXPECT_EQ(rig.adaptor().openConnections(), 0);
    EXPECT_EQ(second.openConnections(), 1);
    EXPECT_EQ(second.controlReports.size(), 1u);
    EXPECT_EQ(rig.state.connection.transferStep, 1);
    EXPECT_EQ(rig.host.events(),
              (std::vector<std::string>{"startTimer(107,200)", "stopTimer(102)", "told(Connection)",
                                        "told(Operation)", "stopTimer(107)", "stopTimer(102)",
                                        "startTimer(106,100)"}));
}

TEST(DeviceChangeHandler, ASerialPortArrivingBlocksTransfersButLeavesTheAdaptorOpen) {
    const Start starts[] = {
        {"connected", [](AppState&) {}},
        {"LCD box mode", [](AppState& s) { s.connection.lcdBoxMode = true; }},
        {"during a read",
         [](AppState& s) {
             s.connection.transferBusy = true;
             s.connection.progressMaximum = 440;
         }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Rig rig;
        rig.connect(start);
        Expected expected(rig.now());

        rig.handler.handle({DeviceEventKind::SerialPortArrival, ""});

        // A serial port sets link type 1, busy and maximum 409 before timer 102 starts, whatever
        // was running, including a read with maximum 440; the adaptor keeps its one open
        // connection.
        expected.view.maximum = 409;
        expected.view.link = 1;
        expected.view.busy = 1;
        expected.call("startTimer(102,50)");
        expected.call("told(Connection)");
        expected.call("told(Operation)");
        EXPECT_EQ(rig.host.trace, expected.trace);
        EXPECT_EQ(rig.now().str(), expected.view.str());
        EXPECT_EQ(rig.adaptor().openConnections(), 1);
    }
}

TEST(DeviceChangeHandler, ASerialPortLeavingStartsTheConnectionAfresh) {
    const Start starts[] = {
        {"port arrived over a connected controller",
         [](AppState& s) {
             s.connection.linkType = LinkType::SerialPort;
             s.connection.transferBusy = true;
         }},
        {"V1 controller showing",
         [](AppState& s) {
             s.connection.linkType = LinkType::SerialPort;
             s.connection.deviceKind = DeviceKind::V1;
             s.pages.currentPage = Page::NoneChosen;
             s.pages.previousPage = Page::NoPrevious;
         }},
        {"nothing connected yet", [](AppState& s) { s.connection = ConnectionState{}; }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Rig rig;
        rig.connect(start);
        Expected expected(rig.now());

        rig.handler.handle({DeviceEventKind::SerialPortRemoval, ""});

        View& v = expected.view;
        // Link type drops to 0 before the reconnect timer starts; every other field is reset
        // before the first of two told(Connection) calls, which both see the same view. The same
        // trace follows from all three starts, even an all-default ConnectionState.
        v.link = 0;
        expected.call("startTimer(107,200)");
        v.maximum = 440;
        v.kind = 0;
        v.step = 0;
        v.busy = 0;
        v.read = 0;
        v.esc = 0;
        v.adaptor = 0;
        v.page = 255;
        v.previous = 240;
        expected.call("told(Connection)");
        expected.call("told(Connection)");
        expected.call("told(Operation)");
        EXPECT_EQ(rig.host.trace, expected.trace);
        EXPECT_EQ(rig.now().str(), expected.view.str());
        // The adaptor is not closed here: the reconnect tick opens it anew.
        EXPECT_EQ(rig.adaptor().openConnections(), 1);
    }
}

TEST(DeviceChangeHandler, IgnoredEventsChangeNothing) {
    Rig rig;
    rig.connect({"connected", [](AppState&) {}});
    const View before = rig.now();
    // Both a default DeviceEvent and an Ignored kind carrying the adaptor's own path do nothing.
    rig.handler.handle({});
    rig.handler.handle({DeviceEventKind::Ignored, "/dev/hidraw3"});
    EXPECT_TRUE(rig.host.trace.empty());
    EXPECT_EQ(rig.now().str(), before.str());
}

} // namespace
} // namespace tunerhub

/*
 * Feeds hand-built udev events straight into UdevNotifier::dispatch and counts the DeviceNotifier
 * signals with spies, so no real device or netlink traffic is needed. Serial port events reach
 * their signals without any registration, while hidraw adaptor events are delivered only between
 * registerInterfaceClass and unregisterInterfaceClass. The second test is skipped where the
 * netlink monitor is unavailable.
 */
#include "ui/notify/UdevNotifier.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tunerhub;

namespace {

// Each event gives subsystem, action, device node and system path, then a flag that is true for
// the two add events and false for the rest.
const UdevEvent kHidAdd{"hidraw", "add", "/dev/hidraw3",
                        "/devices/pci0000:00/usb1/1-3/1-3:1.0/hidraw/hidraw3", true};
const UdevEvent kHidRemove{"hidraw", "remove", "/dev/hidraw3",
                           "/devices/pci0000:00/usb1/1-3/1-3:1.0/hidraw/hidraw3", false};
const UdevEvent kPortAdd{"tty", "add", "/dev/ttyUSB0",
                         "/devices/pci0000:00/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0", true};
const UdevEvent kPortRemove{"tty", "remove", "/dev/ttyUSB0",
                            "/devices/pci0000:00/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0", false};
// A virtual console tty is also an add in the tty subsystem, yet the port-arrival count of 1 shows
// it raises no port signal.
const UdevEvent kConsole{"tty", "add", "/dev/tty5", "/devices/virtual/tty/tty5", false};

} // namespace

class UdevNotifierTest : public QObject {
    Q_OBJECT

private slots:
    // Ports are reported from the start; the adaptor's class only once it is registered.
    void portEventsNeedNoRegistrationAdaptorEventsDo() {
        UdevNotifier monitor;
        QSignalSpy arrived(&monitor, &DeviceNotifier::adaptorArrived);
        QSignalSpy removed(&monitor, &DeviceNotifier::adaptorRemoved);
        QSignalSpy portArrived(&monitor, &DeviceNotifier::serialPortArrived);
        QSignalSpy portRemoved(&monitor, &DeviceNotifier::serialPortRemoved);

        // One hidraw pair, one serial port pair and the console, dispatched before any class is
        // registered.
        for (const UdevEvent& event : {kHidAdd, kHidRemove, kPortAdd, kPortRemove, kConsole})
            monitor.dispatch(event);
        QCOMPARE(arrived.count() + removed.count(), 0);
        QCOMPARE(portArrived.count(), 1);
        QCOMPARE(portRemoved.count(), 1);

        // A class the notifier does not accept, here usb, is refused.
        QVERIFY(!monitor.registerInterfaceClass("usb"));
        // Without udev (no netlink in some containers) nothing would ever be delivered, and the
        // registration says so.
        QCOMPARE(monitor.registerInterfaceClass("hidraw"), monitor.available());
    }

    void adaptorEventsArriveWhileRegistered() {
        UdevNotifier monitor;
        if (!monitor.available())
            QSKIP("udev's netlink monitor is not available here, so no adaptor events can arrive");
        QSignalSpy arrived(&monitor, &DeviceNotifier::adaptorArrived);
        QSignalSpy removed(&monitor, &DeviceNotifier::adaptorRemoved);

        QVERIFY(monitor.registerInterfaceClass("hidraw"));
        for (const UdevEvent& event : {kHidAdd, kHidRemove, kConsole})
            monitor.dispatch(event);
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(removed.count(), 1);
        // The removal carries the device node as its first argument.
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("/dev/hidraw3"));

        monitor.unregisterInterfaceClass();
        // After unregistering, the same removal raises nothing, so the count stays at 1.
        monitor.dispatch(kHidRemove);
        QCOMPARE(removed.count(), 1);
    }
};

QTEST_MAIN(UdevNotifierTest)
#include "UdevNotifierTest.moc"

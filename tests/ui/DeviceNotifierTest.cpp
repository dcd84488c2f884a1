/*
 * Tests the device notifiers, first through their factory and then through a window rig on a
 * simulated bus. The first test checks that every listed kind builds a notifier parented to the
 * given owner, that "none" is listed once and last, and that an unknown kind gives null. The
 * second feeds one batch of events to each kind before, during and after registering an interface
 * class, and counts the signals. The third runs the window with no notifications and checks that
 * listing the devices again finds, loses and refinds the adaptor.
 */
#include "ui/notify/DeviceNotifier.h"
#include "core/sim/SimCurrentController.h"
#include "ui/notify/DeviceNotifierFactory.h"
#include "ui/support/WindowRig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tunerhub;
using tunerhub::test::kLampOffPicture;
using tunerhub::test::kLampOnPicture;
using tunerhub::test::WindowRig;

class DeviceNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindIsMadeAndNoneIsAlwaysThere() {
        const QStringList kinds = deviceNotifierKinds();
        QVERIFY(!kinds.isEmpty());
        QCOMPARE(kinds.back(), QStringLiteral("none"));
        QCOMPARE(kinds.count(QStringLiteral("none")), 1);
        for (const QString& kind : kinds) {
            QObject owner;
            DeviceNotifier* notifier = makeDeviceNotifier(kind, &owner);
            QVERIFY2(notifier != nullptr, qPrintable(kind));
            QCOMPARE(notifier->parent(), &owner);
        }
        // An unknown kind gives null, here with no owner.
        QCOMPARE(makeDeviceNotifier(QStringLiteral("carrier pigeon"), nullptr), nullptr);
        QObject owner;
        // The overload without a kind must still give a notifier.
        QVERIFY(makeDeviceNotifier(&owner) != nullptr);
    }

    // What reaches the window from each kind: port events always, adaptor events only while the
    // link's class is registered, which a source without notifications refuses.
    void adaptorEventsOnlyWhileRegistered() {
        for (const QString& kind : deviceNotifierKinds()) {
            // With no parent, the unique_ptr owns each notifier and frees it at the end of its
            // pass.
            std::unique_ptr<DeviceNotifier> notifier(makeDeviceNotifier(kind, nullptr));
            QSignalSpy arrived(notifier.get(), &DeviceNotifier::adaptorArrived);
            QSignalSpy removed(notifier.get(), &DeviceNotifier::adaptorRemoved);
            QSignalSpy portArrived(notifier.get(), &DeviceNotifier::serialPortArrived);
            QSignalSpy portRemoved(notifier.get(), &DeviceNotifier::serialPortRemoved);
            const std::vector<DeviceEvent> events{{DeviceEventKind::AdaptorArrival, {}},
                                                  {DeviceEventKind::AdaptorRemoval, "/dev/hidraw3"},
                                                  {DeviceEventKind::SerialPortArrival, {}},
                                                  {DeviceEventKind::SerialPortRemoval, {}},
                                                  {DeviceEventKind::Ignored, {}}};

            for (const DeviceEvent& event : events)
                notifier->deliver(event);
            // Before any registration, the two adaptor events raise nothing, each port event
            // raises one signal, and Ignored raises none.
            QCOMPARE(arrived.count() + removed.count(), 0);
            QCOMPARE(portArrived.count(), 1);
            QCOMPARE(portRemoved.count(), 1);

            // An unknown class is refused by every kind, and "hidraw" succeeds exactly when the
            // notifier reports itself available.
            QVERIFY(!notifier->registerInterfaceClass("no such class"));
            const bool registered = notifier->registerInterfaceClass("hidraw");
            QCOMPARE(registered, notifier->available());
            if (kind == QStringLiteral("none"))
                QVERIFY(!registered);
            for (const DeviceEvent& event : events)
                notifier->deliver(event);
            // The spies count across both passes, so each adaptor spy reaches at most 1 while each
            // port spy would now be at 2.
            QCOMPARE(arrived.count(), registered ? 1 : 0);
            QCOMPARE(removed.count(), registered ? 1 : 0);
            if (registered)
                QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("/dev/hidraw3"));

            notifier->unregisterInterfaceClass();
            // After unregistering, a further arrival adds nothing to the count.
            notifier->deliver(events.front());
            QCOMPARE(arrived.count(), registered ? 1 : 0);
        }
    }

    // With no notification at all, as on a system without udev: the window finds the adaptor by
    // listing the devices again, notices its loss through the link, and finds it again.
    void listingAgainFindsAndLosesTheAdaptorWithoutNotifications() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        const ConnectionState& connection = rig.state().connection;

        rig.bus().plug();
        QVERIFY(rig.waitForRead());
        QVERIFY(connection.adaptorState);
        QVERIFY(rig.runUntil([&] { return rig.escLampPicture() == kLampOnPicture; }));

        rig.bus().unplug();
        // Up to 5000 ms are allowed, since the loss can only show through the link.
        QVERIFY2(rig.runUntil([&] { return !connection.adaptorState; }, 5000),
                 "the adaptor's loss went unnoticed");
        QVERIFY(rig.runUntil([&] { return rig.usbLampPicture() == kLampOffPicture; }, 1000));
        QCOMPARE(connection.linkType, LinkType::None);

        rig.bus().plug();
        QVERIFY(rig.waitForRead());
        QVERIFY(connection.adaptorState);
        // Plugging in again opens the device a second time.
        QCOMPARE(rig.bus().openCount(), 2);
    }
};

QTEST_MAIN(DeviceNotifierTest)
#include "DeviceNotifierTest.moc"

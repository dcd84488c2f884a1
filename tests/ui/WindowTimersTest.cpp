// The clock the program itself runs on: Qt timers and real waits. Every other window test runs the
// window on the manual clock, so these are the only tests that wait on the real one, each for a
// condition and never for a fixed time.

#include "ui/window/WindowTimers.h"
#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/sim/DemoKind.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/window/MainWindow.h"

#include <QElapsedTimer>
#include <QtTest>

#include <map>

using namespace tunerhub;

class WindowTimersTest : public QObject {
    Q_OBJECT

private slots:
    void eachTimerTicksWithItsIdUntilStoppedAndARestartTakesTheNewPeriod() {
        WindowTimers timers;
        std::map<TimerId, int> ticks;
        timers.setTick([&ticks](TimerId id) { ++ticks[id]; });

        timers.startTimer(TimerId::Transfer, 5);
        timers.startTimer(TimerId::Reconnect, 1000);
        QVERIFY(QTest::qWaitFor([&] { return ticks[TimerId::Transfer] >= 3; }, 5000));
        QCOMPARE(ticks[TimerId::Reconnect], 0);
        QCOMPARE(ticks[TimerId::Port], 0);

        // Restarted with a long period, it waits that long before its next tick.
        timers.startTimer(TimerId::Transfer, 60000);
        const int afterRestart = ticks[TimerId::Transfer];
        timers.startTimer(TimerId::Port, 5);
        QVERIFY(QTest::qWaitFor([&] { return ticks[TimerId::Port] >= 3; }, 5000));
        QCOMPARE(ticks[TimerId::Transfer], afterRestart);

        timers.stopTimer(TimerId::Port);
        timers.stopTimer(TimerId::Reconnect);
        const int afterStop = ticks[TimerId::Port];
        timers.startTimer(TimerId::Transfer, 5);
        QVERIFY(QTest::qWaitFor([&] { return ticks[TimerId::Transfer] >= afterRestart + 3; }, 5000));
        QCOMPARE(ticks[TimerId::Port], afterStop);
        QCOMPARE(ticks[TimerId::Reconnect], 0);
    }

    void waitsHoldTheThreadForTheirTimeAndFireNothing_data() {
        QTest::addColumn<bool>("spin");
        QTest::newRow("sleep") << false;
        QTest::newRow("busy wait") << true;
    }

    void waitsHoldTheThreadForTheirTimeAndFireNothing() {
        QFETCH(bool, spin);
        WindowTimers timers;
        int ticks = 0;
        timers.setTick([&ticks](TimerId) { ++ticks; });
        timers.startTimer(TimerId::Transfer, 1);
        QElapsedTimer held;
        held.start();
        if (spin)
            timers.busyWaitMs(40);
        else
            timers.sleepMs(40);
        QVERIFY(held.elapsed() >= 40);
        QCOMPARE(ticks, 0);
        // The ticks that came due meanwhile are delivered once the thread is back in the loop.
        QVERIFY(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    }

    // The program's own set-up: no clock given, the window reads the demo controller on Qt timers.
    void aWindowWithoutAClockRunsTheEngineOnItsOwnTimers() {
        const SkinLibrary skins({QStringLiteral(TUNERHUB_SKIN_SOURCE)});
        HidDeviceLibrary library;
        MainWindow window(library, skins);
        window.show();
        window.plugInDemo(DemoKind::Current);
        const ConnectionState& connection = window.state().connection;
        QVERIFY(QTest::qWaitFor([&] { return connection.settingsRead && !connection.transferBusy; }, 20000));
        QCOMPARE(window.shownBackgroundFile(), QStringLiteral("V3Menu.bmp"));
    }
};

QTEST_MAIN(WindowTimersTest)
#include "WindowTimersTest.moc"

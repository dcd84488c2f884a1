#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using tunerhub::SingleInstance;

// Starts and stops real copies of the program, each test on a display name of its own so that
// a copy running on the developer's desktop is never disturbed.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QString m_display;

    QProcessEnvironment programEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        return environment;
    }

    void startProgram(QProcess& process) const {
        process.setProcessEnvironment(programEnvironment());
        process.setWorkingDirectory(QFileInfo(QStringLiteral(TUNERHUB_EXECUTABLE)).absolutePath());
        process.start(QStringLiteral(TUNERHUB_EXECUTABLE), {});
        QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));
    }

    QString serverNameForTestDisplay() const {
        const QByteArray saved = qgetenv("DISPLAY");
        const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", m_display.toUtf8());
        qunsetenv("WAYLAND_DISPLAY");
        const QString name = SingleInstance::serverName();
        qputenv("DISPLAY", saved);
        if (!savedWayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", savedWayland);
        return name;
    }

private slots:
    void init() {
        static int serial = 0;
        m_display = QStringLiteral(":th-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    }

    void secondStartRaisesTheRunningCopyAndExits() {
        SingleInstance running;
        QVERIFY(running.listen(serverNameForTestDisplay()));
        QSignalSpy raised(&running, &SingleInstance::raiseRequested);

        QProcess second;
        startProgram(second);
        QElapsedTimer clock;
        clock.start();
        // The answer needs this process's event loop, so wait by spinning it.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 5000);
        QVERIFY2(clock.elapsed() < 5000, "the second start did not exit promptly");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(raised.count(), 1);
    }

    void twoRealCopiesLeaveOneRunning() {
        QProcess first;
        startProgram(first);
        const QString name = serverNameForTestDisplay();
        // The first copy is up once it answers on its socket.
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::askRunningCopyToRaise(name, 200), 10000);

        QProcess second;
        startProgram(second);
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    void staleSocketOfACrashedCopyIsTakenOver() {
        // A copy that crashed leaves its socket file behind, with nobody listening on it.
        const QString name = serverNameForTestDisplay();
        QFile stale(QDir::tempPath() + QLatin1Char('/') + name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        QVERIFY(!SingleInstance::askRunningCopyToRaise(name, 200));
        SingleInstance fresh;
        QVERIFY(fresh.listen(name));

        QProcess second;
        startProgram(second);
        QSignalSpy raised(&fresh, &SingleInstance::raiseRequested);
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 5000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(raised.count(), 1);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <signal.h>

using tunerhub::SingleInstance;

namespace {

// The process id written into the lock file, or 0 when nobody holds it.
qint64 lockHolder(const QString& path) {
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

} // namespace

// Starts, stops and kills real copies of the program. Every test has a runtime folder of its own
// (XDG_RUNTIME_DIR) so that a copy running on the developer's desktop is never disturbed.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    QList<QProcess*> m_started;

    QProcessEnvironment programEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
        return environment;
    }

    QProcess* startProgram() {
        auto* process = new QProcess(this);
        m_started.append(process);
        process->setProcessEnvironment(programEnvironment());
        process->setWorkingDirectory(QFileInfo(QStringLiteral(TUNERHUB_EXECUTABLE)).absolutePath());
        process->start(QStringLiteral(TUNERHUB_EXECUTABLE), {});
        if (!process->waitForStarted(5000))
            qWarning("cannot start the program: %s", qPrintable(process->errorString()));
        return process;
    }

    // A copy is up once it holds the lock and answers on its socket.
    bool waitUntilLive(QProcess& copy) {
        bool live = false;
        const bool settled = QTest::qWaitFor(
            [&] {
                live = lockHolder(SingleInstance::lockFilePath()) == copy.processId() &&
                       SingleInstance::askRunningCopyToRaise(SingleInstance::serverName(), 200);
                return live || copy.state() != QProcess::Running;
            },
            15000);
        return settled && live;
    }

private slots:
    void init() {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
        // This process computes the same names as the copies it starts.
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
    }

    void cleanup() {
        for (QProcess* process : m_started) {
            ::kill(static_cast<pid_t>(process->processId()), SIGCONT);
            process->kill();
            process->waitForFinished(5000);
        }
        qDeleteAll(m_started);
        m_started.clear();
    }

    void namesLieInTheRuntimeFolder() {
        QCOMPARE(QFileInfo(SingleInstance::lockFilePath()).absolutePath(), m_runtime->path());
        QCOMPARE(QFileInfo(SingleInstance::serverName()).absolutePath(), m_runtime->path());
    }

    // What a caller sends decides whether the live copy comes to the front: only the request line,
    // even in pieces; anything else, or a line that never ends, is dropped without an answer, and
    // the copy goes on listening.
    void onlyTheRequestRaisesTheCopy_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("raises");
        QTest::newRow("request") << QList<QByteArray>{"raise\n"} << true;
        QTest::newRow("request in pieces") << QList<QByteArray>{"ra", "ise", "\n"} << true;
        QTest::newRow("another line") << QList<QByteArray>{"quit\n"} << false;
        QTest::newRow("request with more") << QList<QByteArray>{"raise now\n"} << false;
        QTest::newRow("no line end") << QList<QByteArray>{QByteArray(1500, 'x')} << false;
    }

    void onlyTheRequestRaisesTheCopy() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, raises);
        SingleInstance running;
        QVERIFY(running.listen(SingleInstance::serverName()));
        QSignalSpy raised(&running, &SingleInstance::raiseRequested);

        QLocalSocket caller;
        caller.connectToServer(SingleInstance::serverName());
        QVERIFY(caller.waitForConnected(2000));
        for (const QByteArray& piece : pieces) {
            caller.write(piece);
            QVERIFY(caller.waitForBytesWritten(2000));
            QTest::qWait(20); // each piece arrives on its own
        }
        // Answered, or let go: either way the copy is done with this caller.
        QVERIFY(QTest::qWaitFor([&] { return caller.state() == QLocalSocket::UnconnectedState; }, 5000));
        QCOMPARE(caller.readAll(), raises ? QByteArray("ok\n") : QByteArray());
        QCOMPARE(raised.count(), raises ? 1 : 0);
        // Still listening for the next start (asked without blocking: the answer needs this
        // process's event loop).
        QLocalSocket next;
        next.connectToServer(SingleInstance::serverName());
        QVERIFY(next.waitForConnected(2000));
        next.write("raise\n");
        QVERIFY(QTest::qWaitFor([&] { return next.bytesAvailable() >= 3; }, 5000));
        QCOMPARE(next.readAll(), QByteArray("ok\n"));
        QCOMPARE(raised.count(), raises ? 2 : 1);
    }

    void secondStartRaisesTheLiveCopyAndExits() {
        SingleInstance running;
        QVERIFY(running.claim(SingleInstance::lockFilePath()));
        QVERIFY(running.listen(SingleInstance::serverName()));
        QSignalSpy raised(&running, &SingleInstance::raiseRequested);

        QProcess& second = *startProgram();
        // The answer needs this process's event loop, so wait by spinning it.
        QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(raised.count(), 1);
        QCOMPARE(lockHolder(SingleInstance::lockFilePath()), QCoreApplication::applicationPid());
    }

    void aStoppedCopyIsNotTakenOver() {
        QProcess& first = *startProgram();
        QVERIFY(waitUntilLive(first));
        const auto firstPid = static_cast<pid_t>(first.processId());

        // Stopped, as a copy blocked in a long wait or held in a debugger would be, until the second
        // start has given up on it (within 3 s).
        QElapsedTimer stopped;
        stopped.start();
        QCOMPARE(::kill(firstPid, SIGSTOP), 0);
        QProcess& second = *startProgram();
        const bool secondEnded = second.waitForFinished(static_cast<int>(3000 - stopped.elapsed()));
        const qint64 holderWhileStopped = lockHolder(SingleInstance::lockFilePath());
        QCOMPARE(::kill(firstPid, SIGCONT), 0);

        QVERIFY2(secondEnded, "the second start did not end while the live copy was stopped");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(holderWhileStopped, first.processId());
        // The first copy carries on as the live one and still answers.
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(SingleInstance::askRunningCopyToRaise(SingleInstance::serverName(), 3000));
        QCOMPARE(lockHolder(SingleInstance::lockFilePath()), first.processId());
    }

    void aKilledCopyIsTakenOver() {
        QProcess& first = *startProgram();
        QVERIFY(waitUntilLive(first));
        // Killed outright: its lock file and socket file stay behind.
        first.kill();
        QVERIFY(first.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(SingleInstance::lockFilePath()));
        QVERIFY(!SingleInstance::askRunningCopyToRaise(SingleInstance::serverName(), 200));

        QProcess& second = *startProgram();
        QVERIFY2(waitUntilLive(second), "the next start did not take over the killed copy's lock");
        QCOMPARE(second.state(), QProcess::Running);

        // And it is the live copy now: a third start only raises it.
        QProcess& third = *startProgram();
        QVERIFY(third.waitForFinished(5000));
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(second.state(), QProcess::Running);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

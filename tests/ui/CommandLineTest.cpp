/*
 * Tests the program's command line in two ways. The built executable runs in a child process on an
 * offscreen display named for this test, and its exit status and output are checked.
 * CommandLine::parse is also called directly, and a WindowRig shows what a demo kind plugs in. A
 * QLocalServer on the single-instance name acts as a copy that is already running. This shows
 * whether an option tries to reach that copy, and whether a demo start can be found by a second
 * start. prepare() must be called before any child starts, so the child and
 * serverNameForTestDisplay() agree on the display.
 */
#include "ui/app/CommandLine.h"
#include "ProgramVersion.h"
#include "core/sim/SimV1Controller.h"
#include "ui/app/SingleInstance.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/DemoMode.h"

#include <QAction>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <chrono>

using namespace tunerhub;
using tunerhub::test::WindowRig;

// The program's options, from the built executable and from the parser, and what --demo plugs in.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // A display name of this test's own, so no copy on the developer's desktop is disturbed.
    const QString m_display = QStringLiteral(":tunerhub-options-%1").arg(QCoreApplication::applicationPid());

    // exitCode stays -1 when the program did not end within ten seconds and was killed; -2 means
    // it ended abnormally.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Only runs that open a window need the program's own folder, where its skins are found.
    enum class InProgramFolder { No, Yes };

    // The program runs offscreen on this test's display; from its own folder it finds its skins.
    void prepare(QProcess& process, InProgramFolder folder) const {
        // The child gets the test's whole environment, except for the offscreen platform and this
        // test's display name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // WAYLAND_DISPLAY is removed so the child's display is DISPLAY alone, the same one
        // serverNameForTestDisplay() sets.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(environment);
        if (folder == InProgramFolder::Yes)
            process.setWorkingDirectory(QFileInfo(QStringLiteral(TUNERHUB_EXECUTABLE)).absolutePath());
    }

    Run runProgram(const QStringList& arguments) const {
        QProcess process;
        prepare(process, InProgramFolder::No);
        process.start(QStringLiteral(TUNERHUB_EXECUTABLE), arguments);
        Run run;
        // A program that hangs is killed and waited for, so no child outlives the test; the empty
        // Run then fails the exit-code check.
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // A crash gets -2 rather than whatever exit code Qt reports for it, so it can never match
        // 0 or 1.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    // SingleInstance::serverName() is read with the environment set as prepare() sets it for the
    // child, so the name matches the child's. The test's own display variables are then put back.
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
    // Each row is an option and a piece of text its output must contain.
    void helpAndVersionPrintAndLeaveTheRunningCopyAlone_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        // The help text lists the demo option with its argument.
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("--demo <KIND>");
        QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("v1-11");
        // The long V1 kind is listed with text after it, so the list goes past the short names.
        QTest::newRow("--help lists every demo kind")
            << QStringLiteral("--help") << QStringLiteral("v1-10-15 (");
        QTest::newRow("--version") << QStringLiteral("--version")
                                   << QStringLiteral("Tuner Hub ") + QString::fromLatin1(kProgramVersion);
    }

    void helpAndVersionPrintAndLeaveTheRunningCopyAlone() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        // A "running copy" listens: a normal start would connect to it; these options must not.
        QLocalServer runningCopy;
        // removeServer clears a socket that an earlier run may have left, or listen() would fail.
        QLocalServer::removeServer(serverNameForTestDisplay());
        QVERIFY(runningCopy.listen(serverNameForTestDisplay()));

        // The program has ended by the time runProgram returns, so any connection it made is
        // already queued.
        const Run run = runProgram({option});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(printed), qPrintable(run.out));
        QVERIFY(run.err.isEmpty());
        // The program has ended: a connection it made would be waiting already.
        QVERIFY(!runningCopy.waitForNewConnection(0));
        QVERIFY(!runningCopy.hasPendingConnections());
    }

    void theStartUpMeasureReportsAndEndsButIsNotListed() {
        // Run from the program's folder, where its skins are.
        QProcess process;
        prepare(process, InProgramFolder::Yes);
        // Milliseconds on the steady clock, the same monotonic clock the program is expected to
        // report its first paint on.
        const auto monotonicMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        const qint64 before = monotonicMs();
        // No check of standard error here; only the single report line on standard output counts.
        process.start(QStringLiteral(TUNERHUB_EXECUTABLE), {QStringLiteral("--measure-start-up")});
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QRegularExpressionMatch report =
            QRegularExpression(QStringLiteral("^first-paint-ns (\\d+) resident-kb (\\d+)\n$")).match(out);
        QVERIFY2(report.hasMatch(), qPrintable(out));
        // The paint is on the clock this test reads (monotonic), between the start and now.
        const qint64 paintedMs = report.captured(1).toLongLong() / 1000000;
        QVERIFY(paintedMs >= before);
        QVERIFY(paintedMs <= monotonicMs());
        // A window with its background bitmap cannot be resident in less than a few megabytes.
        QVERIFY(report.captured(2).toLongLong() > 4096);

        // The measuring option works but the help text does not list it.
        QVERIFY(!runProgram({QStringLiteral("--help")}).out.contains(QStringLiteral("measure")));
    }

    // Each row is a bad command line and a word the error message must repeat back.
    void mistakesAreExplainedOnStandardErrorWithStatus1_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("explained");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--colour")} << QStringLiteral("colour");
        QTest::newRow("unknown demo kind")
            << QStringList{QStringLiteral("--demo"), QStringLiteral("v2")} << QStringLiteral("v2");
        QTest::newRow("demo without kind") << QStringList{QStringLiteral("--demo")} << QStringLiteral("demo");
        // Qt's --help-all would list Qt's own options, which the program does not take.
        QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")}
                                    << QStringLiteral("help-all");
        // A bare argument that is not an option is refused, not taken as a file to open.
        QTest::newRow("stray argument")
            << QStringList{QStringLiteral("race.DATA")} << QStringLiteral("race.DATA");
    }

    // Every mistake exits with 1, names the offending word, points to --help, and prints nothing
    // on standard output.
    void mistakesAreExplainedOnStandardErrorWithStatus1() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, explained);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(explained), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("--help")));
        QVERIFY(run.out.isEmpty());
    }

    // Each kind name the parser takes, with the DemoKind it stands for.
    void demoKindsNameTheirDevices_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<DemoKind>("device");
        QTest::newRow("current") << QStringLiteral("current") << DemoKind::Current;
        QTest::newRow("v1-10") << QStringLiteral("v1-10") << DemoKind::V1Subtype10;
        QTest::newRow("v1-10-15") << QStringLiteral("v1-10-15") << DemoKind::V1Subtype10Long;
        QTest::newRow("v1-11") << QStringLiteral("v1-11") << DemoKind::V1Subtype11;
        QTest::newRow("lcd") << QStringLiteral("lcd") << DemoKind::LcdBox;
        QTest::newRow("none") << QStringLiteral("none") << DemoKind::None;
    }

    // Parsed in the test's own process; the first list entry is the program name, as in argv.
    void demoKindsNameTheirDevices() {
        QFETCH(QString, kind);
        QFETCH(DemoKind, device);
        const CommandLine options =
            CommandLine::parse({QStringLiteral("tunerhub"), QStringLiteral("--demo"), kind});
        QCOMPARE(options.outcome, CommandLine::Outcome::Run);
        QVERIFY(options.demo.has_value());
        QCOMPARE(*options.demo, device);
        // Without --demo the option stays empty, rather than holding some default kind.
        QVERIFY(!CommandLine::parse({QStringLiteral("tunerhub")}).demo.has_value());
    }

    // The window is built by WindowRig in this process, so the demo can be driven through its menu
    // action.
    void demoV1With11StartsOnTheV1ScreenAndTheMenuItemBringsACurrentController() {
        WindowRig rig;
        MainWindow& window = rig.window();
        // A subtype-11 V1 demo comes up with the demo menu item checked and, once read, on the V1
        // screen.
        window.plugInDemo(DemoKind::V1Subtype11);
        QVERIFY(window.demoModeOn());
        QVERIFY(window.menu().demoMode->isChecked());
        QVERIFY(rig.waitForRead());
        QVERIFY(rig.runUntil([&] { return window.v1Screen()->isVisible(); }));
        QVERIFY(window.v1Screen()->becShown());
        QCOMPARE(rig.state().connection.deviceKind, DeviceKind::V1);

        // Triggering the checked action turns the demo off and hides the V1 screen.
        window.menu().demoMode->trigger(); // out
        QVERIFY(!window.demoModeOn());
        QVERIFY(!window.v1Screen()->isVisible());
        // Turning it on from the menu plugs in a current controller, whatever kind the command
        // line asked for.
        window.menu().demoMode->trigger(); // in again: a current controller
        QVERIFY(rig.waitForRead());
        QCOMPARE(rig.state().connection.deviceKind, DeviceKind::Current);
        QVERIFY(!window.v1Screen()->isVisible());
    }

    // --demo starts the full window program, not a one-shot that prints and exits.
    void demoStartsTheProgramWithTheAdaptorPluggedIn() {
        QProcess process;
        prepare(process, InProgramFolder::Yes);
        process.start(QStringLiteral(TUNERHUB_EXECUTABLE),
                      {QStringLiteral("--demo"), QStringLiteral("v1-10")});
        QVERIFY(process.waitForStarted(5000));
        // It runs as a window program: still up after a while, and a second start finds it.
        QVERIFY(!process.waitForFinished(1500));
        // The running copy is asked to raise itself every 500 ms for up to five seconds, since its
        // server may not be listening yet.
        QVERIFY(QTest::qWaitFor(
            [&] { return SingleInstance::askRunningCopyToRaise(serverNameForTestDisplay(), 500); }, 5000));
        // terminate() sends a polite stop, and the wait checks that the window program honours it.
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
    }
};

// QTEST_MAIN makes the application object this test's widgets need and runs the private slots in
// order.
QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"

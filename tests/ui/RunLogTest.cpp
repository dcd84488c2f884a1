// The run-log history in the window: the Data page's chart after runs on the simulator, the chart
// from the keyboard and the mouse, File > Run Log... without a controller, the export, and the
// command line printing the same history.

#include "core/files/RunLogCsv.h"
#include "core/files/RunLogHistory.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/DemoKind.h"
#include "core/sim/SimCurrentController.h"
#include "support/RunLogFixtures.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/Language.h"
#include "ui/kit/RunChart.h"
#include "ui/pages/RunLogPage.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PageActions.h"
#include "ui/support/WindowRig.h"
#include "ui/window/RunLogDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tunerhub;
using tunerhub::test::choose;
using tunerhub::test::click;
using tunerhub::test::connectController;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

RunLogPage& runLogPage(MainWindow& window) {
    return *static_cast<RunLogPage*>(window.settingsPage(Page::Data));
}

std::filesystem::path historyFile() {
    return runLogFile(qgetenv("XDG_DATA_HOME").constData(), qgetenv("HOME").constData());
}

// `count` runs, each hotter than the one before and on one more degree of boost.
std::vector<RunLogEntry> keptRuns(int count) {
    std::vector<RunLogEntry> runs;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        runs.push_back(runEntry(i, {80 - n / 2, 45 + n, 60 + 2 * n, 35 + n}, n));
    }
    return runs;
}

// The next test keeps its history in a folder of its own again, however this one ends.
struct DataHomeUnsetAtEnd {
    ~DataHomeUnsetAtEnd() { qunsetenv("XDG_DATA_HOME"); }
};

} // namespace

class RunLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_settingsHome.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TunerHubTests"));
    }

    // The racer drives three packs on three boost timings, reading the controller after each: the
    // Data page shows three points, the last names the boost change, and the command line prints
    // the same three runs.
    void threeRunsOnThreeBoostSettingsMakeThreePoints() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        RunChart& chart = *runLogPage(window).chart();
        QCOMPARE(chart.model().points().size(), std::size_t{1});

        for (const int boost : {10, 20}) {
            click(window, ButtonId::Boost);
            QVERIFY(choose(*window.settingsPage(Page::Boost), &EscSettings::boostTiming, boost));
            click(window, ButtonId::Apply);
            QVERIFY(rig.waitUntilIdle());
            QCOMPARE(controller.settings().boostTiming, std::uint32_t(boost));
            // Unplugged, driven, plugged in again: the reconnect reads the new run.
            rig.unplugAdaptor();
            rig.advance(500);
            controller.driveRun();
            const std::size_t before = chart.model().points().size();
            rig.plugAdaptor();
            QVERIFY(rig.runUntil([&] { return chart.model().points().size() == before + 1; }));
            QVERIFY(rig.waitUntilIdle());
            rig.activate();
        }

        click(window, ButtonId::Data);
        QVERIFY(chart.isVisible());
        const std::vector<QPointF> motor = chart.points(RunChart::Series::MotorTemperature);
        QCOMPARE(motor.size(), std::size_t{3});
        QVERIFY(motor[0].x() < motor[1].x() && motor[1].x() < motor[2].x());
        // More boost, hotter motor: each point higher on the chart than the one before.
        QVERIFY(motor[0].y() > motor[1].y() && motor[1].y() > motor[2].y());

        // Tab reaches the chart after the four boxes, then its export.
        runLogPage(window).valueBox(&EscSettings::maxMotorRpm)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&chart));
        QTest::keyClick(&chart, Qt::Key_End);
        QCOMPARE(chart.model().selected(), std::optional<std::size_t>(2));
        const QString details = chart.details();
        QVERIFY2(details.contains(QStringLiteral("BOOST TIMING: 10deg \u2192 20deg")), qPrintable(details));
        QCOMPARE(runLogPage(window).helpBox()->toPlainText(), details);
        QCOMPARE(chart.accessibleDescription(), details);
        QTest::keyClick(&chart, Qt::Key_Left);
        QVERIFY(chart.details().contains(QStringLiteral("BOOST TIMING: 0deg(*) \u2192 10deg")));

        // tunerhub-cli log: the same three runs, in the same order, with the same change.
        const std::vector<RunLogEntry> kept = readRunLog(historyFile()).entries;
        QCOMPARE(kept.size(), std::size_t{3});
        QProcess cli;
        cli.start(QStringLiteral(TUNERHUB_CLI_EXECUTABLE), {QStringLiteral("log")});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QStringList runs;
        for (const QString& line : lines)
            if (!line.startsWith(u' ') && !line.startsWith(QStringLiteral("date")))
                runs << line;
        QCOMPARE(runs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const RunLogEntry& entry = kept[static_cast<std::size_t>(i)];
            QVERIFY2(runs[i].startsWith(QString::fromStdString(entry.date)), qPrintable(runs[i]));
            QVERIFY2(runs[i].contains(QStringLiteral(" %1 ").arg(entry.figures.maxMotorTemperature)),
                     qPrintable(runs[i]));
            QCOMPARE(chart.model().points()[static_cast<std::size_t>(i)].figures, entry.figures);
        }
        QVERIFY(lines.contains(QStringLiteral("    boostTiming: 10deg -> 20deg")));
        QTest::keyClick(&chart, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(runLogPage(window).exportButton()));
    }

    // In DemoMode, unplugging the demo adaptor and plugging it in again brings the controller back
    // from a run: the read that follows keeps it.
    void theDemoControllerComesBackFromARun() {
        WindowRig rig;
        MainWindow& window = rig.window();
        window.plugInDemo(DemoKind::Current);
        RunChart& chart = *runLogPage(window).chart();
        QVERIFY(rig.runUntil([&] { return chart.model().points().size() == 1; }));
        QVERIFY(rig.waitUntilIdle());
        window.menu().demoMode->trigger(); // out
        window.menu().demoMode->trigger(); // in again
        QVERIFY(rig.runUntil([&] { return chart.model().points().size() == 2; }));
        QVERIFY(chart.model().points()[0].figures != chart.model().points()[1].figures);
    }

    // The chart itself: as many points as runs up to twenty, oldest on the left, each at its figure's
    // height; the keyboard and the mouse choose the run described.
    void theChartDrawsTheNewestRunsAndIsUsedWithKeysAndMouse() {
        RunChart chart(nullptr);
        chart.resize(512, 100);
        const std::vector<RunLogEntry> runs = keptRuns(25);
        chart.setHistory(runs);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        for (const RunChart::Series series :
             {RunChart::Series::MotorTemperature, RunChart::Series::EscTemperature,
              RunChart::Series::MinVoltage}) {
            const std::vector<QPointF> at = chart.points(series);
            QCOMPARE(at.size(), std::size_t{20});
            for (std::size_t i = 1; i < at.size(); ++i)
                QVERIFY(at[i - 1].x() < at[i].x());
            for (const QPointF& point : at)
                QVERIFY(QRectF(chart.rect()).contains(point));
        }
        // Rising temperatures rise on the chart; the voltage falls every second run.
        const std::vector<QPointF> motor = chart.points(RunChart::Series::MotorTemperature);
        QVERIFY(motor.front().y() > motor.back().y());
        const std::vector<QPointF> voltage = chart.points(RunChart::Series::MinVoltage);
        QVERIFY(voltage.front().y() < voltage.back().y());

        QVERIFY(chart.details().contains(QStringLiteral("Left and Right")));
        QTest::keyClick(&chart, Qt::Key_Left);
        QCOMPARE(chart.shownRun(), std::optional<std::size_t>(19));
        QVERIFY(chart.details().startsWith(
            QStringLiteral("Run of %1").arg(QString::fromStdString(runs[24].date))));
        QTest::keyClick(&chart, Qt::Key_Home);
        QCOMPARE(chart.shownRun(), std::optional<std::size_t>(0));
        // The oldest point shown still names the change since the run before it, kept but not shown.
        QVERIFY(chart.details().contains(QStringLiteral("BOOST TIMING: 4deg \u2192 5deg")));

        // Pointing shows another run without choosing it; leaving shows the chosen one again.
        QTest::mouseMove(&chart, motor[7].toPoint());
        QCOMPARE(chart.shownRun(), std::optional<std::size_t>(7));
        QCOMPARE(chart.model().selected(), std::optional<std::size_t>(0));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
        QCOMPARE(chart.shownRun(), std::optional<std::size_t>(0));
        QTest::mouseClick(&chart, Qt::LeftButton, {}, motor[12].toPoint());
        QCOMPARE(chart.model().selected(), std::optional<std::size_t>(12));
    }

    // Without a controller the history is there: on the Data page's chart and in File > Run Log...;
    // a damaged line costs only itself.
    void theHistoryIsThereOfflineAndADamagedLineIsSkipped() {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const DataHomeUnsetAtEnd unset;
        std::vector<RunLogEntry> runs = keptRuns(3);
        std::string text = runLogCsv(runs);
        text.insert(text.find('\n') + 1, "2024-05-01 13:00:00,current,garbled\n");
        QDir().mkpath(data.filePath(QStringLiteral("tunerhub")));
        QFile file(QString::fromStdString(historyFile().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();

        {
            WindowRig rig;
            MainWindow& window = rig.window();
            QCOMPARE(rig.state().connection.escState, false);
            QCOMPARE(runLogPage(window).chart()->model().points().size(), std::size_t{3});
            window.menu().runLog->trigger();
            auto* dialog = window.findChild<RunLogDialog*>();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QCOMPARE(dialog->chart()->model().points().size(), std::size_t{3});
            QVERIFY(dialog->exportButton()->isEnabled());
            QTest::keyClick(dialog->chart(), Qt::Key_End);
            QVERIFY(
                dialog->details()->toPlainText().contains(QStringLiteral("BOOST TIMING: 1deg \u2192 2deg")));

            // A read now adds its run to the history, damaged line and all, and both charts show it.
            connectController(rig);
            QCOMPARE(runLogPage(window).chart()->model().points().size(), std::size_t{4});
            QCOMPARE(dialog->chart()->model().points().size(), std::size_t{4});
        }
        QCOMPARE(readRunLog(historyFile()).entries.size(), std::size_t{4});
        QCOMPARE(readRunLog(historyFile()).warnings.size(), std::size_t{1});
    }

    // "Export Run Log..." writes the history as a .csv of its own, and asks before it replaces a file.
    void theExportWritesTheHistoryAndAsksBeforeReplacing() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        click(window, ButtonId::Data);
        QPushButton* exportButton = runLogPage(window).exportButton();
        QVERIFY(exportButton->isVisible() && exportButton->isEnabled());

        QTemporaryDir folder;
        const QString typed = folder.filePath(QStringLiteral("season"));
        const QString written = typed + QStringLiteral(".csv");
        ModalDriver driver;
        driver.chooseFile(typed);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().saving);
        QCOMPARE(readRunLog(written.toStdString()).entries, readRunLog(historyFile()).entries);

        // Again onto the same name: No keeps the file as it was.
        QFile::resize(written, 10);
        driver.clear();
        driver.chooseFile(written);
        driver.answer(QMessageBox::No);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().back().text.contains(QStringLiteral("season.csv already exists")));
        QCOMPARE(QFileInfo(written).size(), 10);
    }

    // The page's new texts fit their places in both languages.
    void theTextsFitInBothLanguages() {
        WindowRig rig;
        MainWindow& window = rig.window();
        for (const Language language : {Language::English, Language::Chinese}) {
            window.chooseLanguage(language);
            QPushButton* button = runLogPage(window).exportButton();
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 16;
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
            RunChart* chart = runLogPage(window).chart();
            QVERIFY(!chart->accessibleName().isEmpty());
            QVERIFY(chart->captionColumnNeeded() <= RunChart::kCaptionColumn);
            // Both stand where the window shows the page, not in its part below the window's edge.
            for (QWidget* widget : {static_cast<QWidget*>(chart), static_cast<QWidget*>(button)}) {
                const QRect placed(widget->mapTo(window.clientArea(), QPoint(0, 0)), widget->size());
                QVERIFY(window.clientArea()->rect().contains(placed));
            }
        }
        // A run's words in Chinese: its change by the translated caption.
        window.chooseLanguage(Language::Chinese);
        RunChart* chart = runLogPage(window).chart();
        const std::vector<RunLogEntry> runs = keptRuns(2);
        chart->setHistory(runs);
        QTest::keyClick(chart, Qt::Key_End);
        const QString caption = coreText("Settings", "BOOST TIMING");
        QVERIFY(caption != QStringLiteral("BOOST TIMING"));
        QVERIFY2(chart->details().contains(caption + QStringLiteral(": 0\u00B0(*) \u2192 1\u00B0")),
                 qPrintable(chart->details()));
        QVERIFY2(!chart->details().contains(QStringLiteral("Run of")), qPrintable(chart->details()));
        window.chooseLanguage(Language::English);
        QVERIFY(chart->details().startsWith(QStringLiteral("Run of ")));
    }

private:
    QTemporaryDir m_settingsHome;
};

QTEST_MAIN(RunLogTest)
#include "RunLogTest.moc"

// The settings backup the main window takes before a firmware update of a read controller.

#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/WindowRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tunerhub;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

// Test fixture whose temporary folder holds the chosen image files and, in the first and last
// tests, serves as XDG_DATA_HOME. The backups are looked for in its tunerhub/backups subfolder.
class UpdateBackupTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dataHome;

    // Connected and read, on the Firmware page, Update clicked.
    static void clickUpdate(WindowRig& rig) {
        // The Update button is on the Firmware page, so the page is switched first. Without that
        // click, updateButton() would be pressed on a page that is not shown.
        QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
        QTest::mouseClick(rig.window().firmwarePage()->updateButton(), Qt::LeftButton);
    }

private slots:
    // Every later test writes into m_dataHome, so the run stops here if the temporary folder could
    // not be made.
    void initTestCase() { QVERIFY(m_dataHome.isValid()); }

    // A valid record image of two records, as the controller takes it.
    QString goodImage() {
        // A failed open is not checked: the path is still returned, and the test that uses it then
        // fails on its own checks.
        const QString path = m_dataHome.filePath(QStringLiteral("good.xup"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("000A00010203040506070809");
        return path;
    }

    static QStringList backupFiles(const QString& dataHome) {
        // Sorted by name, so the two backups come out as .DATA first and .json second, because 'D'
        // sorts before 'j'. A missing backups folder gives an empty list, which is what the second
        // test expects.
        return QDir(dataHome + QStringLiteral("/tunerhub/backups")).entryList(QDir::Files, QDir::Name);
    }

    // Scans only the reports logged at or after index reportsBefore, so the read traffic before
    // the click cannot count. It returns true at the first report whose first byte is 0xD6, and
    // empty reports are skipped so bytes[0] is never read from them.
    static bool updateStarted(WindowRig& rig, std::size_t reportsBefore) {
        const auto& reports = rig.bus().adaptor().log().reports;
        for (std::size_t i = reportsBefore; i < reports.size(); ++i)
            if (!reports[i].bytes.empty() && reports[i].bytes[0] == 0xD6)
                return true;
        return false;
    }

    void theSettingsAreSavedOnceAValidImageIsChosen() {
        const QString image = goodImage();
        // Set before the rig is built, so the window's data location already points at the
        // temporary folder when the backup is written.
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        WindowRig rig;
        ModalDriver driver;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        // Taken after the first read has finished, so updateStarted() only looks at traffic from
        // the Update click onward.
        const std::size_t reportsBefore = rig.bus().adaptor().log().reports.size();
        // Both answers are queued before the click, because the file dialog and the message box
        // open inside the click. The first answer goes to the file dialog, as the check on
        // seen().front() confirms.
        driver.chooseFile(image);
        driver.answer(QMessageBox::Ok);
        clickUpdate(rig);
        // runUntil can stop at its time limit with answers still pending, so the result is checked
        // separately and the driver's report is printed on failure.
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().front().kind, QStringLiteral("file"));
        QVERIFY(driver.seen().back().text.contains(QStringLiteral("saved before the update")));

        const QStringList files = backupFiles(m_dataHome.path());
        // Exactly two files are expected: the settings dump and its .json companion, with the same
        // name stem.
        QCOMPARE(files.size(), 2);
        QVERIFY(files[0].endsWith(QStringLiteral("_V3.18_231021.DATA")));
        QVERIFY(files[1].endsWith(QStringLiteral("_V3.18_231021.json")));
        // The message that confirms the save names the .DATA file it wrote.
        QVERIFY(driver.seen().back().text.contains(files[0]));
        QCOMPARE(
            QFile(QDir(m_dataHome.path() + QStringLiteral("/tunerhub/backups")).filePath(files[0])).size(),
            qint64{799});
        QVERIFY(updateStarted(rig, reportsBefore));
    }

    void noBackupIsMadeWhenNoValidImageIsChosen() {
        // A fresh data folder of its own, since the first test leaves two backups under m_dataHome
        // that would make the emptiness check fail.
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        const QString bad = dataHome.filePath(QStringLiteral("bad.xup"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        WindowRig rig;
        ModalDriver driver;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());

        // First round: the file dialog is cancelled, and no other modal is queued for.
        driver.cancelFileDialog();
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // Clears the first round's answers and records so that the checks below see only the
        // second round.
        driver.clear();
        driver.chooseFile(bad);
        driver.answer(QMessageBox::Ok);
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().back().text.contains(QStringLiteral("The firmware was not sent")));
        // Neither the cancelled choice nor the invalid file created the backups folder or any file
        // in it.
        QVERIFY(backupFiles(dataHome.path()).isEmpty());
        qunsetenv("XDG_DATA_HOME");
    }

    void anUnwritableBackupStopsTheUpdateUnlessTheUserGoesOn() {
        const QString image = goodImage();
        // A plain file is used as the data home, so no folder can be created under it and the
        // backup cannot be written.
        const QString blocker = m_dataHome.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_DATA_HOME", blocker.toUtf8());

        WindowRig rig;
        ModalDriver driver;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());

        // No: nothing sent. The engine polls on behind the question, as the user takes a while to
        // answer.
        const auto& reports = rig.bus().adaptor().log().reports;
        // reports is a reference to the live log, so reading its size() later also counts reports
        // added after this point.
        const std::size_t reportsBefore = reports.size();
        std::size_t reportsBehindTheBox = 0;
        driver.chooseFile(image);
        // This callback runs while the warning is still open. It lets 300 ms pass and counts the
        // reports logged in that time, so a count above zero shows that the engine kept polling
        // behind the box.
        driver.answer(QMessageBox::No, [&] {
            rig.advance(300);
            reportsBehindTheBox = reports.size() - reportsBefore;
        });
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().back().icon, QMessageBox::Warning);
        QVERIFY(driver.seen().back().text.contains(QStringLiteral("without a backup")));
        QVERIFY(reportsBehindTheBox > 0);
        // Another 300 ms with no answer queued: unexpected() stays empty only if no further modal
        // box popped up.
        rig.advance(300);
        QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.report()));
        QCOMPARE(rig.state().connection.transferStep, std::uint8_t{2}); // still polling
        // Nothing starting with 0xD6 since the click, so answering No kept the update from
        // starting.
        QVERIFY(!updateStarted(rig, reportsBefore));

        // Yes: the update starts.
        driver.clear();
        driver.chooseFile(image);
        driver.answer(QMessageBox::Yes);
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The same reportsBefore is used as in round one, which found no 0xD6 report, so this
        // match can only come from the Yes round.
        QVERIFY(updateStarted(rig, reportsBefore));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(UpdateBackupTest)
#include "UpdateBackupTest.moc"

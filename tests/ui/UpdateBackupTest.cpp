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

class UpdateBackupTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dataHome;

    // Connected and read, on the Firmware page, Update clicked.
    static void clickUpdate(WindowRig& rig) {
        QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
        QTest::mouseClick(rig.window().firmwarePage()->updateButton(), Qt::LeftButton);
    }

private slots:
    void initTestCase() { QVERIFY(m_dataHome.isValid()); }

    void theSettingsAreSavedBeforeTheFileIsAskedFor() {
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        WindowRig rig;
        ModalDriver driver;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        driver.answer(QMessageBox::Ok);
        driver.cancelFileDialog();
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("saved before the update")));

        const QDir backups(m_dataHome.path() + QStringLiteral("/tunerhub/backups"));
        const QStringList files = backups.entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QVERIFY(files[0].endsWith(QStringLiteral("_V3.18_231021.DATA")));
        QVERIFY(files[1].endsWith(QStringLiteral("_V3.18_231021.json")));
        QVERIFY(driver.seen().front().text.contains(files[0]));
        QCOMPARE(QFile(backups.filePath(files[0])).size(), qint64{799});
    }

    void anUnwritableBackupStopsTheUpdateUnlessTheUserGoesOn() {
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

        // No: no file dialog, nothing sent. The engine polls on behind the question, as the user
        // takes a while to answer.
        const auto& reports = rig.bus().adaptor().log().reports;
        const std::size_t reportsBefore = reports.size();
        std::size_t reportsBehindTheBox = 0;
        driver.answer(QMessageBox::No, [&] {
            rig.advance(300);
            reportsBehindTheBox = reports.size() - reportsBefore;
        });
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().front().icon, QMessageBox::Warning);
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("without a backup")));
        QVERIFY(reportsBehindTheBox > 0);
        rig.advance(300);
        QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.report()));
        QCOMPARE(rig.state().connection.transferStep, std::uint8_t{2}); // still polling
        for (std::size_t i = reportsBefore; i < reports.size(); ++i)
            QVERIFY(reports[i].bytes.empty() || reports[i].bytes[0] != 0xD6); // no update started

        // Yes: the update goes on to the file dialog.
        driver.clear();
        driver.answer(QMessageBox::Yes);
        driver.cancelFileDialog();
        clickUpdate(rig);
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().back().kind, QStringLiteral("file"));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(UpdateBackupTest)
#include "UpdateBackupTest.moc"

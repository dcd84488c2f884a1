// A firmware update cut off in the window: the progress window closes, a message with text says
// how far it got and what to do, and UPDATE works again.

#include "core/engine/TransferEngine.h"
#include "core/files/FirmwareImage.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/WindowRig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tunerhub;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

// Test fixture whose folder holds the generated images and is also the data home for every test.
// It is set once, so backups from one test stay there for the next.
class UpdateCutOffTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Forty records of 100 bytes, as a ".xup" file.
    QString fortyRecords() {
        // Forty identical records, each written as "0064" followed by 200 '3' characters: 204
        // characters per record, 8160 in all. The result of open is not checked.
        const QString path = m_folder.filePath(QStringLiteral("forty.xup"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            for (int record = 0; record < 40; ++record)
                file.write("0064" + QByteArray(200, '3'));
        return path;
    }

    // 2000 bytes for the LCD box, under the image key.
    QString boxImage() {
        // Byte i is (i * 7) XOR kImageKey, cut to its low eight bits by the char cast. For
        // example, i = 40 gives 280, whose low byte is 24, so the stored byte is 24 XOR the key's
        // low byte.
        const QString path = m_folder.filePath(QStringLiteral("box.xut"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            for (int i = 0; i < 2000; ++i)
                file.putChar(static_cast<char>((i * 7) ^ kImageKey));
        return path;
    }

    static void clickUpdate(WindowRig& rig) {
        // Only presses Update: callers must already show the firmware page, either through the
        // Firmware button or through the Device menu's LCD Program Box entry.
        QTest::mouseClick(rig.window().firmwarePage()->updateButton(), Qt::LeftButton);
    }

    // The LCD box behind the adaptor, chosen from the Device menu.
    static SimLcdBox& connectLcdBox(WindowRig& rig) {
        // The adaptor takes ownership of the box, so the returned reference stays valid as long as
        // the rig lives.
        SimLcdBox& box = rig.bus().adaptor().attach(std::make_unique<SimLcdBox>());
        rig.plugAdaptor();
        // Waits for the adaptor to be seen, then lets 1500 ms more pass before choosing the LCD
        // Program Box from the menu.
        rig.runUntil([&] { return rig.state().connection.adaptorState; });
        rig.advance(1500);
        rig.window().menu().lcdProgramBox->trigger();
        return box;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // Set once for the whole run, so any backup written during these tests lands in m_folder.
        qputenv("XDG_DATA_HOME", m_folder.path().toUtf8());
    }

    void anUnplugMidUpdateClosesTheProgressWindowAndSaysHowFarItGot() {
        WindowRig rig;
        ModalDriver driver;
        // The reference to the simulated controller is kept so that the test can count the records
        // it has received.
        auto& esc = rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
        driver.chooseFile(fortyRecords());
        // This OK is queued for the backup-saved message that follows the file choice.
        driver.answer(QMessageBox::Ok); // the backup was saved
        clickUpdate(rig);
        // The 11th record of 40 acknowledged, the 12th not yet sent.
        QVERIFY(rig.runUntil(
            [&] {
                // Stops with 11 records received and the engine waiting to send the next one. The
                // later "27%" follows from this: 11 of 40 records is 27.5%, and the message shows
                // it rounded down.
                return esc.firmware().recordSizes().size() >= 11 &&
                       rig.state().connection.transferStep ==
                           static_cast<std::uint8_t>(TransferStep::NextRecord);
            },
            60000));
        QVERIFY(rig.window().progressWindow()->isVisible());

        bool progressShownBehindTheBox = true;
        // The callback records whether the progress window is still visible while the warning is
        // open. The check below expects false, so the window must close before the message shows.
        driver.answer(QMessageBox::Ok,
                      [&] { progressShownBehindTheBox = rig.window().progressWindow()->isVisible(); });
        rig.unplugAdaptor();
        rig.runUntil([&] { return driver.allAnswered(); });
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        const ModalDriver::Seen& box = driver.seen().back();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(QStringLiteral("cut off at 27%")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Plug the adaptor back in and press UPDATE")),
                 qPrintable(box.text));
        QVERIFY(!progressShownBehindTheBox);
        QVERIFY(!rig.window().progressWindow()->isVisible());
    }

    void anLcdBoxThatFallsSilentEndsTheUpdateWithAMessageAndUpdateWorksAgain() {
        WindowRig rig;
        ModalDriver driver;
        SimLcdBox& box = connectLcdBox(rig);
        const QString image = boxImage();
        driver.chooseFile(image);
        clickUpdate(rig);
        // Silences the box only once it holds at least 1024 of the 2000 bytes. 1024 / 2000 is
        // 51.2%, which the message later shows as "cut off at 51%".
        QVERIFY(rig.runUntil([&] { return box.firmware().image().size() >= 1024; }));
        rig.bus().adaptor().faults().silent = true;
        driver.answer(QMessageBox::Ok);
        // The 20000 ms limit gives the engine time to notice that no answers are coming.
        QVERIFY(rig.runUntil([&] { return driver.allAnswered(); }, 20000));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY2(driver.seen().back().text.contains(QStringLiteral("stopped answering")),
                 qPrintable(driver.seen().back().text));
        QVERIFY(driver.seen().back().text.contains(QStringLiteral("cut off at 51%")));
        QVERIFY(!rig.window().progressWindow()->isVisible());

        // UPDATE again: the whole image, one completion box.
        rig.bus().adaptor().faults().silent = false;
        // 1000 ms are let pass with answers restored before the retry is started.
        rig.advance(1000);
        driver.clear();
        driver.chooseFile(image);
        driver.answer(QMessageBox::Ok);
        clickUpdate(rig);
        QVERIFY(rig.runUntil([&] { return driver.allAnswered(); }, 30000));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().back().text, QStringLiteral("Update Complete!"));
        // All 2000 bytes are present after the retry, so the second update sends the image from
        // its start.
        QCOMPARE(box.firmware().image().size(), std::size_t{2000});
    }

    void anLcdBoxUpdateWhoseAdaptorStaysAwayIsToldAndTheReplugIsFound() {
        WindowRig rig;
        ModalDriver driver;
        SimLcdBox& box = connectLcdBox(rig);
        driver.chooseFile(boxImage());
        clickUpdate(rig);
        // The box holds at least 512 bytes before the OK is queued and the adaptor is pulled.
        QVERIFY(rig.runUntil([&] { return box.firmware().image().size() >= 512; }));
        driver.answer(QMessageBox::Ok);
        rig.unplugAdaptor();
        // The box may take its adaptor off the bus during the update: the window waits for it.
        rig.advance(TransferEngine::kAdaptorReturnLimitMs - 1000);
        QVERIFY(!driver.allAnswered());
        QVERIFY(rig.window().progressWindow()->isVisible());
        // Up to 5000 ms more, which covers the remaining 1000 ms of the limit.
        rig.runUntil([&] { return driver.allAnswered(); }, 5000);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        const QString text = driver.seen().back().text;
        QVERIFY2(text.contains(QStringLiteral("cut off at")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("LCD Program Box")), qPrintable(text));
        QVERIFY(!rig.window().progressWindow()->isVisible());
        // After giving up, the USB lamp shows the adaptor as gone.
        QCOMPARE(rig.usbLampPicture(), test::kLampOffPicture);

        // Plugged back in, the adaptor is found and its lamp lights.
        rig.plugAdaptor();
        // The replug is picked up by the same window after the failed update, and the lamp turns
        // on again.
        QVERIFY(rig.runUntil([&] { return rig.state().connection.adaptorState; }));
        QCOMPARE(rig.usbLampPicture(), test::kLampOnPicture);
    }
};

QTEST_MAIN(UpdateCutOffTest)
#include "UpdateCutOffTest.moc"

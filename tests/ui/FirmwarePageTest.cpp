/*
 * Drives the firmware page, its progress window and its file dialog through a WindowRig with
 * simulated controllers plugged into the rig's bus. Dialogs and message boxes are modal, so each
 * test queues its file choice and answers in a ModalDriver before the click that opens them, then
 * runs the rig until every answer is used. Results are read back from page texts, the rig's shared
 * state and clock, and the adaptor's message log. For each device kind, a file of the wrong kind
 * must end in a refusal naming both kinds, and no update-mode command may be logged.
 */
#include "ui/firmware/FirmwarePage.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"
#include "core/wire/Commands.h"
#include "support/FirmwareKindCases.h"
#include "ui/firmware/FirmwareFileDialog.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <string_view>

using namespace tunerhub;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

// The files a filter entry lists in the dialog: it filters by the patterns in the entry's last
// parentheses, matching names case by case as the dialog does here.
QStringList listedBy(const QString& filter, const QString& folder) {
    // With no '(' in the filter, lastIndexOf gives -1, so the whole string minus its last
    // character becomes the pattern.
    const qsizetype open = filter.lastIndexOf(u'(');
    // For example, "Firmware (*.xup)" gives "*.xup)", chopped to "*.xup", so the list is
    // {"*.xup"}.
    const QStringList patterns = filter.mid(open + 1).chopped(1).split(u' ', Qt::SkipEmptyParts);
    // Matching is case-sensitive, so an upper-case name is listed only by an upper-case pattern.
    // QDir::Name sorts upper case first, which is why "ESC-COPY.XUP" leads the expected lists.
    return QDir(folder).entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

// Finds the first line edit under the page whose text matches exactly. This locates a box by what
// it shows, not by object name.
QLineEdit* valueBoxShowing(FirmwarePage& page, const QString& text) {
    for (QLineEdit* box : page.findChildren<QLineEdit*>())
        if (box->text() == text)
            return box;
    // Null lets the caller's QVERIFY2 report which text had no box.
    return nullptr;
}

} // namespace

class FirmwarePageTest : public QObject {
    Q_OBJECT

private slots:
    void focusExplainsTheBoxInTheInformationBox() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
        // The offscreen platform leaves no window active once the progress window has gone.
        rig.activate();
        FirmwarePage& page = *rig.window().firmwarePage();
        QVERIFY(page.isVisible());
        // The software box is checked as enabled before it is clicked, so a click on it is
        // expected to reach the box.
        QVERIFY(page.softwareBoxEnabled());

        const struct {
            QString shown;
            QString info;
        } cases[] = {{QStringLiteral("TURBO"), QStringLiteral("Hardware Version")},
                     {page.softwareText(), QStringLiteral("Software Version")},
                     {QStringLiteral("CAR ESC"), QStringLiteral("Device Type")}};
        // Each click must replace the information text with the caption of that box, not leave the
        // previous one.
        for (const auto& c : cases) {
            QLineEdit* box = valueBoxShowing(page, c.shown);
            QVERIFY2(box, qPrintable(c.shown));
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(page.infoText(), c.info);
        }
    }

    void aCompletedUpdateSaysSoAndShowsTheVersionReadAfterwards() {
        QTemporaryDir dataHome; // the backup taken before the update goes here
        QVERIFY(dataHome.isValid());
        // The update writes a backup under the data home, so it is pointed at the temporary folder
        // to keep the backup out of the user's files.
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        const QString image = dataHome.filePath(QStringLiteral("esc.xup"));
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The image is written in its own scope so the file is closed and flushed before the
            // update reads it.
            file.write("000A00010203040506070809000400112233");
        }
        WindowRig rig;
        ModalDriver driver;
        SimCurrentController& controller =
            rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
        FirmwarePage& page = *rig.window().firmwarePage();
        // The version before the update, which the later check must see replaced.
        QCOMPARE(page.softwareText(), QStringLiteral("V3.18_231021"));

        // The new firmware answers with its own version once the controller has restarted.
        controller.versionReply() = {0x00, 0x00, 3, 19, 24, 2, 9};
        // Queued before the click because the file dialog and both message boxes block. They are
        // answered in this order: the file, then the backup notice, then the completion notice.
        driver.chooseFile(image);
        driver.answer(QMessageBox::Ok); // the backup was saved
        driver.answer(QMessageBox::Ok); // the update is done
        QTest::mouseClick(page.updateButton(), Qt::LeftButton);
        QVERIFY(rig.runUntil([&] { return driver.allAnswered(); }));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The simulated controller must have received the image as two records of 12 and 6.
        QCOMPARE(controller.firmware().recordSizes(), (std::vector<std::size_t>{12, 6}));
        const ModalDriver::Seen& done = driver.seen().back();
        QCOMPARE(done.title, QStringLiteral("Firmware Update"));
        QCOMPARE(done.icon, QMessageBox::NoIcon);
        QVERIFY2(done.text.contains(QStringLiteral("firmware is updated")), qPrintable(done.text));

        // After the restart the page reads the controller again. The reply's 3, 19 and 24, 2, 9
        // must show up as V3.19_240209.
        QVERIFY(rig.waitForRead());
        QCOMPARE(page.softwareText(), QStringLiteral("V3.19_240209"));
        qunsetenv("XDG_DATA_HOME");
    }

    void updateWithoutTheAdaptorOpensNoDialogAndOnlyRestartsThePortTimer() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QVERIFY(!rig.clock().running(TimerId::Port));
        // No link: a file dialog would block this test; the serial fallback never opens one.
        QTest::mouseClick(window.firmwarePage()->updateButton(), Qt::LeftButton);
        // With no adaptor the click only sets the port timer to 100. A transferStep of 0 shows
        // that no transfer began.
        QCOMPARE(rig.clock().period(TimerId::Port), 100);
        QCOMPARE(rig.state().connection.transferStep, std::uint8_t{0});
    }

    // What the engine does to the progress window: the state, then word of the change.
    static void showProgress(WindowRig& rig, bool shown) {
        // The state is set before the change notice because the window reads the state when it is
        // notified; the reverse order would show stale values.
        rig.state().view.progressShown = shown;
        rig.window().changed(Change::Progress);
    }

    void theProgressWindowSitsApartAndTakesNoInput() {
        WindowRig rig;
        ProgressWindow& progress = *rig.window().progressWindow();
        showProgress(rig, true);
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.size(), QSize(690, 70));
        QCOMPARE(progress.pos(), QPoint(300, 210));
        // Disabled so that clicks and keys on it during a transfer do nothing.
        QVERIFY(!progress.isEnabled());
        QVERIFY(progress.isWindow());

        // Caption and percent are both set before one notice, and both must reach the window from
        // it.
        rig.state().view.progressCaption = Message::plain("Transferring.. 50% done.");
        rig.state().view.progressPercent = 50;
        rig.window().changed(Change::Progress);
        QCOMPARE(progress.windowTitle(), QStringLiteral("Transferring.. 50% done."));
        QCOMPARE(progress.percent(), 50);
        showProgress(rig, false);
        QVERIFY(!progress.isVisible());
    }

    void theProgressWindowIsPlacedOnceAndNotMovedBackOnEveryShow() {
        WindowRig rig;
        ProgressWindow& progress = *rig.window().progressWindow();
        showProgress(rig, true);
        QCOMPARE(progress.pos(), QPoint(300, 210));
        showProgress(rig, false);
        // The user dragged it aside during the last transfer; the next one shows it there.
        progress.move(520, 340);
        showProgress(rig, true);
        // The second show keeps the position the user set, and the size stays fixed.
        QCOMPARE(progress.pos(), QPoint(520, 340));
        QCOMPARE(progress.size(), QSize(690, 70));
        showProgress(rig, false);
    }

    // A name typed into the dialog, whichever filter is chosen, goes through the same kind check as
    // the command line: a file of another kind is refused with what it is, and nothing is sent.
    void aFileOfAnotherKindIsRefusedAndNothingIsSent() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Each device kind gets a fresh rig so log entries and page state from one kind cannot
        // affect the next.
        for (const FirmwareKind device : {FirmwareKind::Hgm, FirmwareKind::Xup, FirmwareKind::Xut}) {
            WindowRig rig;
            QAbstractButton* update = nullptr;
            if (device == FirmwareKind::Xut) {
                rig.bus().adaptor().attach(std::make_unique<SimLcdBox>());
                rig.plugAdaptor();
                // The LCD box is not read like a controller, so the test waits for the adaptor
                // state instead. It then advances 1500 so the link can settle before the menu
                // opens the LCD program page.
                QVERIFY(rig.runUntil([&] { return rig.state().connection.adaptorState; }));
                rig.advance(1500);
                rig.window().menu().lcdProgramBox->trigger();
                update = rig.window().firmwarePage()->updateButton();
            } else if (device == FirmwareKind::Hgm) {
                rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(10, 15));
                rig.plugAdaptor();
                QVERIFY(rig.waitForRead());
                update = rig.window().v1Screen()->updateButton();
            } else {
                rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
                rig.plugAdaptor();
                QVERIFY(rig.waitForRead());
                QTest::mouseClick(rig.window().button(ButtonId::Firmware), Qt::LeftButton);
                update = rig.window().firmwarePage()->updateButton();
            }
            QVERIFY(update->isVisible());
            // Only messages logged after this count are checked at the end, so reads made while
            // connecting are ignored.
            const std::size_t messagesBefore = rig.bus().adaptor().log().messages.size();
            // Counts the files tried so far; it alternates which filter each dialog uses.
            int tried = 0;
            for (const test::FirmwareKindCase& c : test::firmwareKindCases()) {
                // The dialog adds its kind's ending to a typed name without one; such files are
                // the core's and the command line's cases.
                if (c.device != device || c.fileIs == nullptr || std::string_view(c.extension).empty())
                    continue;
                // For example, an extension ".hgm" gives the file name "fw.hgm" in the shared
                // folder.
                const QString name = QStringLiteral("fw%1").arg(QString::fromLatin1(c.extension));
                QFile file(folder.filePath(name));
                // Truncate matters because the folder is reused across devices and cases; a longer
                // earlier file must not leave bytes behind.
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray::fromStdString(test::firmwareSampleFile(c.content)));
                file.close();

                ModalDriver driver;
                // Every other file is chosen with "all files" in place of the kind's own filter.
                driver.chooseFile(file.fileName(), [allFiles = (++tried % 2) == 0] {
                    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    if (allFiles && dialog)
                        dialog->selectNameFilter(dialog->nameFilters().last());
                });
                // The single queued Ok is for the refusal message, whose text is checked below.
                driver.answer(QMessageBox::Ok);
                QTest::mouseClick(update, Qt::LeftButton);
                rig.runUntil([&] { return driver.allAnswered(); });
                const QString what = QString::fromStdString(test::firmwareCaseName(c));
                QVERIFY2(driver.allAnswered(), qPrintable(what + QLatin1Char('\n') + driver.report()));
                const QString text = driver.seen().back().text;
                // The refusal must say nothing was sent, state what the file is, and state which
                // kind the device takes.
                QVERIFY2(text.contains(QStringLiteral("The firmware was not sent")), qPrintable(text));
                QVERIFY2(text.contains(QString::fromLatin1(c.fileIs)),
                         qPrintable(what + QLatin1Char('\n') + text));
                QVERIFY2(text.contains(QStringLiteral("takes ") +
                                       QString::fromLatin1(test::firmwareKindWords(c.device))),
                         qPrintable(what + QLatin1Char('\n') + text));
            }
            const auto& messages = rig.bus().adaptor().log().messages;
            for (std::size_t i = messagesBefore; i < messages.size(); ++i) {
                const auto& bytes = messages[i].bytes;
                // An empty message passes. Any other message must not start with either
                // update-mode command, which would mean a transfer had begun.
                QVERIFY(bytes.empty() || (bytes[0] != Cmd::EscUpdateMode && bytes[0] != Cmd::LcdUpdateMode));
            }
        }
    }

    void theFirmwareDialogListsTheKindsOwnFilesFirstThenAllFiles() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList files{QStringLiteral("ESC-COPY.XUP"), QStringLiteral("box.xut"),
                                QStringLiteral("esc.xup"),      QStringLiteral("image.bin"),
                                QStringLiteral("old.hgm"),      QStringLiteral("readme.txt")};
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            // Empty files are enough, since only names are listed.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const struct {
            FirmwareKind kind;
            QString pattern;
            QStringList listedFirst;
        } cases[] = {{FirmwareKind::Xut, QStringLiteral("*.xut"), {QStringLiteral("box.xut")}},
                     {FirmwareKind::Hgm, QStringLiteral("*.hgm"), {QStringLiteral("old.hgm")}},
                     {FirmwareKind::Xup,
                      QStringLiteral("*.xup"),
                      {QStringLiteral("ESC-COPY.XUP"), QStringLiteral("esc.xup")}}};
        for (const auto& c : cases) {
            FirmwareFileDialog dialog(c.kind, nullptr);
            auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY2(nameBox, "the dialog has no file name box");
            // The name box starts out holding the kind's own pattern.
            QCOMPARE(nameBox->text(), c.pattern);
            // The default suffix is the pattern without "*.", so "*.xut" gives "xut".
            QCOMPARE(dialog.defaultSuffix(), c.pattern.mid(2));
            QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
            const QStringList filters = dialog.nameFilters();
            // The first filter is the kind's own, the second lists every file. That is why the
            // second must give all six names in sorted order.
            QCOMPARE(filters.size(), 2);
            QCOMPARE(listedBy(filters[0], folder.path()), c.listedFirst);
            QCOMPARE(listedBy(filters[1], folder.path()), files);
        }
    }
};

QTEST_MAIN(FirmwarePageTest)
#include "FirmwarePageTest.moc"

/*
 * Checks how skin bitmaps are found and loaded. A file in the current directory wins over the
 * program's skin folder, and a loaded bitmap is shared until its file's modification time changes.
 * A window falls back to the installed bitmap for files the current directory lacks. A start
 * without Back.bmp is refused: in-process with a message box that is answered through
 * ModalAnswerer, and by a copied executable that reports it on standard error.
 */
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "ui/app/Application.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/support/ModalAnswerer.h"
#include "ui/support/WindowRig.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tunerhub;
using tunerhub::test::ModalAnswerer;
using tunerhub::test::WindowRig;

class SkinLookupTest : public QObject {
    Q_OBJECT

private slots:
    void theCurrentDirectoryComesFirst() {
        QTemporaryDir folder;
        // Only the pixel at (10, 10) is read back, so the red fill is what tells this copy apart
        // from the program's own Back.bmp.
        QImage red(848, 584, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath(QStringLiteral("Back.bmp")), "BMP"));

        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // Only the program's skin source is listed, yet locate returns the temporary folder's
        // file, so the current directory is searched ahead of the listed folders.
        const SkinLibrary skins({QStringLiteral(TUNERHUB_SKIN_SOURCE)});
        QCOMPARE(skins.locate(QStringLiteral("Back.bmp")), folder.filePath(QStringLiteral("Back.bmp")));
        QCOMPARE(skins.load(QStringLiteral("Back.bmp")).pixelColor(10, 10), QColor(Qt::red));
        // Not in the current directory: the program's own copy.
        QCOMPARE(skins.locate(QStringLiteral("V3Menu.bmp")),
                 QStringLiteral(TUNERHUB_SKIN_SOURCE "/V3Menu.bmp"));
        // A name found in neither place gives an empty path rather than a failure.
        QVERIFY(skins.locate(QStringLiteral("Nothing.bmp")).isEmpty());
        QDir::setCurrent(previous);
    }

    void aBitmapInUseIsSharedUntilItsFileChanges() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Reskin.bmp"));
        QImage picture(790, 446, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(file, "BMP"));
        const SkinLibrary skins({folder.path()});

        // Two loads of an unchanged file must hand back images over the same pixel buffer, which
        // the constBits comparison below checks.
        const QImage first = skins.load(QStringLiteral("Reskin.bmp"));
        const QImage again = skins.load(QStringLiteral("Reskin.bmp"));
        QCOMPARE(again.pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(again.constBits() == first.constBits()); // one copy in memory, not two

        // A user reskins while the program runs: the next load reads the new file.
        picture.fill(Qt::blue);
        QVERIFY(picture.save(file, "BMP"));
        // The rewrite may land within the first save's timestamp, so the modification time is
        // pushed 5 s ahead to make the file's change unmistakable before the next load.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(
            written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        written.close();
        // The new load reads the blue file while the earlier image keeps its own red pixels, so a
        // reload never repaints a picture already handed out.
        QCOMPARE(skins.load(QStringLiteral("Reskin.bmp")).pixelColor(10, 10), QColor(Qt::blue));
        QCOMPARE(first.pixelColor(10, 10), QColor(Qt::red)); // what a window holds stays as it was
    }

    void aSkinMissingFromTheCurrentDirectoryFallsBackToTheInstalledOne() {
        // Only the home background lies in the current directory.
        WindowRig rig({QStringLiteral("Back.bmp")});
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        // The window is read from the simulated controller before the General button is clicked,
        // so the page opens with settings in place.
        QVERIFY(rig.waitForRead());
        QTest::mouseClick(rig.window().button(ButtonId::General), Qt::LeftButton);
        QVERIFY(rig.window().isVisible());
        // Opening General needs V3Menu.bmp, which only the installed skin folder holds, so this
        // shows the per-file fallback.
        QCOMPARE(rig.window().shownBackgroundFile(), QStringLiteral("V3Menu.bmp"));
    }

    void withoutBackBmpAnywhereTheStartIsRefusedWithAMessage() {
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The listed skins folder does not exist and the current directory is a fresh empty one,
        // so Back.bmp is nowhere.
        const SkinLibrary nowhere(QStringList{folder.filePath(QStringLiteral("skins"))});
        QString shown;
        // Answer the message box once it is up.
        ModalAnswerer answerer([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
                box->accept();
            }
        });
        QVERIFY(!Application::skinsPresent(nowhere));
        // Exactly one box is shown for the missing skin.
        QCOMPARE(answerer.answered(), 1);
        // Restored before the checks below, because a failing QVERIFY returns at once and would
        // leave the remaining tests in a deleted folder.
        QDir::setCurrent(previous);
        QVERIFY2(shown.contains(QStringLiteral("\"Back.bmp\"")), qPrintable(shown));
        // The program's own skin source holds Back.bmp, so the same call succeeds with no box.
        QVERIFY(Application::skinsPresent(SkinLibrary({QStringLiteral(TUNERHUB_SKIN_SOURCE)})));
    }

    void theProgramSaysWhichSkinIsMissingOnStandardError() {
        // A copy of the program in a folder of its own has no skin folder beside it.
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("tunerhub"));
        QVERIFY(QFile::copy(QStringLiteral(TUNERHUB_EXECUTABLE), program));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Nor does a skin set installed on this machine count.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), folder.path());
        // WAYLAND_DISPLAY is dropped and DISPLAY names a display that does not exist, made unique
        // by this process id, so the copy cannot reach the desktop's display server.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"),
                           QStringLiteral(":th-skin-%1").arg(QCoreApplication::applicationPid()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(program, {});
        QVERIFY(process.waitForStarted(5000));
        // It then waits in its message box for the user; the test ends it.
        QByteArray errors;
        const bool said = QTest::qWaitFor(
            [&] { return (errors += process.readAllStandardError()).contains("\"Back.bmp\" was found"); },
            10000);
        QVERIFY2(said, errors.constData());
        // The copy never ends by itself while its box waits, so it is killed and reaped.
        process.kill();
        process.waitForFinished(5000);
    }
};

QTEST_MAIN(SkinLookupTest)
#include "SkinLookupTest.moc"

#include "ui/firmware/FirmwarePage.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "ui/firmware/FirmwareFileDialog.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/support/WindowRig.h"

#include <QLineEdit>
#include <QtTest>

using namespace tunerhub;
using tunerhub::test::WindowRig;

namespace {

QLineEdit* valueBoxShowing(FirmwarePage& page, const QString& text) {
    for (QLineEdit* box : page.findChildren<QLineEdit*>())
        if (box->text() == text)
            return box;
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
        QVERIFY(page.softwareBoxEnabled());

        const struct {
            QString shown;
            QString info;
        } cases[] = {{QStringLiteral("TURBO"), QStringLiteral("Hardware Version")},
                     {page.softwareText(), QStringLiteral("Software Version")},
                     {QStringLiteral("CAR ESC"), QStringLiteral("Device Type")}};
        for (const auto& c : cases) {
            QLineEdit* box = valueBoxShowing(page, c.shown);
            QVERIFY2(box, qPrintable(c.shown));
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(page.infoText(), c.info);
        }
    }

    void updateWithoutTheAdaptorOpensNoDialogAndOnlyRestartsThePortTimer() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QVERIFY(!rig.clock().running(TimerId::Port));
        // No link: a file dialog would block this test; the serial fallback never opens one.
        QTest::mouseClick(window.firmwarePage()->updateButton(), Qt::LeftButton);
        QCOMPARE(rig.clock().period(TimerId::Port), 100);
        QCOMPARE(rig.state().connection.transferStep, std::uint8_t{0});
    }

    // What the engine does to the progress window: the state, then word of the change.
    static void showProgress(WindowRig& rig, bool shown) {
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
        QVERIFY(!progress.isEnabled());
        QVERIFY(progress.isWindow());

        rig.state().view.progressCaption = "Transferring.. 50% done.";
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
        QCOMPARE(progress.pos(), QPoint(520, 340));
        QCOMPARE(progress.size(), QSize(690, 70));
        showProgress(rig, false);
    }

    void theFirmwareDialogOffersTheKindsPatternAsItsFileName() {
        const struct {
            FirmwareKind kind;
            QString pattern;
            QString firstFilter;
        } cases[] = {
            {FirmwareKind::Xut, QStringLiteral("*.xut"), QStringLiteral("config Files (*.xut) (*.bin)")},
            {FirmwareKind::Hgm, QStringLiteral("*.hgm"), QStringLiteral("config Files (*.hgm) (*.bin)")},
            {FirmwareKind::Xup, QStringLiteral("*.xup"), QStringLiteral("config Files (*.xup) (*.bin)")}};
        for (const auto& c : cases) {
            FirmwareFileDialog dialog(c.kind, nullptr);
            auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY2(nameBox, "the dialog has no file name box");
            QCOMPARE(nameBox->text(), c.pattern);
            QCOMPARE(dialog.defaultSuffix(), c.pattern.mid(2));
            QCOMPARE(dialog.nameFilters().front(), c.firstFilter);
            QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        }
    }
};

QTEST_MAIN(FirmwarePageTest)
#include "FirmwarePageTest.moc"

/*
 * Drives the main window through a WindowRig with a simulated controller and checks the marks for
 * changes not yet sent: the window's modified flag, the APPLY and page button marks, and the value
 * box mark. Each test makes an edit, sees the marks appear, then sends, reverts, compares, loads
 * or loses it. It then checks whether the marks clear or stay and what the simulated controller
 * holds afterwards. Questions the window asks are answered ahead of time through ModalDriver and
 * checked with allAnswered. marksOf gathers the four marks in one comparable value, so a test
 * compares them against all set or all clear.
 */
#include "core/engine/Session.h"
#include "core/files/SettingsFile.h"
#include "core/layout/ButtonPictures.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimV1Controller.h"
#include "support/CurveFixtures.h"
#include "ui/curves/CurveEditorWidget.h"
#include "ui/kit/ValueBox.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PageActions.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CompareDialog.h"
#include "ui/window/DemoMode.h"
#include "ui/window/SetUpHistoryDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cstdlib>

using namespace tunerhub;
using tunerhub::test::choose;
using tunerhub::test::click;
using tunerhub::test::connectController;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

using Field = tunerhub::test::SettingsField;

// A box counts as marked only when its own unsent flag is set and its accessible description
// starts with "not sent", so what a screen reader hears is checked along with the flag; the cast
// expects every page value box to be a ValueBox.
bool boxMarked(const SettingsPageWidget& page, Field field) {
    const auto* box = static_cast<const ValueBox*>(page.valueBox(field));
    return box->unsent() && box->accessibleDescription().startsWith(QStringLiteral("not sent"));
}

// Everything the window marks, in one list, for comparing before and after.
struct Marks {
    bool title;
    bool apply;
    bool pageButton;
    bool valueBox;
    // The defaulted comparison lets QCOMPARE check all four marks at once.
    bool operator==(const Marks&) const = default;
};

// The page button comes from buttonOfPage, and the box is looked up on that same page's widget.
Marks marksOf(MainWindow& window, std::uint32_t page, Field field) {
    return {window.isWindowModified(), window.button(ButtonId::Apply)->unsentMark(),
            window.button(buttonOfPage(page))->unsentMark(), boxMarked(*window.settingsPage(page), field)};
}

// One data row of the first test for each kind of edit.
enum class Edit { WrittenAtOnce, WaitsForCollect, Curve };

} // namespace

class UnsentChangesTest : public QObject {
    Q_OBJECT

private slots:
    // change -> marked -> APPLY -> not marked, and the controller holds the change.
    void aChangeIsMarkedUntilApplyHasSentIt_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("written at once") << Edit::WrittenAtOnce;
        QTest::newRow("waits for collect") << Edit::WaitsForCollect;
        QTest::newRow("curve") << Edit::Curve;
    }
    void aChangeIsMarkedUntilApplyHasSentIt() {
        QFETCH(Edit, edit);
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        // Before the edit every mark is clear; after it, all four must be set, whatever the kind
        // of edit.
        const Marks none{false, false, false, false};
        const Marks all{true, true, true, true};

        // Throttle and punchRate1 stand for the WrittenAtOnce row; the other rows overwrite both.
        std::uint32_t page = Page::Throttle;
        Field field = &EscSettings::punchRate1;
        switch (edit) {
        case Edit::WrittenAtOnce:
            click(window, ButtonId::Throttle);
            // Opening the page alone marks nothing.
            QCOMPARE(marksOf(window, page, field), none);
            QVERIFY(choose(*window.settingsPage(page), field, 20));
            break;
        case Edit::WaitsForCollect:
            page = Page::General;
            field = &EscSettings::cutoffVoltage;
            click(window, ButtonId::General);
            QVERIFY(choose(*window.settingsPage(page), field, 9));
            // Only its own box changes, but the edit takes it at once.
            QCOMPARE(rig.state().settings.cutoffVoltage, 9u);
            break;
        case Edit::Curve: {
            page = Page::Brake;
            field = &EscSettings::brakeCurve;
            click(window, ButtonId::Brake);
            // The last entry of the brake curve list is the choice that opens the curve editor, as
            // the visibility check below confirms.
            const int custom = window.settingsPage(page)->optionList(field)->count() - 1;
            QVERIFY(choose(*window.settingsPage(page), field, custom));
            CurveEditorWidget& editor = *window.curveEditor(CurveId::Brake);
            QVERIFY(editor.isVisible());
            QVERIFY(!editor.unsentNote()->isVisible());
            // The editor opens with no note because its curve still matches the controller's.
            editor.model().selectPoint(0);
            // The curve being shaped is not the controller's: the editor says so at once, and no
            // longer once it is the controller's again.
            QVERIFY(editor.model().insertAfterSelected());
            QVERIFY(editor.unsentNote()->isVisible());
            // Deleting the inserted point returns the curve to the controller's shape, and the
            // note goes away, so the note follows the shape and not the number of edits.
            QVERIFY(editor.model().deleteSelected());
            QVERIFY(!editor.unsentNote()->isVisible());
            editor.model().selectPoint(0);
            QVERIFY(editor.model().insertAfterSelected());
            // This time the new point is also moved 20 up, so the shape differs and stays
            // different after OK.
            QVERIFY(editor.model().moveSelectedBy(0, 20));
            QVERIFY(editor.unsentNote()->isVisible());
            QTest::mouseClick(editor.button(ButtonId::Ok), Qt::LeftButton);
            // OK leaves the shaped curve in the session as at least one unsent change.
            QVERIFY(window.session().unsent().size() >= 1);
            // The editor says so the next time it opens.
            QVERIFY(choose(*window.settingsPage(page), field, custom));
            QVERIFY(editor.unsentNote()->isVisible());
            QTest::mouseClick(editor.button(ButtonId::Ok), Qt::LeftButton);
            break;
        }
        }
        QCOMPARE(marksOf(window, page, field), all);
        // The title text still carries the [*] placeholder, which Qt replaces with the modified
        // marker.
        QVERIFY(window.windowTitle().contains(QStringLiteral("[*]")));

        // The controller's settings before the send are kept, to compare with the set-up history
        // file written by APPLY.
        const EscSettings before = controller.settings();
        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(marksOf(window, page, field), none);
        // What the controller held before is in the set-up history.
        const QStringList history =
            QDir(rig.backupFolder()).entryList({QStringLiteral("*_setup.DATA")}, QDir::Files);
        QCOMPARE(history.size(), 1);
        const SettingsFileResult kept =
            readSettingsFile((rig.backupFolder() + "/" + history.front()).toStdString());
        QVERIFY(kept.ok());
        // The member pointer picks the edited field in both the file's and the earlier settings.
        QCOMPARE(kept.contents->settings.*field, before.*field);
        QVERIFY(window.session().unsent().empty());
        // After the send, the controller and the pages agree on the field.
        QCOMPARE(controller.settings().*field, rig.state().settings.*field);
        if (edit == Edit::Curve) {
            // For the curve row, the brake curve's points reached the controller and the editor's
            // note is gone.
            QCOMPARE(controller.curve(CurveId::Brake).pointY, rig.state().brakeCurve.data().pointY);
            QVERIFY(!window.curveEditor(CurveId::Brake)->unsentNote()->isVisible());
        }
    }

    // A controller read and applied unchanged gets back exactly what it held: settings, points and
    // tables. Before, its straight boost curve came back in the boost editor's shape, unmarked.
    void applyingWhatTheControllerHoldsChangesNothing_data() {
        QTest::addColumn<std::uint32_t>("boostTiming");
        QTest::addColumn<std::uint32_t>("boostSlope");
        QTest::addColumn<CurveData>("boostCurve");
        QTest::addColumn<std::uint32_t>("throttleCurve");
        QTest::addColumn<CurveData>("throttlePoints");
        // A two-point straight curve, the shape the editor could replace.
        const CurveData straight = shapedCurve({{0, 0}, {100, 100}});
        QTest::newRow("factory") << 0u << 0u << straight << 0u << straight;
        QTest::newRow("boost timing 20deg") << 20u << 0u << straight << 0u << straight;
        QTest::newRow("custom curves")
            << 32u << 1u << shapedCurve({{0, 0}, {20, 40}, {50, 100}, {100, 100}}) << 1u << bentCurve(4);
        // Programmed elsewhere: Linear chosen over a shaped curve, which stays as it is.
        QTest::newRow("linear over a shape") << 64u << 0u << bentCurve(2) << 0u << bentCurve(7);
    }
    // Each row sets the controller's boost and throttle values and curves before plugging, reads
    // them in, opens Boost and applies without any edit.
    void applyingWhatTheControllerHoldsChangesNothing() {
        QFETCH(std::uint32_t, boostTiming);
        QFETCH(std::uint32_t, boostSlope);
        QFETCH(CurveData, boostCurve);
        QFETCH(std::uint32_t, throttleCurve);
        QFETCH(CurveData, throttlePoints);
        WindowRig rig;
        MainWindow& window = rig.window();
        // attach returns the controller the adaptor now owns; it is filled before plugAdaptor so
        // the first read sees these values.
        SimCurrentController& controller =
            rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        controller.settings().boostTiming = boostTiming;
        controller.settings().boostSlope = boostSlope;
        controller.settings().throttleCurve = throttleCurve;
        controller.curve(CurveId::Boost) = boostCurve;
        controller.curve(CurveId::Throttle) = throttlePoints;
        // The snapshot is taken before the read, so anything the window alters while reading or
        // sending shows as a difference.
        const EscSettings settings = controller.settings();
        const CurveSet curves{controller.curve(CurveId::Boost), controller.curve(CurveId::Brake),
                              controller.curve(CurveId::Throttle)};
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        rig.activate();
        click(window, ButtonId::Boost);
        // Opening the Boost page must leave nothing unsent and the title unmodified.
        QVERIFY(window.session().unsent().empty());
        QVERIFY(!window.isWindowModified());

        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        // Exact equality on settings and all three curves: applying what was read must change
        // nothing at all.
        QVERIFY(controller.settings() == settings);
        QVERIFY(controller.curve(CurveId::Boost) == curves.boost);
        QVERIFY(controller.curve(CurveId::Brake) == curves.brake);
        QVERIFY(controller.curve(CurveId::Throttle) == curves.throttle);
        QVERIFY(window.session().unsent().empty());
    }

    // A keyboard choice on a box turned it into a solid red-orange bar until the focus left: the
    // focus frame was filled with the mark's colour. The value shows, the frame and the mark too.
    void aMarkedBoxWithTheFocusShowsItsValue() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        rig.activate();
        click(window, ButtonId::Brake);
        SettingsPageWidget& page = *window.settingsPage(Page::Brake);
        QLineEdit* box = page.valueBox(&EscSettings::brakeRate2);
        // The click gives the box the focus; Escape is pressed before Up, which steps the value to
        // 19.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("19"));
        QVERIFY(boxMarked(page, &EscSettings::brakeRate2));
        // The focus is waited for through the event loop before the box is grabbed.
        QVERIFY(rig.runUntil([&] { return box->hasFocus(); }));

        const QImage shown = box->grab().toImage();
        // The 3-pixel inset leaves the frame out of the area searched for text.
        const QRect inside = shown.rect().adjusted(3, 3, -3, -3);
        int marked = 0;
        int darkInside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                // A pixel counts as mark colour when red and green lie within 24 of C0 and 30 and
                // blue is under 40; dark pixels in the inset are taken as the value's text.
                if (std::abs(colour.red() - 0xC0) < 24 && std::abs(colour.green() - 0x30) < 24 &&
                    colour.blue() < 40)
                    ++marked;
                else if (inside.contains(x, y) && colour.lightness() < 80)
                    ++darkInside; // the value's text
            }
        QVERIFY2(marked > 0, "the unsent mark shows");
        // Marked pixels must stay under a tenth of the grab, so the mark cannot fill the box: a 60
        // by 20 grab allows at most 119.
        QVERIFY2(marked * 10 < shown.width() * shown.height(), qPrintable(QString::number(marked)));
        // More than 20 dark pixels inside mean the value's text was drawn.
        QVERIFY2(darkInside > 20, qPrintable(QString::number(darkInside)));
    }

    void aValueChangedBackIsNoLongerMarked() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        click(window, ButtonId::Turbo);
        SettingsPageWidget& turbo = *window.settingsPage(Page::Turbo);
        const int held = static_cast<int>(controller.settings().turboSlopeOff);
        // One above the held value marks the box and the window.
        QVERIFY(choose(turbo, &EscSettings::turboSlopeOff, held + 1));
        QVERIFY(boxMarked(turbo, &EscSettings::turboSlopeOff));
        QVERIFY(window.isWindowModified());
        // Choosing the held value again clears the box, the Turbo button and the window's modified
        // flag.
        QVERIFY(choose(turbo, &EscSettings::turboSlopeOff, held));
        QVERIFY(!boxMarked(turbo, &EscSettings::turboSlopeOff));
        QVERIFY(!window.button(ButtonId::Turbo)->unsentMark());
        QVERIFY(!window.isWindowModified());
    }

    void aV1ListIsMarkedUntilItsSendCompletes() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimV1Controller& controller =
            rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(kV1SubtypeWithBec, 14));
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        V1Screen& screen = *window.v1Screen();
        QComboBox* list = screen.list(&V1Settings::v1MotorTiming);
        const int held = static_cast<int>(controller.settings().v1MotorTiming);
        // The modulo wraps to the first entry, so with 4 entries and 3 held the other is 0.
        const int other = (held + 1) % list->count();
        list->setCurrentIndex(other);
        // setCurrentIndex does not emit activated, which QComboBox sends only for user choices, so
        // the signal is emitted by hand.
        emit list->activated(other);
        QVERIFY(window.isWindowModified());
        QCOMPARE(list->accessibleDescription(), QStringLiteral("not sent"));
        QVERIFY(list->font().bold());
        QVERIFY(screen.sendButton()->unsentMark());

        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);
        // The send completes in the event loop, so the test runs it until the window is no longer
        // modified.
        QVERIFY(rig.runUntil([&] { return !window.isWindowModified(); }));
        QCOMPARE(controller.settings().v1MotorTiming, std::uint32_t(other));
        QVERIFY(list->accessibleDescription().isEmpty());
        QVERIFY(!screen.sendButton()->unsentMark());
    }

    // Only the rows that differ, with the file's, the pages' and the controller's texts; "Load into
    // pages" loads the file as Import does and leaves it marked as not sent.
    void compareWithFileShowsTheDifferingRowsAndLoads() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t heldDragBrake = controller.settings().dragBrake;
        SettingsFileContents file;
        file.settings = controller.settings();
        // The file differs from the controller in drag brake and brake curve, while the pages
        // differ in turbo delay; these three are the rows expected.
        file.settings.dragBrake = 0;
        file.boost = controller.curve(CurveId::Boost);
        file.brake = shapedCurve({{0, 0}, {30, 60}, {100, 100}});
        file.throttle = controller.curve(CurveId::Throttle);
        const QString path = rig.currentDirectory() + QStringLiteral("/track.DATA");
        QVERIFY(
            writeSettingsFile(path.toStdString(), file.settings, file.boost, file.brake, file.throttle).ok());
        click(window, ButtonId::Turbo);
        // An unsent page change, so loading the file later has something to replace and asks
        // first.
        QVERIFY(choose(*window.settingsPage(Page::Turbo), &EscSettings::turboDelay, 4));

        ModalDriver driver;
        driver.chooseFile(path);
        window.menu().compareWithFile->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        auto* dialog = window.findChild<CompareDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QTableWidget& table = *dialog->table();
        QCOMPARE(table.rowCount(), 3);
        auto row = [&table](int r) {
            return QStringList{table.item(r, 0)->text(), table.item(r, 1)->text(), table.item(r, 2)->text(),
                               table.item(r, 3)->text()};
        };
        // Columns are name, file, pages and controller.
        QCOMPARE(row(0), (QStringList{"DRAG BRAKE", "0%", "10%(*)", "10%(*)"}));
        QCOMPARE(row(1)[0], QStringLiteral("TURBO DELAY"));
        // The file and the controller agree on turbo delay, so only the pages' column differs
        // there.
        QCOMPARE(row(1)[1], row(1)[3]); // the pages' change is the one difference
        QCOMPARE(row(2), (QStringList{"BRAKE CURVE POINTS", "(0,0) (30,60) (100,100)", "(0,0) (100,100)",
                                      "(0,0) (100,100)"}));

        // Queued for the question that loading over the unsent turbo delay change raises.
        driver.answer(QMessageBox::Discard);
        QPushButton* load = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Load into pages"))
                load = button;
        QVERIFY(load);
        load->click();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(rig.state().settings.dragBrake, 0u);
        QCOMPARE(rig.state().brakeCurve.data().pointY, file.brake.pointY);
        QVERIFY(window.isWindowModified());
        // Loading into pages sends nothing: the controller keeps its drag brake.
        QCOMPARE(controller.settings().dragBrake, heldDragBrake); // nothing sent
    }

    // The racer's undo: the set-up replaced by APPLY is listed with what the send changed, and
    // loads back into the pages, marked as not sent.
    void theSetUpHistoryListsAndLoadsTheReplacedSetUp() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t held = controller.settings().punchRate1;
        click(window, ButtonId::Throttle);
        QVERIFY(choose(*window.settingsPage(Page::Throttle), &EscSettings::punchRate1, int(held) + 3));
        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        // APPLY has sent the +3, so the history holds the set-up it replaced.
        QCOMPARE(controller.settings().punchRate1, held + 3);

        window.menu().setUpHistory->trigger();
        auto* dialog = window.findChild<SetUpHistoryDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        // A single APPLY leaves one entry, whose text names the fields the send changed.
        QCOMPARE(dialog->list()->count(), 1);
        // APPLY also stores the boost curve the editor makes of a two-point one: it may be listed too.
        QVERIFY2(dialog->list()->item(0)->text().contains(QStringLiteral("changed by the send (PUNCH RATE1")),
                 qPrintable(dialog->list()->item(0)->text()));
        // Every button with this text is clicked; one is expected.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Load into pages"))
                button->click();
        QCOMPARE(rig.state().settings.punchRate1, held);
        // The replaced value is back in the pages and marked, while the controller keeps its +3.
        QVERIFY(boxMarked(*window.settingsPage(Page::Throttle), &EscSettings::punchRate1));
        QCOMPARE(controller.settings().punchRate1, held + 3); // loaded, not sent
    }

    // Each way of losing unsent changes asks; each answer is checked on the controller.
    void closingAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Send") << int(QMessageBox::Save);
        QTest::newRow("Discard") << int(QMessageBox::Discard);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }
    void closingAsks() {
        QFETCH(int, answer);
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t held = controller.settings().brakeStrength;
        click(window, ButtonId::Brake);
        QVERIFY(choose(*window.settingsPage(Page::Brake), &EscSettings::brakeStrength, int(held) + 1));

        ModalDriver driver;
        // The answer is queued before Exit, whose question blocks until answered.
        driver.answer(QMessageBox::StandardButton(answer));
        window.menu().exit->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The question counts the unsent changes, one here, and offers Save, Discard and Cancel.
        QCOMPARE(driver.seen().front().text, QStringLiteral("1 change has not been sent to the controller."));
        QCOMPARE(driver.seen().front().buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

        if (answer == QMessageBox::Save) {
            // With Save the window stays open until the send has completed, then closes.
            QVERIFY(window.isVisible()); // until the send has completed
            QVERIFY(rig.runUntil([&] { return !window.isVisible(); }));
            QCOMPARE(controller.settings().brakeStrength, held + 1);
        } else {
            QCOMPARE(window.isVisible(), answer == QMessageBox::Cancel);
            // Discard closes and Cancel keeps the window; either way a second of rig time must
            // bring no send.
            rig.advance(1000);
            QCOMPARE(controller.settings().brakeStrength, held);
        }
    }

    void closingDuringASendSaysWhatStoppingMeans() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        // Closing right after APPLY catches the send in progress.
        click(window, ButtonId::Apply);
        ModalDriver driver;
        driver.answer(QMessageBox::Cancel);
        window.close();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The question warns that stopping could leave only part of the new settings, and Cancel
        // keeps the window open while the send goes on to finish.
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("only part of the new settings")));
        QVERIFY(window.isVisible());
        QVERIFY(rig.waitUntilIdle());
    }

    // Unplugging loses nothing: the choice stays, and is still the racer's when the same
    // controller comes back.
    void theDemoUnplugKeepsWhatIsNotSent() {
        WindowRig rig;
        MainWindow& window = rig.window();
        // The same action turns demo mode on and off; its controller is reached through the demo's
        // bus.
        window.menu().demoMode->trigger();
        QVERIFY(rig.waitForRead());
        rig.activate();
        auto& controller = *static_cast<SimCurrentController*>(window.demo()->bus().adaptor().device());
        const std::uint32_t held = controller.settings().dragBrake;
        click(window, ButtonId::Brake);
        QVERIFY(choose(*window.settingsPage(Page::Brake), &EscSettings::dragBrake, int(held) + 2));

        ModalDriver driver;
        // Turning demo mode off asks nothing, as the empty list of seen boxes shows, and the pages
        // keep the +2.
        window.menu().demoMode->trigger();
        QVERIFY(!window.demoModeOn());
        QCOMPARE(rig.state().settings.dragBrake, held + 2);
        window.menu().demoMode->trigger();
        // Reading the same controller again must not overwrite the unsent value, which stays
        // marked and unsent.
        QVERIFY(rig.waitForRead());
        rig.advance(500);
        QVERIFY2(driver.allAnswered() && driver.seen().empty(), qPrintable(driver.report()));
        QCOMPARE(rig.state().settings.dragBrake, held + 2);
        QCOMPARE(controller.settings().dragBrake, held);
        QVERIFY(window.isWindowModified());
        QVERIFY(window.button(ButtonId::Apply)->unsentMark());
    }

    // The commands that replace the whole set-up ask with Discard / Cancel only.
    void replacingCommandsAsk_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("discard");
        // Eight rows: each of the four commands answered once with Discard and once with Cancel.
        for (const bool discard : {true, false}) {
            const char* answer = discard ? "Discard" : "Cancel";
            QTest::addRow("Reset Default, %s", answer) << 0 << discard;
            QTest::addRow("preset, %s", answer) << 1 << discard;
            QTest::addRow("Import, %s", answer) << 2 << discard;
            QTest::addRow("DEFAULT, %s", answer) << 3 << discard;
        }
    }
    void replacingCommandsAsk() {
        QFETCH(int, command);
        QFETCH(bool, discard);
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const EscSettings held = controller.settings();
        click(window, ButtonId::Throttle);
        QVERIFY(choose(*window.settingsPage(Page::Throttle), &EscSettings::punchRate2, 3));
        // The General page is shown before any command; the preset choice is made there.
        click(window, ButtonId::General);

        ModalDriver driver;
        driver.answer(discard ? QMessageBox::Discard : QMessageBox::Cancel);
        // Index 5 in the profile list, as used by the preset row.
        constexpr int kStock135 = 5;
        if (command == 0) {
            window.menu().resetDefault->trigger();
        } else if (command == 1) {
            QVERIFY(choose(*window.settingsPage(Page::General), &EscSettings::profile, kStock135));
        } else if (command == 2) {
            // After Discard, Import goes on to its file dialog, which is cancelled here.
            if (discard)
                driver.cancelFileDialog();
            window.menu().importSettings->trigger();
        } else {
            click(window, ButtonId::Default);
        }
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // Commands that replace the whole set-up offer only Discard and Cancel.
        QCOMPARE(driver.seen().front().buttons, QMessageBox::Discard | QMessageBox::Cancel);
        rig.advance(500);
        QVERIFY(rig.waitUntilIdle());

        // After Cancel the controller holds what it held, the edit is still marked, the profile is
        // unchanged and the DEFAULT button is released.
        if (!discard) {
            QCOMPARE(controller.settings(), held);
            QCOMPARE(rig.state().settings.punchRate2, 3u); // the change is still there, still marked
            QVERIFY(window.isWindowModified());
            QCOMPARE(rig.state().settings.profile, rig.state().settings.appliedProfile);
            QCOMPARE(window.activeCommand(), Command::None); // DEFAULT shows released again
            return;
        }
        // After Discard, Reset Default and DEFAULT send the factory value, the preset sends its
        // row's table entry at index 7, and a cancelled Import sends nothing.
        if (command == 0 || command == 3)
            QCOMPARE(controller.settings().punchRate2, factoryDefaults().punchRate2);
        else if (command == 1)
            QCOMPARE(controller.settings().punchRate2, std::uint32_t(presetProfiles[kStock135][7]));
        else
            QCOMPARE(controller.settings(), held); // a cancelled file dialog: nothing sent
    }
};

QTEST_MAIN(UnsentChangesTest)
#include "UnsentChangesTest.moc"

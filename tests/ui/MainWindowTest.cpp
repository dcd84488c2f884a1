/*
 * Drives the main window through a WindowRig with a simulated USB adaptor and, where needed, a
 * SimCurrentController behind it, and checks what the racer sees: lamps, background file, start
 * hint, visible pages, button pictures, progress window, menus and timers. Each slot builds its
 * own rig, so no state carries from one test to the next. The helpers click real button widgets,
 * read a button's picture after pending events are handled, list the pages on show, and attach a
 * controller to the rig's adaptor. Most tests first plug the adaptor and wait for a read, because
 * the buttons change nothing until a first read has finished.
 */
#include "core/engine/Session.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimCurrentController.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalAnswerer.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/WindowRig.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tunerhub;
using tunerhub::test::kLampOffPicture;
using tunerhub::test::kLampOnPicture;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

// The nine buttons of the row, used to check that each one is shown or hidden together, for
// example in LCD mode where only FIRMWARE stays visible.
constexpr std::array kRowButtons{ButtonId::Firmware, ButtonId::General, ButtonId::Throttle,
                                 ButtonId::Brake,    ButtonId::Boost,   ButtonId::Turbo,
                                 ButtonId::Data,     ButtonId::Apply,   ButtonId::Default};

// Clicks the widget that window.button returns, so the click goes through the button's own mouse
// handling rather than calling a slot directly.
void click(MainWindow& window, int buttonId) {
    QTest::mouseClick(window.button(buttonId), Qt::LeftButton);
}

// Handles pending events before reading, so a picture change queued by the click is applied before
// the number is compared.
int picture(MainWindow& window, int buttonId) {
    QCoreApplication::processEvents();
    return window.button(buttonId)->shownPicture();
}

// Walks every page number from Page::Firmware to Page::Data inclusive and keeps the visible ones
// in ascending order, so a comparison with a one-element vector checks that exactly that page
// shows.
std::vector<std::uint32_t> visiblePages(MainWindow& window) {
    std::vector<std::uint32_t> shown;
    for (std::uint32_t number = Page::Firmware; number <= Page::Data; ++number)
        if (window.page(number)->isVisible())
            shown.push_back(number);
    return shown;
}

// The adaptor takes the unique_ptr and hands back a reference, so the controller lives as long as
// the rig's adaptor and the test can read its settings after a send.
SimCurrentController& attachController(WindowRig& rig) {
    return rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
}

} // namespace

// Each slot is a separate Qt Test case, run in declaration order, and each one creates a fresh
// WindowRig.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheButtonRowOnTheHomeBackground() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QCOMPARE(window.windowTitle(), QStringLiteral("Tuner Hub V8.0[*]"));
        // The client area is checked at a fixed pixel size, so any change to the window layout
        // must keep this size or update the expected value.
        QCOMPARE(window.clientArea()->size(), QSize(848, 584));
        QCOMPARE(window.escLabel()->text(), QStringLiteral("ESC"));
        QCOMPARE(window.usbLabel()->text(), QStringLiteral("USB"));
        QVERIFY(window.escLabel()->isVisible() && window.usbLabel()->isVisible());
        // With no adaptor plugged in, both lamps show the off picture.
        QCOMPARE(rig.escLampPicture(), kLampOffPicture);
        QCOMPARE(rig.usbLampPicture(), kLampOffPicture);
        for (int id : kRowButtons)
            QVERIFY2(window.button(id)->isVisible(), qPrintable(QString::number(id)));
        // The language tabs work from the start; English is the language in use.
        QVERIFY(window.button(ButtonId::English)->isEnabled() &&
                window.button(ButtonId::English)->isChecked());
        QVERIFY(window.button(ButtonId::Chinese)->isEnabled() &&
                !window.button(ButtonId::Chinese)->isChecked());
        QCOMPARE(window.shownBackgroundFile(), QStringLiteral("Back.bmp"));
        QVERIFY(visiblePages(window).empty());
        QVERIFY(!window.progressWindow()->isVisible());
        rig.screenshot(QStringLiteral("no-device"));

        // Until a first read has finished the buttons change nothing and send nothing.
        for (int id : {ButtonId::General, ButtonId::Firmware, ButtonId::Apply, ButtonId::Default})
            click(window, id);
        // The four clicks before any read must leave no page chosen, no command running and no
        // message in the adaptor's log.
        QCOMPARE(rig.state().pages.currentPage, Page::NoneChosen);
        QCOMPARE(rig.window().activeCommand(), Command::None);
        // The General button still shows the same number it returns to when another page is
        // chosen, so the click did not highlight it.
        QCOMPARE(picture(window, ButtonId::General), 141);
        QVERIFY(visiblePages(window).empty());
        QVERIFY(rig.bus().adaptor().log().messages.empty());
    }

    void demoConnectionReadsTheControllerAndSwitchesPages() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = attachController(rig);
        // The controller is attached before the plug, so the first connection finds both the
        // adaptor and the controller.
        rig.plugAdaptor();

        // The USB lamp lights first (the adaptor answers), then the ESC lamp (the controller).
        rig.runUntil([&] { return rig.usbLampPicture() == kLampOnPicture; });
        QCOMPARE(rig.usbLampPicture(), kLampOnPicture);
        QCOMPARE(rig.escLampPicture(), kLampOffPicture);
        rig.runUntil([&] { return rig.escLampPicture() == kLampOnPicture; });
        QCOMPARE(rig.escLampPicture(), kLampOnPicture);
        // The progress window shows while the read runs and must hide again once the read is over.
        QVERIFY(rig.runUntil([&] { return window.progressWindow()->isVisible(); }));
        QVERIFY(rig.waitForRead());
        QVERIFY(rig.runUntil([&] { return !window.progressWindow()->isVisible(); }));
        // After the read the background switches from Back.bmp, and the settings in the window's
        // state match what the simulated controller holds.
        QCOMPARE(window.shownBackgroundFile(), QStringLiteral("V3Menu.bmp"));
        QCOMPARE(rig.state().settings.maxEscTemperature, controller.settings().maxEscTemperature);
        QVERIFY(!window.firmwarePage()->softwareText().isEmpty());

        click(window, ButtonId::General);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::General});
        // The chosen button shows its own highlighted number; when Throttle is clicked next,
        // General falls back to the number it has when not chosen.
        QCOMPARE(picture(window, ButtonId::General), 173);
        rig.screenshot(QStringLiteral("demo-connected"));

        click(window, ButtonId::Throttle);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::Throttle});
        QCOMPARE(picture(window, ButtonId::Throttle), 174);
        QCOMPARE(picture(window, ButtonId::General), 141);

        click(window, ButtonId::Data);
        // The Data page formats the controller's temperature with the unit text written directly
        // after the number.
        QCOMPARE(window.settingsPage(Page::Data)->valueText(&EscSettings::maxEscTemperature),
                 QStringLiteral("%1degree celsius").arg(controller.settings().maxEscTemperature));

        // APPLY stays highlighted while the send runs; the controller ends up with the record.
        window.session().choose(&EscSettings::punchRate1, 21);
        window.session().choose(&EscSettings::turboTiming, 25);
        click(window, ButtonId::Apply);
        // While the send runs, activeCommand is Apply and APPLY keeps its busy picture; after
        // waitUntilIdle both go back.
        QCOMPARE(rig.window().activeCommand(), Command::Apply);
        QCOMPARE(picture(window, ButtonId::Apply), 167);
        QVERIFY(window.progressWindow()->isVisible());
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(rig.window().activeCommand(), Command::None);
        QCOMPARE(picture(window, ButtonId::Apply), 134);
        // The u suffix matches the unsigned settings fields, so QCOMPARE compares values of the
        // same type.
        QCOMPARE(controller.settings().punchRate1, 21u);
        QCOMPARE(controller.settings().turboTiming, 25u);
        QVERIFY(rig.runUntil([&] { return !window.progressWindow()->isVisible(); }));

        click(window, ButtonId::Firmware);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::Firmware});
        // The Firmware page's device and hardware texts come from the simulated controller that
        // was read.
        QCOMPARE(window.firmwarePage()->deviceText(), QStringLiteral("CAR ESC"));
        QCOMPARE(window.firmwarePage()->hardwareText(), QStringLiteral("TURBO"));
        rig.screenshot(QStringLiteral("firmware-page"));
    }

    void clickingThePageShownChangesNothingAndDefaultMovesTheHighlight() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = attachController(rig);
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());

        // Clicking BRAKE twice must still leave only the Brake page shown and its button
        // highlighted.
        click(window, ButtonId::Brake);
        click(window, ButtonId::Brake);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::Brake});
        QCOMPARE(picture(window, ButtonId::Brake), 170);

        // DEFAULT replaces a choice not sent only once the racer lets it go.
        window.session().choose(&EscSettings::dragBrake, 55);
        // The driver answers the next message box with Discard; allAnswered fails the test if that
        // box never came up.
        ModalDriver driver;
        driver.answer(QMessageBox::Discard);
        click(window, ButtonId::Default);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(picture(window, ButtonId::Default), 172);
        QCOMPARE(picture(window, ButtonId::Apply), 134);
        QVERIFY(rig.waitUntilIdle());
        // After DEFAULT the drag brake is 10 both in the window's state and in the controller, so
        // the defaults were sent as well as shown.
        QCOMPARE(rig.state().settings.dragBrake, 10u);
        QCOMPARE(controller.settings().dragBrake, 10u);
        QCOMPARE(window.settingsPage(Page::Brake)->valueText(&EscSettings::dragBrake),
                 QStringLiteral("10%(*)"));
    }

    // The start screen says what is there: before the adaptor, once it answers alone (in both
    // languages, within its pill), and with a controller behind it the controller's own picture.
    void theStartScreenSaysWhetherTheAdaptorIsFound() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QLabel* hint = window.homeHint();
        QCOMPARE(window.shownBackgroundFile(), QStringLiteral("Back.bmp"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Connect the USB adaptor and switch the speed controller on"));

        rig.plugAdaptor(); // nothing behind the adaptor, as with --demo none
        // The adaptor alone lights the USB lamp and changes the hint, but the background stays on
        // the home screen.
        QVERIFY(rig.runUntil([&] { return rig.state().connection.adaptorState; }));
        QCOMPARE(rig.usbLampPicture(), kLampOnPicture);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("USB adaptor found: switch the speed controller on"));
        // The accessible name follows the hint text, so a screen reader reads the same message.
        QCOMPARE(hint->accessibleName(), hint->text());
        rig.screenshot(QStringLiteral("adaptor-without-controller"));

        window.chooseLanguage(Language::Chinese);
        QVERIFY(hint->text() != QStringLiteral("USB adaptor found: switch the speed controller on"));
        // The Chinese hint must differ from the English one and fit within the label's width in
        // that label's font.
        QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
        window.chooseLanguage(Language::English);

        // A controller attached while the adaptor is already plugged in is read without
        // unplugging, and the hint then hides.
        attachController(rig);
        QVERIFY(rig.waitForRead());
        QVERIFY(window.shownBackgroundFile() != QStringLiteral("Back.bmp"));
        QVERIFY(!hint->isVisible());
    }

    void lcdProgramBoxOnlyWhileTheAdaptorAnswersAlone() {
        WindowRig rig;
        MainWindow& window = rig.window();
        rig.plugAdaptor(); // nothing behind the adaptor
        QVERIFY(rig.runUntil([&] { return rig.state().connection.adaptorState; }));

        // The LCD box command is allowed here because the adaptor answers with nothing behind it.
        window.menu().lcdProgramBox->trigger();
        QCOMPARE(rig.state().connection.lcdBoxMode, true);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::Firmware});
        for (int id : kRowButtons)
            QCOMPARE(window.button(id)->isVisible(), id == ButtonId::Firmware);
        QCOMPARE(window.firmwarePage()->deviceText(), QStringLiteral("LCD PROGRAM"));
        // In this mode the hardware text is the adaptor's own version text, and the software box
        // is hidden.
        QCOMPARE(window.firmwarePage()->hardwareText(),
                 QString::fromStdString(rig.state().connection.adaptorVersionText));
        QVERIFY(!window.firmwarePage()->softwareBoxShown());
        // The ESC lamp is on with the LCD label, although no controller is attached.
        QCOMPARE(window.escLabel()->text(), QStringLiteral("LCD"));
        QCOMPARE(rig.escLampPicture(), kLampOnPicture);
        // FIRMWARE keeps the Firmware page in this mode, busy or not.
        click(window, ButtonId::Firmware);
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::Firmware});
        rig.screenshot(QStringLiteral("lcd-program-box"));

        // A controller turns up: once it is read, "ESC Speed Controller" brings the pages back.
        attachController(rig);
        QVERIFY(rig.waitForRead());
        // Leaving LCD mode after a read brings back the ESC label, the controller's hardware text,
        // the General page and the whole button row.
        window.menu().escSpeedController->trigger();
        QCOMPARE(rig.state().connection.lcdBoxMode, false);
        QCOMPARE(window.escLabel()->text(), QStringLiteral("ESC"));
        QCOMPARE(window.firmwarePage()->hardwareText(), QStringLiteral("TURBO"));
        QCOMPARE(visiblePages(window), std::vector<std::uint32_t>{Page::General});
        for (int id : kRowButtons)
            QVERIFY(window.button(id)->isVisible());

        // With a controller answering, the LCD box command does nothing.
        window.menu().lcdProgramBox->trigger();
        // The mode flag stays false when a controller answers.
        QCOMPARE(rig.state().connection.lcdBoxMode, false);
    }

    void escSpeedControllerOutsideLcdModeDoesNothing() {
        WindowRig rig;
        MainWindow& window = rig.window();
        attachController(rig);
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        window.menu().escSpeedController->trigger();
        // Outside LCD mode the command leaves currentPage at NoPrevious and shows no page.
        QCOMPARE(rig.state().pages.currentPage, Page::NoPrevious);
        QVERIFY(visiblePages(window).empty());
    }

    void removingTheAdaptorMidReadReturnsToNoDevice() {
        WindowRig rig;
        MainWindow& window = rig.window();
        attachController(rig);
        rig.plugAdaptor();
        // Pull it out while the curves are being read.
        QVERIFY(rig.runUntil([&] { return rig.state().connection.transferStep == 16; }));
        rig.unplugAdaptor();

        // Unplugging must reset every connection flag and stop the Transfer timer, so that a
        // half-finished transfer does not tick on.
        const ConnectionState& connection = rig.state().connection;
        QCOMPARE(connection.linkType, LinkType::None);
        QCOMPARE(connection.adaptorState, false);
        QCOMPARE(connection.escState, false);
        QCOMPARE(connection.transferBusy, false);
        QVERIFY(!rig.clock().running(TimerId::Transfer));
        QCOMPARE(rig.escLampPicture(), kLampOffPicture);
        QCOMPARE(rig.usbLampPicture(), kLampOffPicture);
        QVERIFY(visiblePages(window).empty());
        for (int id : kRowButtons)
            QVERIFY(window.button(id)->isVisible());

        // Plugged in again, it connects and reads from the start.
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
    }

    void exitClosesTheWindowAndEnterAndEscapeDoNot() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QVERIFY(window.isVisible());
        // The Reconnect timer is already running as soon as the window starts.
        QVERIFY(rig.clock().running(TimerId::Reconnect));
        // A main window is no dialog: the keys that accept or cancel one leave it open.
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        // Exit closes the window, and the Port, Transfer and Reconnect timers must all be stopped
        // afterwards.
        window.menu().exit->trigger();
        QVERIFY(!window.isVisible());
        // Nothing ticks on for a closed window: the reconnect timer the start began is stopped.
        for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect})
            QVERIFY(!rig.clock().running(id));
    }

    void demoModePlugsTheSimulatedAdaptorInAndOut() {
        WindowRig rig;
        MainWindow& window = rig.window();
        // Demo mode plugs in a simulated adaptor with a controller, so a read finishes without
        // attachController.
        window.menu().demoMode->trigger();
        QVERIFY(window.demoModeOn());
        QVERIFY(window.menu().demoMode->isChecked());
        QVERIFY(rig.waitForRead());
        QCOMPARE(window.shownBackgroundFile(), QStringLiteral("V3Menu.bmp"));

        // The second trigger unplugs it again: the link type goes back to None and the USB lamp
        // goes off.
        window.menu().demoMode->trigger();
        QVERIFY(!window.demoModeOn());
        QVERIFY(!window.menu().demoMode->isChecked());
        QCOMPARE(rig.state().connection.linkType, LinkType::None);
        QCOMPARE(rig.usbLampPicture(), kLampOffPicture);
    }

    // The menu names its commands and the program rightly, and About carries the program's name.
    void menusAndAboutAreSpeltRight() {
        WindowRig rig;
        MainWindow& window = rig.window();
        QCOMPARE(window.menu().importSettings->text(), QStringLiteral("Import ESC Data"));
        QCOMPARE(window.menu().about->text(), QStringLiteral("&About Tuner Hub..."));
        // Each top-level action is either a menu, whose items are checked, or a plain action,
        // which is checked itself; submenus below that first level are not walked.
        for (QAction* menu : window.menuBar()->actions()) {
            const QList<QAction*> items = menu->menu() ? menu->menu()->actions() : QList<QAction*>{menu};
            for (QAction* item : items)
                for (const char* slip : {"Inport", "KrvPro"})
                    QVERIFY2(!item->text().contains(QLatin1String(slip)), qPrintable(item->text()));
        }
        QString title;
        // The answerer records the title and closes the modal so that trigger returns; a count of
        // one shows that exactly one modal opened.
        test::ModalAnswerer answerer([&title](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        window.menu().about->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(title, QStringLiteral("About Tuner Hub"));
    }
};

// QTEST_MAIN provides main() for the test run, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

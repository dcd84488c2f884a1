/*
 * Drives the main window against a simulated controller through a WindowRig and checks that
 * settings chosen on the pages reach the controller. Each slot builds its own rig and connects the
 * controller before touching the window. Tests use the shared helpers to pick list positions or
 * press keys, then press APPLY or DEFAULT, or choose a preset. They then wait for the rig to go
 * idle and compare the controller's settings field by field, using the parameterOrder descriptors
 * for the field list and the failure names.
 */
#include "core/layout/ButtonPictures.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/sim/SimCurrentController.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PageActions.h"
#include "ui/support/WindowRig.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace tunerhub;
using tunerhub::test::choose;
using tunerhub::test::click;
using tunerhub::test::connectController;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

using Field = tunerhub::test::SettingsField;

} // namespace

// No state lives between slots, because each test creates and tears down its own rig, window and
// controller.
class SettingsOnSimulatorTest : public QObject {
    Q_OBJECT

private slots:
    // Choices on four pages, then APPLY: the controller holds exactly those and nothing else moved.
    void chosenOptionsReachTheControllerThroughApply() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        // Starting from a copy of the controller's current settings means that fields nobody
        // touches must keep their original values in the later comparison.
        EscSettings expected = controller.settings();

        // The list position doubles as the raw value expected on the controller, as the cast in
        // the loop below shows.
        struct Choice {
            int button;
            std::uint32_t page;
            Field field;
            int position;
        };
        const Choice choices[] = {
            {ButtonId::General, Page::General, &EscSettings::cutoffVoltage, 7}, // waits for APPLY
            {ButtonId::Throttle, Page::Throttle, &EscSettings::punchRate1, 21}, // written at once
            {ButtonId::Brake, Page::Brake, &EscSettings::brakeStrength, 5},
            {ButtonId::Turbo, Page::Turbo, &EscSettings::turboDelay, 10}, // waits for APPLY
            {ButtonId::Turbo, Page::Turbo, &EscSettings::turboSlopeOff, 5},
        };
        // The page button is clicked for every entry, so the second Turbo entry clicks an already
        // open page.
        for (const Choice& c : choices) {
            click(window, c.button);
            QVERIFY(window.settingsPage(c.page)->isVisible());
            QVERIFY(choose(*window.settingsPage(c.page), c.field, c.position));
            expected.*c.field = std::uint32_t(c.position);
        }
        // Before APPLY, the page already shows the chosen turboDelay position 10 as "0.5S".
        QCOMPARE(window.settingsPage(Page::Turbo)->valueText(&EscSettings::turboDelay),
                 QStringLiteral("0.5S"));

        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        // Every descriptor is compared, not only the five chosen fields, so any unexpected change
        // fails with that field's name.
        for (const FieldDescriptor& descriptor : parameterOrder())
            QVERIFY2(controller.settings().*descriptor.field == expected.*descriptor.field, descriptor.name);
        // The rig's own state agrees with the controller after the transfer.
        QCOMPARE(rig.state().settings.cutoffVoltage, 7u);
    }

    // A preset goes to the controller on the next timer tick, without APPLY, and every page shows it.
    void aChosenPresetIsSentWithinOneTick() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        click(window, ButtonId::General);
        SettingsPageWidget& general = *window.settingsPage(Page::General);
        constexpr int kStock135 = 5;
        const PresetRow& preset = presetProfiles[kStock135];
        // Looks for a logged message that is exactly the two bytes 0xA4 and preset[0].
        auto firstPairSent = [&rig, &preset] {
            for (const SimLogEntry& message : rig.bus().adaptor().log().messages)
                if (message.bytes == std::vector<std::uint8_t>{0xA4, preset[0]})
                    return true;
            return false;
        };
        // Clearing the log first stops traffic from connecting from satisfying the predicate.
        rig.bus().adaptor().log().clear();

        const std::uint64_t ticksBefore = rig.clock().ticks(TimerId::Transfer);
        QVERIFY(choose(general, &EscSettings::profile, kStock135));
        // Choosing only queues the preset, so nothing may have been sent synchronously.
        QVERIFY(!firstPairSent());
        QVERIFY(rig.runUntil(firstPairSent, 1000));
        // Exactly one Transfer tick passed between the choice and the send.
        QCOMPARE(rig.clock().ticks(TimerId::Transfer) - ticksBefore, std::uint64_t{1});
        QCOMPARE(rig.state().settings.appliedProfile, std::uint32_t(kStock135));

        QVERIFY(rig.waitUntilIdle());
        // The first kParameterCount descriptors line up with the preset row's columns, so
        // preset[i] is compared with the i-th field.
        const auto fields = parameterOrder().first(kParameterCount);
        for (std::size_t i = 0; i < kParameterCount; ++i)
            QVERIFY2(controller.settings().*fields[i].field == preset[i], fields[i].name);
        // Pages other than the one used to choose the preset also refresh their displayed values.
        QCOMPARE(window.settingsPage(Page::Boost)->valueText(&EscSettings::boostTiming),
                 QStringLiteral("30deg"));
        QCOMPARE(window.settingsPage(Page::Boost)->valueText(&EscSettings::stabilityAssist),
                 QStringLiteral("No"));
    }

    // Defaults on every page, curve types linear, sent to the controller.
    void defaultPutsEveryPageBack() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        click(window, ButtonId::Brake);
        // Drag brake 55 is chosen but never applied, which leaves an unsent change behind.
        QVERIFY(choose(*window.settingsPage(Page::Brake), &EscSettings::dragBrake, 55));
        click(window, ButtonId::General);
        // The unsent drag brake is asked about before the preset replaces it.
        ModalDriver driver;
        // A Discard answer is queued for the message box that choosing the preset raises.
        driver.answer(QMessageBox::Discard);
        QVERIFY(choose(*window.settingsPage(Page::General), &EscSettings::profile, 8));
        // This fails with the driver's report if the expected dialog never appeared or was
        // answered differently.
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The result is ignored here because the QCOMPARE that follows gives a clearer failure.
        rig.runUntil([&] { return rig.state().settings.appliedProfile == 8u; });
        QCOMPARE(rig.state().settings.appliedProfile, 8u);
        QVERIFY(rig.waitUntilIdle());

        click(window, ButtonId::Default);
        QVERIFY(rig.waitUntilIdle());
        // DEFAULT also resets the profile selection to 0.
        QCOMPARE(rig.state().settings.profile, 0u);
        const EscSettings defaults = factoryDefaults();
        for (const FieldDescriptor& descriptor : parameterOrder().first(kParameterCount))
            QVERIFY2(controller.settings().*descriptor.field == defaults.*descriptor.field, descriptor.name);
        // The discarded 55 is gone, and drag brake shows its default text.
        QCOMPARE(window.settingsPage(Page::Brake)->valueText(&EscSettings::dragBrake),
                 QStringLiteral("10%(*)"));
    }

    // From the keyboard alone: Tab to the THROTTLE button, Space, Tab into the page, the arrows
    // choose, Tab on to APPLY and Space sends.
    void aPageOperatedFromTheKeyboardAlone() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        auto tabTo = [&window](QWidget* target) {
            // At most 30 Tab presses are made, sent to the focused widget or to the window when
            // nothing has focus, so an unreachable target fails instead of looping.
            for (int presses = 0; presses < 30 && QApplication::focusWidget() != target; ++presses)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                                Qt::Key_Tab);
            return QApplication::focusWidget() == target;
        };
        QVERIFY(tabTo(window.button(ButtonId::Throttle)));
        QCOMPARE(window.button(ButtonId::Throttle)->accessibleName(), QStringLiteral("THROTTLE"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        SettingsPageWidget& throttle = *window.settingsPage(Page::Throttle);
        QVERIFY(throttle.isVisible());

        QVERIFY(tabTo(throttle.valueBox(&EscSettings::punchRate1)));
        // Focusing the value box by Tab already shows its option list.
        QVERIFY(throttle.optionList(&EscSettings::punchRate1)->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), throttle.valueBox(&EscSettings::punchRate2));
        // One Down press on punchRate2 changes the state at once, to a stored 15 displayed as
        // "16".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(rig.state().settings.punchRate2, 15u);
        QCOMPARE(throttle.valueText(&EscSettings::punchRate2), QStringLiteral("16"));
        // Escape closes a list, never the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(QApplication::focusWidget(), throttle.valueBox(&EscSettings::punchRate2));

        QVERIFY(tabTo(window.button(ButtonId::Apply)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The command is checked right after Space, before the transfer finishes.
        QCOMPARE(rig.window().activeCommand(), Command::Apply);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate2, 15u);
    }

    // Apart from list visibility, nothing is asserted here; each page's open list is captured for
    // inspection.
    void screenshotsOfEachPageWithAListOpen() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        const std::vector<std::tuple<int, std::uint32_t, Field, const char*>> pages{
            {ButtonId::General, Page::General, &EscSettings::cutoffVoltage, "general"},
            {ButtonId::Throttle, Page::Throttle, &EscSettings::punchRate1, "throttle"},
            {ButtonId::Brake, Page::Brake, &EscSettings::brakeStrength, "brake"},
            {ButtonId::Boost, Page::Boost, &EscSettings::boostTiming, "boost"},
            {ButtonId::Turbo, Page::Turbo, &EscSettings::turboActivation, "turbo"},
            {ButtonId::Data, Page::Data, &EscSettings::maxEscTemperature, "data"},
        };
        for (const auto& [button, number, field, name] : pages) {
            click(window, button);
            SettingsPageWidget& page = *window.settingsPage(number);
            QTest::mouseClick(page.valueBox(field), Qt::LeftButton);
            // optionList may return null, and then only the screenshot is taken.
            if (QListWidget* list = page.optionList(field))
                QVERIFY(list->isVisible());
            // Files are named from the tuple, for example "settings-general".
            rig.screenshot(QStringLiteral("settings-%1").arg(QString::fromLatin1(name)));
        }
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included in the same file.
QTEST_MAIN(SettingsOnSimulatorTest)
#include "SettingsOnSimulatorTest.moc"

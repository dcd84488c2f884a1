// The racer's edit through the window on the simulator: what is chosen stays the racer's until it
// is sent or let go, whatever the send, the adaptor or the commands do meanwhile.

#include "core/engine/Session.h"
#include "core/layout/ButtonPictures.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimV1Controller.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/ValueBox.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PageActions.h"
#include "ui/support/WindowRig.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <vector>

using namespace tunerhub;
using tunerhub::test::choose;
using tunerhub::test::click;
using tunerhub::test::connectController;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

using Bytes = std::vector<std::uint8_t>;

bool boxMarked(const SettingsPageWidget& page, std::uint32_t EscSettings::*field) {
    return static_cast<const ValueBox*>(page.valueBox(field))->unsent();
}

// The messages the device took from `from` on.
std::vector<Bytes> messagesSince(WindowRig& rig, std::size_t from) {
    std::vector<Bytes> messages;
    const auto& log = rig.bus().adaptor().log().messages;
    for (std::size_t i = from; i < log.size(); ++i)
        messages.push_back(log[i].bytes);
    return messages;
}

} // namespace

class EditFlowTest : public QObject {
    Q_OBJECT

private slots:
    // What APPLY sends is what the pages showed when it was pressed. A choice made while that send
    // runs does not count as held: it stays marked, and the next APPLY sends it.
    void aChoiceWhileASendRunsStaysMarkedAndTheNextApplySendsIt() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const EscSettings held = controller.settings();
        click(window, ButtonId::Throttle);
        SettingsPageWidget& throttle = *window.settingsPage(Page::Throttle);
        QVERIFY(choose(throttle, &EscSettings::punchRate1, int(held.punchRate1) + 3));

        click(window, ButtonId::Apply);
        // The settings frame is out; the curves follow.
        QVERIFY(rig.runUntil([&] { return rig.state().connection.transferStep == 17; }));
        QVERIFY(window.isBusy());
        // The racer clicks beside the progress window, back into the main window.
        rig.activate();
        QVERIFY(choose(throttle, &EscSettings::punchRate2, int(held.punchRate2) + 2));
        QVERIFY(rig.waitUntilIdle());

        QCOMPARE(controller.settings().punchRate1, held.punchRate1 + 3);
        QCOMPARE(controller.settings().punchRate2, held.punchRate2);
        QVERIFY(!boxMarked(throttle, &EscSettings::punchRate1));
        QVERIFY(boxMarked(throttle, &EscSettings::punchRate2));
        QVERIFY(window.button(ButtonId::Apply)->unsentMark());
        QVERIFY(window.isWindowModified());

        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate2, held.punchRate2 + 2);
        QVERIFY(!boxMarked(throttle, &EscSettings::punchRate2));
        QVERIFY(!window.isWindowModified());
    }

    // Reset Default starts its send a second time; that is a restart of one operation on either
    // generation, with the wire as before: the first pair twice for a current controller, the
    // first-generation frame once.
    void resetDefaultIsOneOperation_data() {
        QTest::addColumn<bool>("firstGeneration");
        QTest::newRow("current") << false;
        QTest::newRow("first generation") << true;
    }
    void resetDefaultIsOneOperation() {
        QFETCH(bool, firstGeneration);
        WindowRig rig;
        MainWindow& window = rig.window();
        if (firstGeneration) {
            rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(kV1SubtypeWithBec, 14));
            rig.plugAdaptor();
            QVERIFY(rig.waitForRead());
        } else {
            connectController(rig);
            click(window, ButtonId::General); // Reset Default needs a page chosen
        }
        const std::size_t from = rig.bus().adaptor().log().messages.size();

        window.menu().resetDefault->trigger();
        QCOMPARE(window.session().operation(), std::optional<Operation>(Operation::ResetDefaults));
        QVERIFY(rig.waitUntilIdle());
        rig.advance(1000);
        QCOMPARE(window.session().operation(), std::optional<Operation>());

        const std::vector<Bytes> messages = messagesSince(rig, from);
        QVERIFY(messages.size() >= 3);
        if (firstGeneration) {
            QCOMPARE(messages[0].size(), std::size_t{2});
            QCOMPARE(messages[1].size(), std::size_t{2});
            QVERIFY(messages[1] != messages[0]); // the next pair, not the first again
        } else {
            const Bytes firstPair{0xA4, static_cast<std::uint8_t>(factoryDefaults().runningMode)};
            QCOMPARE(messages[0], firstPair);
            QCOMPARE(messages[1], firstPair);
            QCOMPARE(messages[2].size(), std::size_t{56});
        }
        QVERIFY(!window.isWindowModified());
    }

    // The adaptor out and in again: the choice stays on its page, marked against what is read.
    void aChoiceSurvivesAnUnplug() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t held = controller.settings().brakeStrength;
        click(window, ButtonId::Brake);
        QVERIFY(choose(*window.settingsPage(Page::Brake), &EscSettings::brakeStrength, int(held) + 1));

        rig.unplugAdaptor();
        rig.advance(1000);
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        rig.advance(500);

        QCOMPARE(rig.state().settings.brakeStrength, held + 1);
        QCOMPARE(controller.settings().brakeStrength, held);
        QVERIFY(window.isWindowModified());
        click(window, ButtonId::Brake);
        SettingsPageWidget& brake = *window.settingsPage(Page::Brake);
        QVERIFY(boxMarked(brake, &EscSettings::brakeStrength));
        QCOMPARE(brake.valueText(&EscSettings::brakeStrength),
                 QString::fromStdString(describe(&EscSettings::brakeStrength).options[held + 1]));
    }

    // UPDATE reads the controller again afterwards: it asks first about what is not sent.
    void updateAsksAboutWhatIsNotSent_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Send") << int(QMessageBox::Save);
        QTest::newRow("Discard") << int(QMessageBox::Discard);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }
    void updateAsksAboutWhatIsNotSent() {
        QFETCH(int, answer);
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t held = controller.settings().cutoffVoltage;
        click(window, ButtonId::General);
        QVERIFY(choose(*window.settingsPage(Page::General), &EscSettings::cutoffVoltage, int(held) + 4));
        click(window, ButtonId::Firmware);

        ModalDriver driver;
        driver.answer(QMessageBox::StandardButton(answer));
        if (answer != QMessageBox::Cancel)
            driver.cancelFileDialog(); // the update then chooses its image
        QTest::mouseClick(window.firmwarePage()->updateButton(), Qt::LeftButton);
        QVERIFY(rig.runUntil([&] { return driver.allAnswered(); }));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().front().buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QVERIFY(rig.waitUntilIdle());

        switch (answer) {
        case QMessageBox::Save:
            QCOMPARE(controller.settings().cutoffVoltage, held + 4);
            QVERIFY(!window.isWindowModified());
            break;
        case QMessageBox::Discard:
            QCOMPARE(controller.settings().cutoffVoltage, held);
            QCOMPARE(rig.state().settings.cutoffVoltage, held);
            QVERIFY(!window.isWindowModified());
            break;
        default:
            QCOMPARE(controller.settings().cutoffVoltage, held);
            QCOMPARE(rig.state().settings.cutoffVoltage, held + 4);
            QVERIFY(window.isWindowModified());
            break;
        }
    }

    // APPLY of nothing new sends exactly what the controller holds, and keeps no history entry.
    void applyOfNothingNewKeepsNoHistory() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const auto curvesOf = [&controller] {
            return CurveSet{controller.curve(CurveId::Boost), controller.curve(CurveId::Brake),
                            controller.curve(CurveId::Throttle)};
        };
        const CurveSet held = curvesOf();
        const EscSettings heldSettings = controller.settings();
        QVERIFY(!window.isWindowModified());

        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());

        QVERIFY(QDir(rig.backupFolder()).entryList({QStringLiteral("*_setup.DATA")}, QDir::Files).isEmpty());
        QCOMPARE(controller.settings(), heldSettings);
        // The points went back as they were, the boost curve's two included.
        for (CurveId id : {CurveId::Boost, CurveId::Brake, CurveId::Throttle}) {
            QCOMPARE(curveOf(curvesOf(), id).pointX, curveOf(held, id).pointX);
            QCOMPARE(curveOf(curvesOf(), id).pointY, curveOf(held, id).pointY);
        }
        QVERIFY(!window.isWindowModified());
    }

    // No copy of the controller's set-up can be kept: APPLY asks before it sends anything.
    void withoutAPlaceForTheHistoryApplyAsks_data() {
        QTest::addColumn<bool>("sendAnyway");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void withoutAPlaceForTheHistoryApplyAsks() {
        QFETCH(bool, sendAnyway);
        WindowRig rig;
        // A file where the program's data folder should be.
        QFile taken(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/tunerhub"));
        QVERIFY(QDir().mkpath(QFileInfo(taken).absolutePath()));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        const std::uint32_t held = controller.settings().dragBrake;
        click(window, ButtonId::Brake);
        QVERIFY(choose(*window.settingsPage(Page::Brake), &EscSettings::dragBrake, int(held) + 5));

        ModalDriver driver;
        driver.answer(sendAnyway ? QMessageBox::Yes : QMessageBox::No);
        click(window, ButtonId::Apply);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("Send anyway?")));
        QVERIFY(rig.waitUntilIdle());
        rig.advance(500);

        QCOMPARE(controller.settings().dragBrake, sendAnyway ? held + 5 : held);
        QCOMPARE(window.isWindowModified(), !sendAnyway);
        QCOMPARE(window.activeCommand(), Command::None);
    }

    // DEFAULT leaves the pages showing no preset: the preset applied before it is sent again when
    // it is chosen again.
    void aPresetChosenAgainAfterDefaultIsSent() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        constexpr int kSport = 3;
        const auto sportPunch = static_cast<std::uint32_t>(presetProfiles[kSport][6]);
        QVERIFY(sportPunch != factoryDefaults().punchRate1);
        click(window, ButtonId::General);
        SettingsPageWidget& general = *window.settingsPage(Page::General);

        QVERIFY(choose(general, &EscSettings::profile, kSport));
        rig.advance(200);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate1, sportPunch);

        click(window, ButtonId::Default);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate1, factoryDefaults().punchRate1);
        QCOMPARE(general.valueText(&EscSettings::profile), QStringLiteral("Modify"));

        rig.activate(); // back from the progress window
        QVERIFY(choose(general, &EscSettings::profile, kSport));
        rig.advance(200);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate1, sportPunch);
        QVERIFY(!window.isWindowModified());
    }

    // APPLY, DEFAULT and a preset that went out say so for a few seconds without holding anything
    // up; a preset PROMODE names already sends nothing and says nothing.
    void aCompletedSendSaysSoForAFewSeconds() {
        struct Case {
            const char* name;
            std::function<void(WindowRig&, SettingsPageWidget&)> command;
            QString notice; // empty: none
        };
        const Case cases[] = {
            {"APPLY", [](WindowRig& rig, SettingsPageWidget&) { click(rig.window(), ButtonId::Apply); },
             QStringLiteral("Settings sent to the controller")},
            {"DEFAULT", [](WindowRig& rig, SettingsPageWidget&) { click(rig.window(), ButtonId::Default); },
             QStringLiteral("Factory settings sent to the controller")},
            {"a preset",
             [](WindowRig&, SettingsPageWidget& general) {
                 QVERIFY(choose(general, &EscSettings::profile, 3));
             },
             QStringLiteral("Preset Sport sent to the controller")},
            {"the preset shown already",
             [](WindowRig&, SettingsPageWidget& general) {
                 QVERIFY(choose(general, &EscSettings::profile, 0));
             },
             QString()},
        };
        for (const Case& c : cases) {
            WindowRig rig;
            MainWindow& window = rig.window();
            connectController(rig);
            click(window, ButtonId::General);
            SettingsPageWidget& general = *window.settingsPage(Page::General);
            QVERIFY2(!window.notice()->isVisible(), c.name);

            c.command(rig, general);
            rig.advance(200);
            QVERIFY(rig.waitUntilIdle());
            QCOMPARE(window.notice()->isVisible(), !c.notice.isEmpty());
            if (c.notice.isEmpty())
                continue;
            QCOMPARE(window.notice()->text(), c.notice);
            QCOMPARE(window.notice()->accessibleName(), c.notice);
            QVERIFY(!window.isBusy()); // nothing to dismiss: the pages take choices at once
            rig.advance(2000);
            QVERIFY2(window.notice()->isVisible(), c.name);
            rig.advance(2500);
            QVERIFY2(!window.notice()->isVisible(), c.name);
        }
    }

    // The notice fits its place in both languages.
    void theSentNoticeFitsInChinese() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        window.chooseLanguage(Language::Chinese);
        click(window, ButtonId::Default);
        QVERIFY(rig.waitUntilIdle());
        QLabel* notice = window.notice();
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text() != QStringLiteral("Factory settings sent to the controller"));
        QVERIFY(notice->fontMetrics().horizontalAdvance(notice->text()) < notice->width());
        rig.screenshot(QStringLiteral("sent-notice-chinese"));
        window.chooseLanguage(Language::English);
    }

    // PROMODE names a preset only while the pages hold its values; chosen again after a change, the
    // preset goes out again.
    void promodeLetsGoOfAPresetWhoseValuesChanged() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        constexpr int kSport = 3;
        const auto sportPunch = static_cast<std::uint32_t>(presetProfiles[kSport][6]);
        click(window, ButtonId::General);
        SettingsPageWidget& general = *window.settingsPage(Page::General);
        QVERIFY(choose(general, &EscSettings::profile, kSport));
        rig.advance(200);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(general.valueText(&EscSettings::profile), QStringLiteral("Sport"));

        rig.activate();
        click(window, ButtonId::Throttle);
        QVERIFY(choose(*window.settingsPage(Page::Throttle), &EscSettings::punchRate1, int(sportPunch) + 4));
        QCOMPARE(general.valueText(&EscSettings::profile), QStringLiteral("Modify"));
        click(window, ButtonId::General);
        QCOMPARE(general.valueBox(&EscSettings::profile)->text(), QStringLiteral("Modify"));

        // Sport again replaces the change, which is asked about first, and goes out.
        ModalDriver driver;
        driver.answer(QMessageBox::Discard);
        QVERIFY(choose(general, &EscSettings::profile, kSport));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        rig.advance(200);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().punchRate1, sportPunch);
        QCOMPARE(general.valueText(&EscSettings::profile), QStringLiteral("Sport"));
        QVERIFY(!window.isWindowModified());
    }
};

QTEST_MAIN(EditFlowTest)
#include "EditFlowTest.moc"

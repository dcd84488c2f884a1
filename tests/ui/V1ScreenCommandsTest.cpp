/*
 * Drives the main window's V1 screen against a SimV1Controller attached to the rig's simulated
 * adaptor, or with no controller at all. Helpers connect a controller, wait for the first read to
 * show "Read Ok", and run the window until the status reaches a given text. kDefaultTexts lists
 * the setting fields in screen order, and the keyboard test reuses that order for the expected Tab
 * order. Each test compares the screen's status, the values held in the rig's state, the
 * simulator's own settings and the adaptor's traffic log. Failures and busy conditions come from
 * the adaptor's fault flags or from direct edits to ConnectionState.
 */
#include "core/engine/Session.h"
#include "core/files/FirmwareImage.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimV1Controller.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/kit/PictureButton.h"
#include "ui/support/ModalAnswerer.h"
#include "ui/support/V1ScreenSupport.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace tunerhub;
using namespace tunerhub::test;

namespace {

// Only attaches and plugs; it does not wait. subtype and replyLength go straight to the simulator,
// and the adaptor owns the returned controller.
SimV1Controller& connectV1(WindowRig& rig, std::uint32_t subtype, std::size_t replyLength) {
    auto& esc = rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(subtype, replyLength));
    rig.plugAdaptor();
    return esc;
}

bool readShown(WindowRig& rig) {
    // Short-circuits: if the first read never completes, the screen is not waited for. Returns
    // false if the screen is not visible with "Read Ok" within runUntil's limit.
    return rig.waitForRead() && rig.runUntil([&] {
        return rig.window().v1Screen()->isVisible() &&
               rig.window().v1Screen()->status() == QStringLiteral("Read Ok");
    });
}

// Runs the window until the V1 screen's status shows `text`; the status it ends on.
QString runUntilStatus(WindowRig& rig, const QString& text) {
    // runUntil's result is ignored. The status is returned instead, so a QCOMPARE against the
    // expected text prints the text actually shown on failure.
    rig.runUntil([&] { return rig.window().v1Screen()->status() == text; });
    return rig.window().v1Screen()->status();
}

// The lists in screen order with the texts they show right after start-up.
const std::vector<std::pair<std::uint32_t V1Settings::*, QString>> kDefaultTexts{
    {&V1Settings::v1RunningMode, QStringLiteral("Forward with pause then Reverse(*)")},
    {&V1Settings::v1BecVoltage, QStringLiteral("6.0V(*)")},
    {&V1Settings::v1MotorTiming, QStringLiteral("Normal(*)")},
    {&V1Settings::v1InitialAcceleration, QStringLiteral("High(*)")},
    {&V1Settings::v1MotorRotation, QStringLiteral("Normal(*)")},
    {&V1Settings::v1ReversePercent, QStringLiteral("60%(*)")},
    {&V1Settings::v1ThrottleLimit, QStringLiteral("0%(*)")},
    {&V1Settings::v1NeutralRange, QStringLiteral("4%(*)")},
    {&V1Settings::v1BrakePercent, QStringLiteral("50%(*)")},
    {&V1Settings::v1DragBrake, QStringLiteral("0%(*)")},
    {&V1Settings::v1CutoffVoltage, QStringLiteral("3.0V/Cell(*)")},
};

// Each value other than None names one condition under which Read Settings and Send Settings must
// do nothing. None is the free case, where both must run.
enum class Blocker { None, TransferRunning, CurveEditorOpen, SerialPortPresent, ControllerSilent };

} // namespace

// The V1 screen's commands, its edge cases and its keyboard use, against the simulator.
class V1ScreenCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void startsHiddenHoldingTheDefaults() {
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        QVERIFY(!screen.isVisible());
        // With no controller connected, the screen assumes subtype 10. For that subtype the BEC
        // setting is hidden.
        QCOMPARE(rig.state().v1.v1Subtype, 10u);
        for (const auto& [field, text] : kDefaultTexts)
            QCOMPARE(screen.valueText(field), text);
        QVERIFY(!screen.becShown());
        QCOMPARE(screen.status(), QStringLiteral("Default Ok"));
    }

    void aSubtype11ControllerShowsTheBecSetting() {
        WindowRig rig;
        // Subtype 11 is the case where the BEC list and its caption are shown. The simulator's
        // value 1 is expected to appear as "8.4V".
        auto& esc = connectV1(rig, 11, 16);
        esc.settings().v1BecVoltage = 1;
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        QVERIFY(screen.becShown());
        QCOMPARE(screen.valueText(&V1Settings::v1BecVoltage), QStringLiteral("8.4V"));
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("BEC"))
                QVERIFY(label->isVisible());
        rig.screenshot(QStringLiteral("v1-screen-bec"));
    }

    // A click on the background is a misclick: the choice stays, and so do its marks.
    void backgroundClickKeepsAChoiceNotYetSentAndItsMarks() {
        WindowRig rig;
        auto& esc = connectV1(rig, 10, 14);
        esc.settings().v1MotorTiming = 3;
        QVERIFY(readShown(rig));
        // The window is activated so that keyboard focus and key clicks reach its widgets.
        rig.activate();
        V1Screen& screen = *rig.window().v1Screen();
        QComboBox* timing = screen.list(&V1Settings::v1MotorTiming);
        timing->setFocus();
        // Moves the list from the controller's index 3 to index 4, "Very High". The rig's state
        // takes the 4 at once, while the simulator still holds 3.
        QTest::keyClick(timing, Qt::Key_Down);
        QCOMPARE(timing->currentText(), QStringLiteral("Very High"));

        // The click on an empty spot only moves focus to the USB lamp. It neither resets the list
        // nor sends anything.
        QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), screen.usbLamp());
        QCOMPARE(timing->currentText(), QStringLiteral("Very High"));
        QCOMPARE(rig.state().v1.v1MotorTiming, 4u);
        // What is shown and what the controller holds still differ, and the marks say so.
        QVERIFY(timing->font().bold() && timing->font().italic());
        QVERIFY(screen.sendButton()->unsentMark());
        QVERIFY(rig.window().isWindowModified());
        // Nothing went to the controller.
        QCOMPARE(esc.settings().v1MotorTiming, 3u);

        // Choosing the controller's value again leaves nothing to mark.
        timing->setCurrentIndex(3);
        QVERIFY(!timing->font().bold());
        QVERIFY(!screen.sendButton()->unsentMark());
        QVERIFY(!rig.window().isWindowModified());
    }

    void resetDefaultWithAV1ControllerSendsTheDefaults() {
        WindowRig rig;
        auto& esc = connectV1(rig, 11, 18);
        esc.settings().v1RunningMode = 0;
        esc.settings().v1CutoffVoltage = 5;
        esc.settings().v1BecVoltage = 1;
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        // Records status changes from here on. The list therefore starts with "Default Ok", set by
        // Reset Default itself, rather than the "Read Ok" from before.
        StatusRecorder statuses(screen);
        // Only messages logged after this count are decoded into sent pairs, so the read's traffic
        // is left out.
        const std::size_t before = rig.bus().adaptor().log().messages.size();

        // The main window's Reset Default, for a first-generation controller.
        rig.window().menu().resetDefault->trigger();
        QCOMPARE(runUntilStatus(rig, QStringLiteral("Send Ok")), QStringLiteral("Send Ok"));

        QCOMPARE(statuses.texts(),
                 (QStringList{QStringLiteral("Default Ok"), QStringLiteral("Esc Sending......"),
                              QStringLiteral("Send Ok")}));
        V1Settings defaults = v1Defaults();
        // The expected defaults carry the connected controller's subtype 11, so the full settings
        // comparison can match what the simulator holds.
        defaults.v1Subtype = 11;
        QCOMPARE(sentV1Pairs(rig.bus().adaptor().log(), before), expectedV1Pairs(defaults, true));
        QCOMPARE(esc.settings(), defaults);
    }

    // The send ends at the first pair without its acknowledgement; the status line keeps
    // "Esc Sending......" and a message tells the user the send failed.
    void anUnacknowledgedPairEndsTheSendWithAMessage() {
        WindowRig rig;
        auto& esc = connectV1(rig, 10, 14);
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        // From here on, the simulator takes settings pairs but sends no acknowledgements for them.
        rig.bus().adaptor().faults().dropSettingsAcks = true;
        screen.list(&V1Settings::v1RunningMode)->setCurrentIndex(2);
        const std::size_t before = rig.bus().adaptor().log().messages.size();
        QStringList messages;
        QString statusWhileShown;
        // The callback lets 500 ms pass while the failure message is open. It then reads the
        // status, to show that the ticks behind the box do not overwrite "Esc Sending......".
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                // The user reads it for a while; whatever ticks behind it leaves the status alone.
                rig.advance(500);
                statusWhileShown = screen.status();
                ModalAnswerer::pressMessageButton(box, QMessageBox::Ok);
            }
        });
        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);
        rig.runUntil([&] { return !messages.isEmpty(); }, 5000);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith(QStringLiteral("Sending the settings to the ESC failed")),
                 qPrintable(messages.front()));
        QCOMPARE(statusWhileShown, QStringLiteral("Esc Sending......"));
        // Exactly one pair went out, the one carrying value 2. The send stopped after it instead
        // of going on through the other settings.
        QCOMPARE(sentV1Pairs(rig.bus().adaptor().log(), before), (std::vector<V1Pair>{{0xE2, 2}}));
        QCOMPARE(rig.state().connection.transferStep, std::uint8_t{2});
        QCOMPARE(esc.settings().v1RunningMode, 2u); // the one pair that went out was taken
    }

    // Read Settings that the controller leaves unanswered: no "Read Ok" and no beep over values it
    // did not send, a message, and the read ends, so nothing waits for it afterwards.
    void aReadWithoutReplySaysTheControllerDidNotAnswerAndEnds() {
        WindowRig rig;
        auto& esc = connectV1(rig, 10, 14);
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        QComboBox* dragBrake = screen.list(&V1Settings::v1DragBrake);
        const int shownBefore = dragBrake->currentIndex();
        const V1Settings heldBefore = rig.state().v1;
        // The controller holds something else now, and then stops answering its reads.
        esc.settings().v1DragBrake = (heldBefore.v1DragBrake + 1) % 8;
        rig.bus().adaptor().faults().silent = true;
        StatusRecorder statuses(screen);
        QStringList messages;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                ModalAnswerer::pressMessageButton(box, QMessageBox::Ok);
            }
        });
        const std::size_t before = rig.bus().adaptor().log().messages.size();
        QTest::mouseClick(screen.readButton(), Qt::LeftButton);
        rig.runUntil([&] { return !messages.isEmpty(); }, 3000);

        // Exactly one message starting with 0xD8 after the click, so the read was sent once and
        // not retried.
        QCOMPARE(messagesStartingWith(rig.bus().adaptor().log(), 0xD8, before), 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QStringLiteral("did not answer")), qPrintable(messages.front()));
        QVERIFY2(!statuses.texts().contains(QStringLiteral("Read Ok")),
                 qPrintable(statuses.texts().join(u'|')));
        QCOMPARE(screen.status(), QStringLiteral("No answer: not read"));
        // Nothing was read: the screen and what the controller is known to hold stay as they were.
        QCOMPARE(dragBrake->currentIndex(), shownBefore);
        QCOMPARE(rig.state().v1, heldBefore);
        // No operation is left in the session and the busy flag is clear, so nothing still waits
        // for the lost reply.
        QVERIFY(!rig.window().session().operation());
        QCOMPARE(rig.state().connection.transferBusy, 0);

        // Answering again, the controller is read: its own values, "Read Ok".
        rig.bus().adaptor().faults().silent = false;
        QTest::mouseClick(screen.readButton(), Qt::LeftButton);
        QCOMPARE(runUntilStatus(rig, QStringLiteral("Read Ok")), QStringLiteral("Read Ok"));
        QCOMPARE(rig.state().v1.v1DragBrake, esc.settings().v1DragBrake);
        QCOMPARE(dragBrake->currentIndex(), static_cast<int>(esc.settings().v1DragBrake));
        // Still one message: the successful read adds no message box of its own.
        QCOMPARE(messages.size(), 1);
    }

    void readAndSendRespectTheBusyRule_data() {
        QTest::addColumn<Blocker>("blocker");
        QTest::newRow("transfer running") << Blocker::TransferRunning;
        QTest::newRow("curve editor open") << Blocker::CurveEditorOpen;
        QTest::newRow("serial port present") << Blocker::SerialPortPresent;
        QTest::newRow("controller not answering") << Blocker::ControllerSilent;
        QTest::newRow("free") << Blocker::None;
    }

    void readAndSendRespectTheBusyRule() {
        QFETCH(Blocker, blocker);
        WindowRig rig;
        connectV1(rig, 10, 16);
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        const SimTrafficLog& log = rig.bus().adaptor().log();
        // Each case sets one field that makes the window busy or unable to talk. The Read press
        // and the Send press each call block() right before the click, so the condition holds for
        // both presses.
        const auto block = [&] {
            ConnectionState& connection = rig.state().connection;
            switch (blocker) {
            case Blocker::TransferRunning:
                connection.transferBusy = true;
                break;
            case Blocker::CurveEditorOpen:
                rig.state().pages.curveEditorOpen = 1;
                break;
            case Blocker::SerialPortPresent:
                connection.linkType = LinkType::SerialPort;
                break;
            case Blocker::ControllerSilent:
                connection.escState = false;
                break;
            case Blocker::None:
                break;
            }
        };
        const bool free = blocker == Blocker::None;

        std::size_t before = log.messages.size();
        block();
        QTest::mouseClick(screen.readButton(), Qt::LeftButton);
        if (free) {
            QCOMPARE(screen.status(), QStringLiteral("Esc Reading......"));
            QCOMPARE(runUntilStatus(rig, QStringLiteral("Read Ok")), QStringLiteral("Read Ok"));
        } else {
            // In the blocked cases, 300 ms are let pass to give any deferred read a chance to
            // start. The status must still be the earlier "Read Ok".
            rig.advance(300);
            QCOMPARE(screen.status(), QStringLiteral("Read Ok"));
        }
        QCOMPARE(messagesStartingWith(log, 0xD8, before) > 0, free);

        before = log.messages.size();
        block();
        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);
        if (free)
            runUntilStatus(rig, QStringLiteral("Send Ok"));
        else
            rig.advance(300);
        // The press sends settings pairs only in the free case, and in that case the status ends
        // on "Send Ok".
        QCOMPARE(sentV1Pairs(log, before).empty(), !free);
        QCOMPARE(screen.status(), free ? QStringLiteral("Send Ok") : QStringLiteral("Read Ok"));
    }

    void sendWithoutAnyLinkAsksHowToGoOn_data() {
        // 0 cannot be a QMessageBox button here, so it is used for pressing Escape instead. Yes
        // and No both go on; Cancel and Escape stop.
        QTest::addColumn<int>("answer"); // a QMessageBox button, or 0 for the Escape key
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Escape") << 0 << false;
    }

    void sendWithoutAnyLinkAsksHowToGoOn() {
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        // As between a V1 controller's firmware update and the adaptor's reopening: no link, the
        // screen still shown, nothing running.
        ConnectionState& connection = rig.state().connection;
        // No adaptor is attached in this test, so the send has no link to use.
        connection.transferBusy = false;
        connection.firstReadPending = true;
        connection.sendStarted = false;
        screen.show();

        QString text;
        QString caption;
        // Starts at 0xFF so that the check below fails if the box never opened. The answered()
        // count checks the same thing directly.
        std::uint8_t flagsWhileAsking = 0xFF;
        bool progressShownWhileAsking = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            text = box->text();
            caption = box->windowTitle();
            // Both flags read 0 while the question is open, even though firstReadPending was set
            // before the click. The send clears them before it asks.
            flagsWhileAsking = connection.firstReadPending | connection.sendStarted;
            progressShownWhileAsking = rig.window().progressWindow()->isVisible();
            if (answer == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                ModalAnswerer::pressMessageButton(box, answer);
        });
        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);

        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(text, QStringLiteral("Error!YES continue,NO next,CANCEL exit"));
        QCOMPARE(caption, QStringLiteral("confirm!"));
        QCOMPARE(flagsWhileAsking, std::uint8_t{0});
        QVERIFY(progressShownWhileAsking);
        // The status reads "Esc Sending......" for every answer, including Cancel and Escape. The
        // flags, the busy state and the progress window follow whether the answer goes on.
        QCOMPARE(screen.status(), QStringLiteral("Esc Sending......"));
        QCOMPARE(connection.firstReadPending, goesOn);
        QCOMPARE(connection.sendStarted, goesOn);
        QCOMPARE(connection.transferBusy, goesOn);
        QCOMPARE(rig.window().progressWindow()->isVisible(), goesOn);
        // Nothing is logged in any case, because no adaptor is attached.
        QVERIFY(rig.bus().adaptor().log().messages.empty());
    }

    void readWithoutAnyLinkShowsTheProgressWindowAndSendsNothing() {
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        ConnectionState& connection = rig.state().connection;
        connection.transferBusy = false;
        screen.show();
        QTest::mouseClick(screen.readButton(), Qt::LeftButton);
        // Without any link, the read still marks the window busy and shows the progress window at
        // (300, 210).
        QCOMPARE(screen.status(), QStringLiteral("Esc Reading......"));
        QVERIFY(rig.window().progressWindow()->isVisible());
        QCOMPARE(rig.window().progressWindow()->pos(), QPoint(300, 210));
        QCOMPARE(connection.transferBusy, true);
        QCOMPARE(connection.firstReadPending, true);
        // Busy now: a second press changes nothing.
        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);
        QCOMPARE(screen.status(), QStringLiteral("Esc Reading......"));
    }

    void updateWithoutTheAdaptorOnlyRestartsThePortTimer() {
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        screen.show();
        // Any modal is closed at once. The check below expects none to open.
        ModalAnswerer answerer([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(screen.updateButton(), Qt::LeftButton);
        rig.advance(100);
        QCOMPARE(answerer.answered(), 0);
        // The only effect of Update without an adaptor is the Port timer running at a 100 ms
        // period.
        QCOMPARE(rig.clock().period(TimerId::Port), 100);
        QCOMPARE(screen.status(), QStringLiteral("Default Ok"));
    }

    void updateFirmwareThroughTheBlockProtocolShowsItsProgress() {
        WindowRig rig;
        auto& esc = connectV1(rig, 10, 12);
        QVERIFY(readShown(rig));
        V1Screen& screen = *rig.window().v1Screen();
        StatusRecorder statuses(screen);

        std::vector<std::uint8_t> image(1300);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7 + 3);
        QByteArray file;
        for (std::uint8_t byte : image)
            file.append(static_cast<char>(byte ^ kImageKey));
        const QString path = rig.currentDirectory() + QStringLiteral("/esc.hgm");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        QStringList messages;
        // Message boxes get OK, and any other modal is taken to be the file dialog and given the
        // image path.
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                ModalAnswerer::pressMessageButton(box, QMessageBox::Ok);
            } else {
                ModalAnswerer::chooseFile(modal, path);
            }
        });
        QTest::mouseClick(screen.updateButton(), Qt::LeftButton);
        QVERIFY(rig.runUntil([&] { return !messages.isEmpty(); }, 20000));

        QCOMPARE(messages, QStringList{QStringLiteral("Update Complete!")});
        QCOMPARE(esc.blockFirmware().image(), image);
        // 1300 bytes arrive as two 512-byte blocks and a last block of 276. The 39% status is 512
        // of 1300, which is 39.4% rounded down.
        QCOMPARE(esc.blockFirmware().blockLengths(), (std::vector<std::size_t>{512, 512, 276}));
        QCOMPARE(statuses.texts(), (QStringList{QStringLiteral("Transferring.. 0% done."),
                                                QStringLiteral("Transferring.. 39% done."),
                                                QStringLiteral("Transferring.. 100% done.")}));
    }

    void keyboardReachesEveryListAndButton() {
        WindowRig rig;
        connectV1(rig, 11, 16);
        QVERIFY(readShown(rig));
        rig.activate();
        V1Screen& screen = *rig.window().v1Screen();

        QStringList expected;
        for (const auto& [field, text] : kDefaultTexts) {
            const V1FieldDescriptor* descriptor = nullptr;
            // The last descriptor whose field matches wins. The QVERIFY fails if the field has no
            // descriptor.
            for (const V1FieldDescriptor& d : v1Fields())
                if (d.field == field)
                    descriptor = &d;
            QVERIFY(descriptor);
            expected << QString::fromUtf8(descriptor->label);
            // The caption beside a list is its name for screen readers.
            QLabel* caption = nullptr;
            // The caption is the label whose buddy is the list, and the list's accessible name
            // must equal that caption's text.
            for (QLabel* label : screen.findChildren<QLabel*>())
                if (label->buddy() == screen.list(field))
                    caption = label;
            QVERIFY(caption);
            QCOMPARE(screen.list(field)->accessibleName(), caption->text());
        }
        // The three buttons follow the lists in Tab order. The BEC list is among the lists,
        // because the subtype 11 controller shows it.
        expected << QStringLiteral("Read Settings") << QStringLiteral("Send Settings")
                 << QStringLiteral("Update Firmware");

        screen.list(&V1Settings::v1RunningMode)->setFocus();
        QStringList reached;
        // Presses Tab once per expected entry, recording the focused widget's accessible name
        // before each press.
        for (int i = 0; i < expected.size(); ++i) {
            reached << QApplication::focusWidget()->accessibleName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, expected);

        // Space presses the focused Read Settings; Enter the focused Send Settings.
        screen.readButton()->setFocus();
        QTest::keyClick(screen.readButton(), Qt::Key_Space);
        QCOMPARE(screen.status(), QStringLiteral("Esc Reading......"));
        QCOMPARE(runUntilStatus(rig, QStringLiteral("Read Ok")), QStringLiteral("Read Ok"));
        QComboBox* rotation = screen.list(&V1Settings::v1MotorRotation);
        rotation->setFocus();
        // Down moves the rotation list to the value 1 that the simulator is expected to hold after
        // the send.
        QTest::keyClick(rotation, Qt::Key_Down);
        screen.sendButton()->setFocus();
        QTest::keyClick(screen.sendButton(), Qt::Key_Return);
        QCOMPARE(runUntilStatus(rig, QStringLiteral("Send Ok")), QStringLiteral("Send Ok"));
        QVERIFY(rig.window().isVisible());
        // The adaptor's device is known to be the SimV1Controller attached by connectV1 above,
        // which makes this cast valid.
        auto& esc = static_cast<SimV1Controller&>(*rig.bus().adaptor().device());
        QCOMPARE(esc.settings().v1MotorRotation, 1u);
    }
};

QTEST_MAIN(V1ScreenCommandsTest)
#include "V1ScreenCommandsTest.moc"

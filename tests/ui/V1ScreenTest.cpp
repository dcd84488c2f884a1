/*
 * Drives the first-generation controller screen against the simulator through a whole read,
 * change, send and read-again cycle, then checks that every drop-down shows its options uncut. A
 * WindowRig supplies the window, the bus and an event loop that runUntil and waitForRead spin.
 * Button clicks that open a modal question are answered by a ModalDriver, which must be created
 * with its answer queued before the click. The simulator's settings and message log serve as
 * ground truth for what the screen read and sent.
 */
#include "ui/v1/V1Screen.h"
#include "core/layout/ButtonPictures.h"
#include "core/sim/SimV1Controller.h"
#include "support/V1Fixtures.h"
#include "ui/kit/PictureButton.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/V1ScreenSupport.h"
#include "ui/support/WindowRig.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace tunerhub;
using namespace tunerhub::test;

namespace {

// What the user picks before Send Settings (BEC included, shown or not).
const std::vector<std::pair<std::uint32_t V1Settings::*, int>> kChoices{
    {&V1Settings::v1RunningMode, 0},         {&V1Settings::v1MotorTiming, 1},
    {&V1Settings::v1InitialAcceleration, 1}, {&V1Settings::v1MotorRotation, 0},
    {&V1Settings::v1ReversePercent, 2},      {&V1Settings::v1ThrottleLimit, 8},
    {&V1Settings::v1NeutralRange, 0},        {&V1Settings::v1BrakePercent, 8},
    {&V1Settings::v1DragBrake, 3},           {&V1Settings::v1CutoffVoltage, 0},
    {&V1Settings::v1BecVoltage, 0},
};

// Every field the screen shows, BEC last; the checks walk this list rather than kChoices so that
// no field goes unchecked.
constexpr std::uint32_t V1Settings::*kAllFields[] = {
    &V1Settings::v1RunningMode,   &V1Settings::v1MotorTiming,    &V1Settings::v1InitialAcceleration,
    &V1Settings::v1MotorRotation, &V1Settings::v1ReversePercent, &V1Settings::v1ThrottleLimit,
    &V1Settings::v1NeutralRange,  &V1Settings::v1BrakePercent,   &V1Settings::v1DragBrake,
    &V1Settings::v1CutoffVoltage, &V1Settings::v1BecVoltage,
};

} // namespace

// A first-generation controller of each subtype and reply length, read, changed and sent back
// through the V1 screen, against the simulator.
class V1ScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Two subtypes times seven reply lengths (12 through 18) give fourteen rows.
    void readChangeSendAndReadAgain_data() {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("replyLength");
        for (int subtype : {10, 11})
            for (int length = 12; length <= 18; ++length)
                QTest::addRow("subtype %d, %d-byte reply", subtype, length) << subtype << length;
    }

    // The simulator is attached before the adaptor is plugged, so the first automatic read already
    // gets these settings.
    void readChangeSendAndReadAgain() {
        QFETCH(int, subtype);
        QFETCH(int, replyLength);
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        StatusRecorder statuses(screen);
        auto& esc = rig.bus().adaptor().attach(
            std::make_unique<SimV1Controller>(subtype, static_cast<std::size_t>(replyLength)));
        // The held values come from distinctV1Settings for this subtype, so that a field read into
        // the wrong list shows up as a mismatch.
        const V1Settings held = distinctV1Settings(static_cast<std::uint32_t>(subtype));
        esc.settings() = held;
        // Only subtype 11 has a BEC setting; for subtype 10 the BEC list is hidden and nothing is
        // sent for it.
        const bool withBec = subtype == 11;
        // The BEC byte is the reply's 15th; a shorter reply leaves the screen's default.
        const bool becRead = withBec && replyLength > 14;

        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        QVERIFY(rig.runUntil([&] { return screen.isVisible(); }));
        QCOMPARE(screen.status(), QStringLiteral("Read Ok"));
        QCOMPARE(screen.becShown(), withBec);
        // Example: subtype 11 with a 14-byte reply expects BEC index 0, while a 15-byte reply
        // expects held.v1BecVoltage; every other field expects its held value.
        for (auto field : kAllFields) {
            const std::uint32_t expected =
                field == &V1Settings::v1BecVoltage ? (becRead ? held.v1BecVoltage : 0) : held.*field;
            QCOMPARE(screen.list(field)->currentIndex(), static_cast<int>(expected));
        }

        for (const auto& [field, index] : kChoices)
            screen.list(field)->setCurrentIndex(index);
        // The log size before the click marks where this send's messages start, so the earlier
        // read traffic is left out of the decoded pairs.
        const std::size_t before = rig.bus().adaptor().log().messages.size();
        QTest::mouseClick(screen.sendButton(), Qt::LeftButton);
        // Checked straight after the click, before the loop runs again, so the send only starts at
        // this point and has not finished yet.
        QCOMPARE(screen.status(), QStringLiteral("Esc Sending......"));
        // The wait's result is not asserted; the comparison below reports the actual status if
        // "Send Ok" never came.
        rig.runUntil([&] { return screen.status() == QStringLiteral("Send Ok"); });
        QCOMPARE(screen.status(), QStringLiteral("Send Ok"));

        // The expected settings are the held ones with every choice laid over them, including BEC,
        // which only counts when withBec is true.
        V1Settings chosen = held;
        for (const auto& [field, index] : kChoices)
            chosen.*field = static_cast<std::uint32_t>(index);
        const std::vector<V1Pair> sent = sentV1Pairs(rig.bus().adaptor().log(), before);
        // Only pairs decoded from messages after the click are compared, and the expected list
        // depends on whether the controller takes a BEC value.
        QCOMPARE(sent, expectedV1Pairs(chosen, withBec));
        for (auto field : kAllFields) {
            // A controller without BEC setting keeps its own value: none was sent.
            const std::uint32_t expected =
                field == &V1Settings::v1BecVoltage && !withBec ? held.v1BecVoltage : chosen.*field;
            QCOMPARE(esc.settings().*field, expected);
        }

        // Read Settings brings back what the controller now holds, once the racer lets the choice
        // not sent go.
        screen.list(&V1Settings::v1DragBrake)->setCurrentIndex(5);
        // Index 5 differs from the chosen drag brake of 3, so Read Settings first asks whether to
        // discard it; the driver answers that box from its timer.
        ModalDriver driver;
        driver.answer(QMessageBox::Discard);
        QTest::mouseClick(screen.readButton(), Qt::LeftButton);
        // On failure, the report lists each window seen and how many answers are still awaited.
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        rig.runUntil([&] { return screen.status() == QStringLiteral("Read Ok"); });
        QCOMPARE(screen.status(), QStringLiteral("Read Ok"));
        // Drag brake is back at the sent 3, not 5, which shows the discarded choice was replaced
        // by the controller's value.
        QCOMPARE(screen.list(&V1Settings::v1DragBrake)->currentIndex(), static_cast<int>(chosen.v1DragBrake));
        // StatusRecorder keeps every status in order, so a missing or extra step fails here even
        // when the final status is right.
        QCOMPARE(statuses.texts(),
                 (QStringList{QStringLiteral("Read Ok"), QStringLiteral("Esc Sending......"),
                              QStringLiteral("Send Ok"), QStringLiteral("Esc Reading......"),
                              QStringLiteral("Read Ok")}));
    }

    // Each drop-down shows all its options, every text whole, in the box and in the open list.
    void everyListShowsItsOptionsWhole() {
        // Subtype 11 with a 15-byte reply shows the BEC list too, so all eleven lists are
        // measured.
        WindowRig rig;
        V1Screen& screen = *rig.window().v1Screen();
        rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(11, 15));
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        QVERIFY(rig.runUntil([&] { return screen.isVisible(); }));
        for (auto field : kAllFields) {
            QComboBox* box = screen.list(field);
            const QByteArray name = box->accessibleName().toUtf8();
            // The edit field rectangle is what the closed box has for its text, which is narrower
            // than the box itself.
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect shownText =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= shownText.width(),
                         name + " \"" + box->itemText(i).toUtf8() + "\"");

            // Each list is opened in turn and closed again before the next, so that only one popup
            // is ever open.
            box->showPopup();
            QAbstractItemView* view = box->view();
            QVERIFY2(view->isVisible(), name);
            // A horizontal scroll bar would mean some item is wider than the list.
            QVERIFY2(!view->horizontalScrollBar()->isVisible(), name);
            const QRect viewport = view->viewport()->rect();
            // One focus-frame margin plus a pixel is allowed on each side of the text, so twice
            // that is added to each width.
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            // No more than ten items, so each row can be required to lie wholly inside the
            // viewport.
            QVERIFY2(box->count() <= 10, name);
            for (int i = 0; i < box->count(); ++i) {
                const QModelIndex index = view->model()->index(i, 0);
                const QByteArray what = name + " \"" + box->itemText(i).toUtf8() + "\"";
                QVERIFY2(viewport.contains(view->visualRect(index)), what);
                QVERIFY2(view->fontMetrics().horizontalAdvance(box->itemText(i)) + 2 * margin <=
                             viewport.width(),
                         what);
            }
            box->hidePopup();
        }
    }
};

// QTEST_MAIN creates the application object that the windows and timers need.
QTEST_MAIN(V1ScreenTest)
#include "V1ScreenTest.moc"

#include "core/curves/CurveGeometry.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/CurveEditorLayouts.h"
#include "core/layout/PageLayouts.h"
#include "core/model/CurveSampling.h"
#include "core/model/ParameterTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/wire/CurveBlock.h"
#include "ui/curves/CurveEditorWidget.h"
#include "ui/kit/Language.h"
#include "ui/kit/PictureButton.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/WindowRig.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include <tuple>

using namespace tunerhub;
using tunerhub::test::WindowRig;

namespace {

using Points = std::vector<CurvePoint>;

void click(MainWindow& window, int buttonId) {
    QTest::mouseClick(window.button(buttonId), Qt::LeftButton);
}

SimCurrentController& connectController(WindowRig& rig) {
    SimCurrentController& controller = rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
    rig.plugAdaptor();
    return controller;
}

CurveEditorState& stateOf(PageState& pages, CurveId curve) {
    switch (curve) {
    case CurveId::Throttle:
        return pages.throttleCurveEditorState;
    case CurveId::Brake:
        return pages.brakeCurveEditorState;
    case CurveId::Boost:
        break;
    }
    return pages.boostCurveEditorState;
}

// What a page does when its curve option becomes "Custom", then the editor opens over it.
CurveEditorWidget& openOver(WindowRig& rig, CurveId curve) {
    // The progress window of the first read may have taken the activation.
    rig.activate();
    stateOf(rig.state().pages, curve) = CurveEditorState::Open;
    rig.state().pages.curveEditorOpen = 1;
    CurveEditorWidget& editor = *rig.window().curveEditor(curve);
    editor.openEditor();
    return editor;
}

// The editor pixel where a point in curve units is drawn.
QPoint pixelOf(const CurveEditorWidget& editor, CurvePoint point) {
    const CurveEditorLayout& layout = editor.layout();
    const PixelPoint graph = CurveGeometry(layout.kind).toGraph(point);
    return {layout.graphLeft + graph.x, layout.graphTop + graph.y};
}

// An option of the page's curve option chosen with the mouse, as the racer does.
void chooseCurveOption(WindowRig& rig, SettingsPageWidget& page, CurveId curve, const QString& option) {
    const auto type = curveTypeField(curve);
    QTest::mouseClick(page.valueBox(type), Qt::LeftButton);
    QListWidget* list = page.optionList(type);
    QVERIFY(rig.runUntil([&] { return list->isVisible(); }));
    const QList<QListWidgetItem*> found = list->findItems(option, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

// "Custom" chosen, as the racer opens the editor.
void chooseCustom(WindowRig& rig, SettingsPageWidget& page, CurveId curve) {
    chooseCurveOption(rig, page, curve, QStringLiteral("Custom"));
}

// Mouse actions at curve units, delivered through the main window as a person's mouse would be.
// A press or release elsewhere than the last position first moves the mouse there.
void pressAt(MainWindow& window, CurveEditorWidget& editor, CurvePoint point) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      editor.mapTo(&window, pixelOf(editor, point)));
}

void dragTo(MainWindow& window, CurveEditorWidget& editor, CurvePoint point) {
    QTest::mouseMove(window.windowHandle(), editor.mapTo(&window, pixelOf(editor, point)));
}

void releaseAt(MainWindow& window, CurveEditorWidget& editor, CurvePoint point) {
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        editor.mapTo(&window, pixelOf(editor, point)));
}

void key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Through the window system, so the key goes where the keyboard focus is.
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Swallows every paint of a widget, as a covered or hidden page never gets one.
class PaintBlocker : public QObject {
public:
    explicit PaintBlocker(QWidget& widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Paint || QObject::eventFilter(watched, event);
    }
};

enum class Closing { OkButton, CancelButton, ReturnKey, EscapeKey, PageSwitch };

} // namespace

class CurveEditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theEditorsAreHiddenChildrenOfTheirPages() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const std::array<std::pair<CurveId, std::uint32_t>, 3> pages{{{CurveId::Throttle, Page::Throttle},
                                                                      {CurveId::Brake, Page::Brake},
                                                                      {CurveId::Boost, Page::Boost}}};
        for (const auto& [curve, number] : pages) {
            CurveEditorWidget* editor = window.curveEditor(curve);
            QVERIFY(editor != nullptr);
            QCOMPARE(editor->parentWidget(), window.page(number));
            QVERIFY(editor->isHidden());
            QCOMPARE(editor->pos(), QPoint(0, 0));
            QCOMPARE(editor->size(), QSize(830, 446));
            // Right after start-up every curve is the straight line a new controller holds; the
            // boost editor offers its own default only when it is opened.
            QCOMPARE(editor->countReadout()->text(), QStringLiteral("total: 02"));
        }
        QCOMPARE(window.curveEditor(CurveId::Throttle)->title()->text(), QStringLiteral("THROTTLE CURVE"));
        QCOMPARE(window.curveEditor(CurveId::Brake)->title()->text(), QStringLiteral("BRAKE CURVE"));
        QCOMPARE(window.curveEditor(CurveId::Boost)->title()->text(), QStringLiteral("BOOST CURVE"));
        QCOMPARE(window.curveEditor(CurveId::Throttle)->metaObject()->className(),
                 "tunerhub::ThrottleCurveEditor");
        QCOMPARE(window.curveEditor(CurveId::Boost)->metaObject()->className(), "tunerhub::BoostCurveEditor");
    }

    void anOpenEditorHoldsTheWindowAndOkOnTheSimulatorSendsTheCurve() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Throttle);
        QVERIFY(window.page(Page::Throttle)->isVisible());

        rig.state().settings.throttleCurve = 1; // "Custom"
        CurveEditorWidget& editor = openOver(rig, CurveId::Throttle);
        QVERIFY(editor.isVisible());
        rig.runUntil([&] { return QApplication::focusWidget() == editor.graph(); });
        QCOMPARE(QApplication::focusWidget(), editor.graph());

        // While it is open the page buttons and APPLY do nothing.
        click(window, ButtonId::Brake);
        QVERIFY(window.page(Page::Throttle)->isVisible());
        QVERIFY(!window.page(Page::Brake)->isVisible());
        QCOMPARE(rig.state().pages.currentPage, Page::Throttle);
        click(window, ButtonId::Apply);
        QCOMPARE(rig.window().activeCommand(), Command::None);
        QCOMPARE(rig.state().connection.transferBusy, false);

        // Shape it with the mouse: two points, one dragged past the other.
        pressAt(window, editor, {40, 20});
        releaseAt(window, editor, {40, 20});
        pressAt(window, editor, {70, 80});
        dragTo(window, editor, {30, 60});
        releaseAt(window, editor, {30, 60});
        const Points shaped{{0, 0}, {30, 60}, {40, 20}, {100, 100}};
        QCOMPARE(Points(editor.model().points().begin(), editor.model().points().end()), shaped);
        rig.screenshot(QStringLiteral("throttle-curve-editor"));

        QTest::mouseClick(editor.button(ButtonId::Ok), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(rig.state().pages.throttleCurveEditorState, CurveEditorState::Closed);
        QCOMPARE(rig.state().pages.curveEditorOpen, std::uint8_t{0});

        click(window, ButtonId::Apply);
        QCOMPARE(rig.window().activeCommand(), Command::Apply);
        QVERIFY(rig.waitUntilIdle());

        // The controller took the block (its checksum fitted) and holds the editor's points and table.
        QCOMPARE(controller.rejectedCurveBlocks(), 0);
        const CurveData& held = controller.curve(CurveId::Throttle);
        const CurveData& sent = rig.state().throttleCurve.data();
        for (std::size_t i = 0; i < shaped.size(); ++i) {
            QCOMPARE(int{held.pointX[i]}, shaped[i].x);
            QCOMPARE(int{held.pointY[i]}, shaped[i].y);
        }
        std::array<std::uint8_t, 50> expected{};
        sampleCurve(held.pointX, held.pointY, static_cast<std::uint32_t>(shaped.size()), expected);
        for (std::size_t k = 0; k < kCurveEntries; ++k) {
            QCOMPARE(int{held.table[k]}, int{expected[k]});
            QCOMPARE(int{held.table[k]}, int{sent.table[k]});
        }
        QCOMPARE(int{held.table[3]}, 20); // x = 10 on (0, 0) - (30, 60)
    }

    // The whole round on the real page: "Custom" chosen with the mouse opens the editor over its
    // page, and however the editor closes the page has its controls back at once. The page's paints
    // are swallowed from the moment the editor is open, so nothing may wait for one.
    void everyWayOfClosingGivesThePageItsControlsBackWithoutAPaint_data() {
        QTest::addColumn<CurveId>("curve");
        QTest::addColumn<Closing>("closing");
        const std::array<std::tuple<CurveId, const char*>, 3> curves{
            {{CurveId::Throttle, "throttle"}, {CurveId::Brake, "brake"}, {CurveId::Boost, "boost"}}};
        const std::array<std::tuple<Closing, const char*>, 5> closings{
            {{Closing::OkButton, "OK"},
             {Closing::CancelButton, "CANCEL"},
             {Closing::ReturnKey, "Return"},
             {Closing::EscapeKey, "Escape"},
             {Closing::PageSwitch, "page switch"}}};
        for (const auto& [curve, curveName] : curves)
            for (const auto& [closing, closingName] : closings)
                QTest::addRow("%s, %s", curveName, closingName) << curve << closing;
    }

    void everyWayOfClosingGivesThePageItsControlsBackWithoutAPaint() {
        QFETCH(CurveId, curve);
        QFETCH(Closing, closing);
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        QVERIFY(rig.waitForRead());
        rig.activate();
        const auto [pageNumber, pageButton] =
            curve == CurveId::Throttle ? std::pair{Page::Throttle, ButtonId::Throttle}
            : curve == CurveId::Brake  ? std::pair{Page::Brake, ButtonId::Brake}
                                       : std::pair{Page::Boost, ButtonId::Boost};
        click(window, pageButton);
        SettingsPageWidget& page = *window.settingsPage(pageNumber);
        QVERIFY(rig.runUntil([&] { return page.isVisible(); }));
        rig.state().settings.boostTiming = 30; // the boost curve can be chosen only with boost timing
        page.showSettings();

        const auto type = curveTypeField(curve);
        chooseCustom(rig, page, curve);
        CurveEditorWidget& editor = *window.curveEditor(curve);
        QVERIFY(rig.runUntil([&] { return QApplication::focusWidget() == editor.graph(); }));
        QCOMPARE(stateOf(rig.state().pages, curve), CurveEditorState::Open);
        QCOMPARE(int{rig.state().pages.curveEditorOpen}, 1);
        QVERIFY(window.isBusy());
        QVERIFY(page.valueBox(type)->isHidden());
        QVERIFY(page.helpBox()->isHidden());

        const PaintBlocker unpainted(page);
        switch (closing) {
        case Closing::OkButton:
            QTest::mouseClick(editor.button(ButtonId::Ok), Qt::LeftButton);
            break;
        case Closing::CancelButton:
            QTest::mouseClick(editor.button(ButtonId::Cancel), Qt::LeftButton);
            break;
        case Closing::ReturnKey:
            key(window, Qt::Key_Return);
            break;
        case Closing::EscapeKey:
            key(window, Qt::Key_Escape);
            break;
        case Closing::PageSwitch:
            // Only a transfer's end clears the flag under an open editor and lets the page buttons work.
            rig.state().pages.curveEditorOpen = 0;
            click(window, ButtonId::General);
            QVERIFY(window.page(Page::General)->isVisible());
            break;
        }

        QCOMPARE(stateOf(rig.state().pages, curve), CurveEditorState::Closed);
        QCOMPARE(int{rig.state().pages.curveEditorOpen}, 0);
        QVERIFY(editor.isHidden());
        QVERIFY(!window.isBusy());
        // OK keeps "Custom"; a cancelled first Custom goes back to the choice before it.
        const bool kept = closing == Closing::OkButton || closing == Closing::ReturnKey;
        QCOMPARE(rig.state().settings.*type, kept ? 1u : 0u);
        QCOMPARE(page.valueText(type), kept ? QStringLiteral("Custom") : QStringLiteral("Linear(*)"));
        // Shown again, on a page that itself stays out of sight after a page switch.
        QCOMPARE(page.isVisible(), closing != Closing::PageSwitch);
        for (const FieldLayout& field : pageLayout(page.page()).fields) {
            QVERIFY(!page.valueBox(field.field)->isHidden());
            QVERIFY(!page.label(field.field)->isHidden());
        }
        QVERIFY(!page.helpBox()->isHidden());
    }

    void keyboardAloneShapesTheBrakeCurveAndEscapeStaysInTheEditor() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Brake);
        CurveEditorWidget& editor = openOver(rig, CurveId::Brake);
        rig.runUntil([&] { return QApplication::focusWidget() == editor.graph(); });
        QCOMPARE(QApplication::focusWidget(), editor.graph());

        key(window, Qt::Key_Insert);
        key(window, Qt::Key_Right, Qt::ShiftModifier);
        key(window, Qt::Key_Down, Qt::ShiftModifier);
        key(window, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(editor.pointReadout()->text(), QStringLiteral("x:55,y:44"));
        rig.screenshot(QStringLiteral("brake-curve-editor"));
        // Escape is CANCEL here: the window stays, the curve goes back.
        key(window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.model().pointCount(), 2u);

        openOver(rig, CurveId::Brake);
        key(window, Qt::Key_Insert);
        key(window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(int{rig.state().brakeCurve.data().pointX[1]}, 50);
        QCOMPARE(rig.state().pages.brakeCurveEditorState, CurveEditorState::Closed);
        QCOMPARE(int{rig.state().pages.curveEditorOpen}, 0);
    }

    void boostEditorScreenshotWithAShapedCurve() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Boost);
        rig.state().settings.boostTiming = 48;
        rig.state().settings.boostStartRpm = 28;
        rig.state().settings.boostEndRpm = 44;
        // Opened on the controller's straight line, the editor offers its default for 48 degrees.
        CurveEditorWidget& editor = *window.curveEditor(CurveId::Boost);
        openOver(rig, CurveId::Boost);
        pressAt(window, editor, {20, 10});
        releaseAt(window, editor, {20, 10});
        pressAt(window, editor, {50, 60});
        releaseAt(window, editor, {50, 60});
        QCOMPARE(Points(editor.model().points().begin(), editor.model().points().end()),
                 (Points{{0, 0}, {20, 10}, {50, 60}, {75, 100}, {100, 100}}));
        QCOMPARE(editor.label(1168)->text(), QStringLiteral("25000"));
        rig.screenshot(QStringLiteral("boost-curve-editor"));
        QVERIFY(QFile::exists(QStringLiteral(TUNERHUB_SCREENSHOT_DIR "/boost-curve-editor.png")));
    }

    // A racer's trial: the keys did nothing until a click had picked a point.
    void theKeysWorkAsSoonAsTheEditorOpens_data() {
        QTest::addColumn<CurveId>("curve");
        QTest::newRow("throttle") << CurveId::Throttle;
        QTest::newRow("brake") << CurveId::Brake;
        QTest::newRow("boost") << CurveId::Boost;
    }

    void theKeysWorkAsSoonAsTheEditorOpens() {
        QFETCH(CurveId, curve);
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        // The controller holds a shaped curve, so the editor opens on it.
        CurveData& held = controller.curve(curve);
        held = CurveData{};
        const Points shaped{{0, 0}, {20, 30}, {50, 60}, {100, 100}};
        for (std::size_t i = 0; i < shaped.size(); ++i) {
            held.pointX[i] = static_cast<std::uint8_t>(shaped[i].x);
            held.pointY[i] = static_cast<std::uint8_t>(shaped[i].y);
        }
        sampleCurve(held.pointX, held.pointY, static_cast<std::uint32_t>(shaped.size()), held.table);
        controller.settings().boostTiming = 64;
        QVERIFY(rig.waitForRead());
        rig.activate();
        const auto [pageNumber, pageButton] =
            curve == CurveId::Throttle ? std::pair{Page::Throttle, ButtonId::Throttle}
            : curve == CurveId::Brake  ? std::pair{Page::Brake, ButtonId::Brake}
                                       : std::pair{Page::Boost, ButtonId::Boost};
        click(window, pageButton);
        SettingsPageWidget& page = *window.settingsPage(pageNumber);
        QVERIFY(rig.runUntil([&] { return page.isVisible(); }));
        chooseCustom(rig, page, curve);
        CurveEditorWidget& editor = *window.curveEditor(curve);
        QVERIFY(rig.runUntil([&] { return QApplication::focusWidget() == editor.graph(); }));
        QCOMPARE(Points(editor.model().points().begin(), editor.model().points().end()), shaped);

        // No click: the first inner point is selected and the keys move it at once.
        key(window, Qt::Key_Up, Qt::ControlModifier);
        key(window, Qt::Key_Right, Qt::ShiftModifier);
        // Across the boost curve a step is a degree: from 20 (12.8, nearest 13 degrees) to 18, at 28.
        const int movedX = curve == CurveId::Boost ? 28 : 25;
        QCOMPARE(Points(editor.model().points().begin(), editor.model().points().end()),
                 (Points{{0, 0}, {movedX, 31}, {50, 60}, {100, 100}}));
        key(window, Qt::Key_Return);
        QVERIFY(editor.isHidden());
        QCOMPARE(int{rig.state().curve(curve).data().pointX[1]}, movedX);
        QCOMPARE(int{rig.state().curve(curve).data().pointY[1]}, 31);
    }

    // The boost editor's rpm axis follows the page's START and END RPM: when it opens, and when
    // either is chosen while it is closed.
    void theBoostAxisFollowsStartAndEndRpm() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        controller.settings().boostTiming = 32;
        controller.settings().boostStartRpm = 28; // 15000 rpm
        controller.settings().boostEndRpm = 44;   // 25000 rpm
        QVERIFY(rig.waitForRead());
        rig.activate();
        click(window, ButtonId::Boost);
        SettingsPageWidget& page = *window.settingsPage(Page::Boost);
        QVERIFY(rig.runUntil([&] { return page.isVisible(); }));
        CurveEditorWidget& editor = *window.curveEditor(CurveId::Boost);
        const std::array<int, 5> bottomToTop{1164, 1165, 1166, 1167, 1168};
        auto rpmAxis = [&] {
            QStringList texts;
            for (int id : bottomToTop)
                texts << editor.label(id)->text();
            return texts;
        };

        chooseCustom(rig, page, CurveId::Boost);
        QVERIFY(rig.runUntil([&] { return QApplication::focusWidget() == editor.graph(); }));
        QCOMPARE(rpmAxis(), (QStringList{"15000", "17500", "20000", "22500", "25000"}));
        // The bend of the default curve: 32 degrees, full boost at the end speed.
        QCOMPARE(editor.pointReadout()->text(), QStringLiteral("32\u00B0,25000rpm"));
        rig.screenshot(QStringLiteral("boost-axis-15000-25000"));
        key(window, Qt::Key_Escape);
        QVERIFY(rig.runUntil([&] { return !page.valueBox(&EscSettings::boostStartRpm)->isHidden(); }));

        // START RPM to its highest (35000 rpm), END RPM to its lowest: the page keeps END 1000 rpm
        // above START, and the axis follows each choice.
        QTest::keyClick(page.valueBox(&EscSettings::boostStartRpm), Qt::Key_End);
        QCOMPARE(rig.state().settings.boostStartRpm, 68u);
        QCOMPARE(rpmAxis(), (QStringList{"35000", "35250", "35500", "35750", "36000"}));
        QTest::keyClick(page.valueBox(&EscSettings::boostEndRpm), Qt::Key_Home);
        QCOMPARE(rig.state().settings.boostEndRpm, 66u); // 36000 rpm
        QCOMPARE(rpmAxis(), (QStringList{"35000", "35250", "35500", "35750", "36000"}));
        QTest::keyClick(page.valueBox(&EscSettings::boostStartRpm), Qt::Key_Home); // 1000 rpm
        QCOMPARE(rpmAxis(), (QStringList{"1000", "9750", "18500", "27250", "36000"}));

        chooseCustom(rig, page, CurveId::Boost);
        QVERIFY(rig.runUntil([&] { return editor.isVisible(); }));
        QCOMPARE(rpmAxis(), (QStringList{"1000", "9750", "18500", "27250", "36000"}));
        QCOMPARE(editor.pointReadout()->text(), QStringLiteral("32\u00B0,36000rpm"));
        rig.screenshot(QStringLiteral("boost-axis-1000-36000"));
    }

    // Linear after Custom keeps the shaped points for Custom, until Linear is sent.
    void linearAfterCustomKeepsTheShapeUntilLinearIsSent() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        QVERIFY(rig.waitForRead());
        rig.activate();
        click(window, ButtonId::Throttle);
        SettingsPageWidget& page = *window.settingsPage(Page::Throttle);
        QVERIFY(rig.runUntil([&] { return page.isVisible(); }));
        CurveEditorWidget& editor = *window.curveEditor(CurveId::Throttle);
        auto shown = [&] { return Points(editor.model().points().begin(), editor.model().points().end()); };

        chooseCustom(rig, page, CurveId::Throttle);
        QVERIFY(rig.runUntil([&] { return editor.isVisible(); }));
        pressAt(window, editor, {30, 70});
        releaseAt(window, editor, {30, 70});
        const Points shaped{{0, 0}, {30, 70}, {100, 100}};
        QCOMPARE(shown(), shaped);
        QTest::mouseClick(editor.button(ButtonId::Ok), Qt::LeftButton);
        QVERIFY(rig.runUntil([&] { return !page.valueBox(&EscSettings::throttleCurve)->isHidden(); }));

        // Linear: the straight line is what would be sent; Custom brings the shape back, twice.
        chooseCurveOption(rig, page, CurveId::Throttle, QStringLiteral("Linear(*)"));
        QCOMPARE(rig.state().settings.throttleCurve, 0u);
        QCOMPARE(int{rig.state().throttleCurve.data().pointX[1]}, 100);
        for (const bool cancel : {true, false}) {
            chooseCustom(rig, page, CurveId::Throttle);
            QVERIFY(rig.runUntil([&] { return editor.isVisible(); }));
            QCOMPARE(shown(), shaped);
            QVERIFY(editor.unsentNote()->isVisible()); // the controller holds the straight line
            QTest::mouseClick(editor.button(cancel ? ButtonId::Cancel : ButtonId::Ok), Qt::LeftButton);
            QCOMPARE(rig.state().settings.throttleCurve, cancel ? 0u : 1u);
        }
        QCOMPARE(int{rig.state().throttleCurve.data().pointX[1]}, 30);

        // Linear sent: the controller holds the straight line, and Custom starts from it.
        chooseCurveOption(rig, page, CurveId::Throttle, QStringLiteral("Linear(*)"));
        click(window, ButtonId::Apply);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(controller.settings().throttleCurve, 0u);
        QCOMPARE(int{controller.curve(CurveId::Throttle).pointX[1]}, 100);
        rig.activate(); // the send's progress window took the activation
        chooseCustom(rig, page, CurveId::Throttle);
        QVERIFY(rig.runUntil([&] { return editor.isVisible(); }));
        QCOMPARE(shown(), (Points{{0, 0}, {100, 100}}));
        QVERIFY(!editor.unsentNote()->isVisible());
    }

    // The boost editor reads whole degrees as BOOST TIMING does, and a press that adds nothing
    // says why; a throttle curve that falls is allowed, and said. Both fit their box in Chinese.
    void theEditorsSayWhatTheyDoNotDo() {
        WindowRig rig;
        MainWindow& window = rig.window();
        SimCurrentController& controller = connectController(rig);
        controller.settings().boostTiming = 20;
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Boost);
        CurveEditorWidget& boost = openOver(rig, CurveId::Boost);
        QCOMPARE(boost.pointReadout()->text().section(QLatin1Char(','), 0, 0), QStringLiteral("20\u00B0"));
        QVERIFY(boost.notice()->isHidden());

        // A click on the 8 degree line, then one on the 40 degree line, right of the timing.
        const CurveEditorLayout& layout = boost.layout();
        const QPoint eightDegrees(layout.graphLeft + 55, layout.graphTop + 132);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          boost.mapTo(&window, eightDegrees));
        QCOMPARE(boost.pointReadout()->text().section(QLatin1Char(','), 0, 0), QStringLiteral("8\u00B0"));
        QCOMPARE(boost.model().pointCount(), 4u);
        const QPoint fortyDegrees(layout.graphLeft + 275, layout.graphTop + 132);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          boost.mapTo(&window, fortyDegrees));
        QCOMPARE(boost.model().pointCount(), 4u);
        QVERIFY(boost.notice()->isVisible());
        QCOMPARE(boost.notice()->text(),
                 QStringLiteral("Nothing added: no point may lie right of BOOST TIMING, 20\u00B0."));
        rig.screenshot(QStringLiteral("boost-beyond-the-timing"));
        key(window, Qt::Key_Escape);

        click(window, ButtonId::Throttle);
        CurveEditorWidget& throttle = openOver(rig, CurveId::Throttle);
        key(window, Qt::Key_Insert);
        QVERIFY(throttle.notice()->isHidden());
        for (int step = 0; step < 8; ++step)
            key(window, Qt::Key_Down, Qt::ShiftModifier); // (50, 50) down to (50, 10)
        key(window, Qt::Key_Insert);                      // (75, 55)
        key(window, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(throttle.pointReadout()->text(), QStringLiteral("x:75,y:60"));
        QVERIFY(throttle.notice()->isHidden());
        key(window, Qt::Key_Left);
        for (int step = 0; step < 14; ++step)
            key(window, Qt::Key_Up, Qt::ShiftModifier); // (50, 10) up past (75, 60)
        QVERIFY(throttle.notice()->isVisible());
        QCOMPARE(throttle.notice()->text(),
                 QStringLiteral("The curve falls: there, more throttle gives less power."));
        rig.screenshot(QStringLiteral("throttle-curve-falls"));

        // Each note fits its box in both languages. The choice is kept for the tests after this
        // one, whatever happens here.
        struct BackToEnglish {
            MainWindow& window;
            ~BackToEnglish() { window.chooseLanguage(Language::English); }
        } backToEnglish{window};
        for (const Language language : {Language::English, Language::Chinese}) {
            window.chooseLanguage(language);
            for (CurveEditorWidget* editor : {&throttle, &boost}) {
                QLabel* notice = editor->notice();
                QVERIFY2(notice->heightForWidth(notice->width()) <= notice->height(),
                         qPrintable(notice->text()));
                QLabel* title = editor->title();
                QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(),
                         qPrintable(title->text()));
            }
        }
        rig.screenshot(QStringLiteral("throttle-curve-falls-chinese"));
    }

    void aPageSwitchClosesAnEditorTheTransferLeftOpen() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Throttle);
        CurveEditorWidget& editor = openOver(rig, CurveId::Throttle);
        key(window, Qt::Key_Insert);
        // A finished read clears the flag without closing the editor; the next page switch closes it
        // as CANCEL, so the Throttle page has its controls back for when it is shown again.
        rig.state().pages.curveEditorOpen = 0;
        click(window, ButtonId::General);
        QVERIFY(window.page(Page::General)->isVisible());
        QVERIFY(editor.isHidden());
        QCOMPARE(rig.state().pages.throttleCurveEditorState, CurveEditorState::Closed);
        QCOMPARE(editor.model().pointCount(), 2u);
    }

    void curveChangesFromTheWindowReachAnOpenEditor() {
        WindowRig rig;
        MainWindow& window = rig.window();
        connectController(rig);
        QVERIFY(rig.waitForRead());
        click(window, ButtonId::Throttle);
        CurveEditorWidget& editor = openOver(rig, CurveId::Throttle);
        QCOMPARE(editor.countReadout()->text(), QStringLiteral("total: 02"));

        // A curve arriving from the controller, then the transfer's refresh of the window.
        CurveData& data = rig.state().throttleCurve.data();
        data.pointX[1] = 30, data.pointY[1] = 70, data.pointX[2] = 100, data.pointY[2] = 100;
        rig.state().throttleCurve.loadCurve();
        window.changed(Change::SetUp);
        QCOMPARE(editor.countReadout()->text(), QStringLiteral("total: 03"));
        QCOMPARE(editor.graph()->accessibleDescription(),
                 QStringLiteral("3 points: (0, 0), (30, 70), (100, 100). Point 2 is selected."));

        // DEFAULT's reset reaches it too.
        rig.state().throttleCurve.resetCurve();
        QCOMPARE(editor.countReadout()->text(), QStringLiteral("total: 02"));
    }
};

QTEST_MAIN(CurveEditorWindowTest)
#include "CurveEditorWindowTest.moc"

/*
 * Drives the three curve editors (throttle, brake, boost) the way a user would, with synthesised
 * mouse events and key clicks. It then checks the points, the readouts, what is stored on OK or
 * dropped on Cancel, the accessibility texts and the painted pixels. EditorRig builds one editor
 * on a page of its own, initialises its model and opens it as the page would. at() turns curve
 * units into editor pixels, and run() plays a list of presses through the rig. Edits go to the
 * editor's working points only; the stored CurveData changes on OK (pressOk, the OK button or
 * Return) and no earlier.
 */
#include "core/appstate/AppState.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/CurveEditorLayouts.h"
#include "ui/curves/BoostCurveEditor.h"
#include "ui/curves/BrakeCurveEditor.h"
#include "ui/curves/ThrottleCurveEditor.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/SkinLibrary.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tunerhub;

namespace {

using Points = std::vector<CurvePoint>;

// One editor over a page of its own, as the main window builds it, with the model initialised.
struct EditorRig {
    // buttons refers to state.pages and activeCommand, which are declared above it and so are
    // built before it.
    explicit EditorRig(CurveKind kind, std::uint32_t boostTiming = 64)
        : skins(QStringList{QStringLiteral(TUNERHUB_SKIN_SOURCE)}), buttons{state.pages, activeCommand,
                                                                            [] { return true; },
                                                                            [](bool) { return false; }} {
        // The boost timing is set before initialise(), so the boost editor's limit comes from it.
        state.settings.boostTiming = boostTiming;
        // The page is given its size before the editor is shown on it.
        page.resize(790, 446);
        CurveEditorModel& model = state.curve(curveOf(kind));
        switch (kind) {
        case CurveKind::Throttle:
            editor = std::make_unique<ThrottleCurveEditor>(model, state.settings, skins, buttons, &page);
            break;
        case CurveKind::Brake:
            editor = std::make_unique<BrakeCurveEditor>(model, state.settings, skins, buttons, &page);
            break;
        case CurveKind::Boost:
            editor = std::make_unique<BoostCurveEditor>(model, state.settings, skins, buttons, &page);
            break;
        }
        // The editor stays hidden until open() asks it to open, as it would on the main window's
        // page.
        editor->hide();
        // The model is initialised after the editor is built, which gives the default curve the
        // tests start from.
        model.initialise();
        page.show();
        page.activateWindow();
        // Keyboard tests need the page active so focus can reach the graph; if it never becomes
        // active, the run warns and goes on.
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
        open();
    }

    // Boost breaks out of the switch to the final return, so every kind gets a curve id.
    static CurveId curveOf(CurveKind kind) {
        switch (kind) {
        case CurveKind::Throttle:
            return CurveId::Throttle;
        case CurveKind::Brake:
            return CurveId::Brake;
        case CurveKind::Boost:
            break;
        }
        return CurveId::Boost;
    }

    CurveEditorModel& model() { return editor->model(); }

    // What the page does on "Custom" before it asks the editor to open.
    void open() {
        // The state field is picked by the editor's layout kind; any kind other than throttle or
        // brake counts as boost.
        CurveEditorState& editorState =
            editor->layout().kind == CurveKind::Throttle ? state.pages.throttleCurveEditorState
            : editor->layout().kind == CurveKind::Brake  ? state.pages.brakeCurveEditorState
                                                         : state.pages.boostCurveEditorState;
        editorState = CurveEditorState::Open;
        // The page marks an editor as open before it calls openEditor.
        state.pages.curveEditorOpen = 1;
        editor->openEditor();
    }

    // Points go straight into the stored arrays, with no end marker and no clearing of later
    // slots. Reopening then makes the editor read them back.
    void store(const Points& points) {
        CurveData& data = model().data();
        for (std::size_t i = 0; i < points.size(); ++i) {
            data.pointX[i] = static_cast<std::uint8_t>(points[i].x);
            data.pointY[i] = static_cast<std::uint8_t>(points[i].y);
        }
        open();
    }

    // A copy of the editor's working points, not of what is stored.
    Points points() { return {model().points().begin(), model().points().end()}; }

    // The event is sent straight to the editor, not through the window system, so it arrives at
    // once with no pointer movement. The global position is mapped from the editor's own.
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), editor->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(editor.get(), &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // On a press the held buttons include the one just pressed.
        mouse(QEvent::MouseButtonPress, button, at, button);
    }
    // A move changes no button but reports the left one as held, which makes it a drag.
    void drag(QPoint to) { mouse(QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // After a release no button is held.
        mouse(QEvent::MouseButtonRelease, button, at, Qt::NoButton);
    }

    // Keys go to the graph widget, where the editor takes its keyboard input.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(editor->graph(), static_cast<Qt::Key>(key), modifiers);
    }

    // The label comes from the editor by its control id.
    QString text(int controlId) { return editor->label(controlId)->text(); }

    AppState state;
    std::uint32_t activeCommand = Command::None;
    SkinLibrary skins;
    ButtonContext buttons;
    QWidget page;
    std::unique_ptr<CurveEditorWidget> editor;
};

// Editor pixels of curve points, read off the grid picture: the graph starts at editor pixel
// (186, 48), its thick lines lie 55 pixels apart, 12.5 units across and 25 up, and curve (0, 0)
// is on its graph pixel (0, 242). The same for all three editors.
QPoint at(int x, int y) {
    // For example, at(50, 50): x is 186 + qRound(50 * 55 / 12.5) = 186 + 220 = 406, and y is 48 +
    // 242 - qRound(50 * 55 / 25) = 290 - 110 = 180, giving (406, 180).
    return {186 + qRound(x * 55 / 12.5), 48 + 242 - qRound(y * 55 / 25.0)};
}

// Left is a press only, with no release; Right is a whole right click. DragTo moves with the left
// button held, and Release lets the left button go.
struct Press {
    QPoint at;
    enum Kind { Left, Right, DragTo, Release } kind = Left;
};

// Steps are played strictly in order; a Left with no Release leaves the press unfinished.
void run(EditorRig& rig, const std::vector<Press>& presses) {
    for (const Press& step : presses) {
        switch (step.kind) {
        case Press::Left:
            rig.press(step.at);
            break;
        case Press::Right:
            rig.press(step.at, Qt::RightButton);
            rig.release(step.at, Qt::RightButton);
            break;
        case Press::DragTo:
            rig.drag(step.at);
            break;
        case Press::Release:
            rig.release(step.at);
            break;
        }
    }
}

// (406, 180), the middle of the graph.
const QPoint kAt50x50 = at(50, 50);
const QPoint kAt20x70 = at(20, 70);
// (622, 72), four pixels left of and two below the end point (100, 100) at (626, 70).
const QPoint kAt99x99 = at(99, 99);
const QPoint kAt0x50 = at(0, 50);    // on the 0 line
// x 150 is left of the graph's first column at 186.
const QPoint kOffTheGraph{150, 180}; // left of the graph, among the labels
const QPoint kAt60x60 = at(60, 60);
const QPoint kAt20x50 = at(20, 50);
const QPoint kAt32x28 = at(32, 28);
const QPoint kAt51x51 = at(51, 51);
const QPoint kAt52x50 = at(52, 50);
const QPoint kBoost30x40 = at(30, 40);
const QPoint kBoost60x40 = at(60, 40);
const QPoint kBoost50x40 = at(50, 40);
const QPoint kBoost50x50 = at(50, 50);

// Two inner points, so a drag can pass one and a delete still leaves one.
const Points kFourPoints{{0, 0}, {30, 30}, {60, 60}, {100, 100}};
const Points kStraight{{0, 0}, {100, 100}};

} // namespace

// These types are declared to Qt's meta-type system so the data table can hold them as columns.
Q_DECLARE_METATYPE(CurveKind)
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(std::vector<Press>)

class CurveEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a kind, a boost timing and stored points, with an empty list keeping the
    // default curve. It then gives the presses, the points expected after them, and the two
    // readouts.
    void mousePressesDragsAndReleasesEditTheCurve_data() {
        QTest::addColumn<CurveKind>("kind");
        QTest::addColumn<std::uint32_t>("boostTiming");
        QTest::addColumn<Points>("stored");
        QTest::addColumn<std::vector<Press>>("presses");
        QTest::addColumn<Points>("after");
        QTest::addColumn<QString>("pointReadout");
        QTest::addColumn<QString>("countReadout");

        const std::vector<Press> none;
        // The editor opens with the end point selected, as the straight line has no inner one.
        QTest::newRow("fresh editor")
            << CurveKind::Throttle << 64u << Points{} << none << kStraight << "x:100,y:100"
            << "total: 02";
        // A press and release away from every point adds one there and selects it.
        QTest::newRow("press inserts") << CurveKind::Throttle << 64u << Points{}
                                       << std::vector<Press>{{kAt50x50}, {kAt50x50, Press::Release}}
                                       << Points{{0, 0}, {50, 50}, {100, 100}} << "x:50,y:50"
                                       << "total: 03";
        // The point made by the press follows the drag to where the button is released.
        QTest::newRow("insert and drag")
            << CurveKind::Brake << 64u << Points{}
            << std::vector<Press>{{kAt50x50}, {kAt20x70, Press::DragTo}, {kAt20x70, Press::Release}}
            << Points{{0, 0}, {20, 70}, {100, 100}} << "x:20,y:70"
            << "total: 03";
        // A press this close to the end point neither inserts nor moves, and the end point stays
        // selected.
        QTest::newRow("near the fixed end nothing happens")
            << CurveKind::Throttle << 64u << Points{} << std::vector<Press>{{kAt99x99}} << kStraight
            << "x:100,y:100"
            << "total: 02";
        // A racer's clicks on the 0 and 100 lines added nothing, without a word.
        QTest::newRow("on the 0 line inserts") << CurveKind::Throttle << 64u << Points{}
                                               << std::vector<Press>{{kAt0x50}, {kAt0x50, Press::Release}}
                                               << Points{{0, 0}, {0, 50}, {100, 100}} << "x:00,y:50"
                                               << "total: 03";
        // A press among the labels is not on the graph, so the curve and selection are unchanged.
        QTest::newRow("off the graph nothing happens")
            << CurveKind::Throttle << 64u << Points{} << std::vector<Press>{{kOffTheGraph}} << kStraight
            << "x:100,y:100"
            << "total: 02";
        // Dragged past (30, 30), the point takes its place in x order and the list is re-sorted;
        // the readout follows the dragged point.
        QTest::newRow("drag past the neighbour swaps")
            << CurveKind::Throttle << 64u << kFourPoints
            << std::vector<Press>{{kAt60x60}, {kAt20x50, Press::DragTo}, {kAt20x50, Press::Release}}
            << Points{{0, 0}, {20, 50}, {30, 30}, {100, 100}} << "x:20,y:50"
            << "total: 04";
        // A right click near (30, 30) deletes it, and the selection moves to the next point, (60,
        // 60).
        QTest::newRow("right press deletes")
            << CurveKind::Brake << 64u << kFourPoints << std::vector<Press>{{kAt32x28, Press::Right}}
            << Points{{0, 0}, {60, 60}, {100, 100}} << "x:60,y:60"
            << "total: 03";
        // One unit away diagonally is close enough to pick the existing point, which then moves to
        // the pressed spot, so (50, 50) becomes (51, 51).
        QTest::newRow("one unit diagonally picks")
            << CurveKind::Throttle << 64u << Points{{0, 0}, {50, 50}, {100, 100}}
            << std::vector<Press>{{kAt51x51}, {kAt51x51, Press::Release}}
            << Points{{0, 0}, {51, 51}, {100, 100}} << "x:51,y:51"
            << "total: 03";
        // Two units beside it is too far to pick, so a new point is inserted instead.
        QTest::newRow("two units beside inserts")
            << CurveKind::Throttle << 64u << Points{{0, 0}, {50, 50}, {100, 100}}
            << std::vector<Press>{{kAt52x50}, {kAt52x50, Press::Release}}
            << Points{{0, 0}, {50, 50}, {52, 50}, {100, 100}} << "x:52,y:50"
            << "total: 04";
        // 32 degrees: the default curve bends at x = 50, and nothing goes right of it. The readout
        // shows the bend, selected as the editor opened, in degrees and rpm (1000 to 3000 rpm here).
        QTest::newRow("boost press right of the limit")
            << CurveKind::Boost << 32u << Points{} << std::vector<Press>{{kBoost60x40}}
            << Points{{0, 0}, {50, 100}, {100, 100}} << QStringLiteral("32\u00B0,3000rpm") << "total: 03";
        // On the limit line itself a point may go in. Here y = 50 reads 2000 rpm, halfway between
        // 1000 and 3000.
        QTest::newRow("boost press on the limit")
            << CurveKind::Boost << 32u << Points{}
            << std::vector<Press>{{kBoost50x50}, {kBoost50x50, Press::Release}}
            << Points{{0, 0}, {50, 50}, {50, 100}, {100, 100}} << QStringLiteral("32\u00B0,2000rpm")
            << "total: 04";
        // The drag goes right past the limit, back to it, and past it again; x never goes beyond
        // 50. Here y = 40 reads 1800 rpm, which is 1000 + 40% of 2000.
        QTest::newRow("boost drag stops at the limit") << CurveKind::Boost << 32u << Points{}
                                                       << std::vector<Press>{{kBoost30x40},
                                                                             {kBoost60x40, Press::DragTo},
                                                                             {kBoost50x40, Press::DragTo},
                                                                             {kBoost60x40, Press::DragTo},
                                                                             {kBoost60x40, Press::Release}}
                                                       << Points{{0, 0}, {50, 40}, {50, 100}, {100, 100}}
                                                       << QStringLiteral("32\u00B0,1800rpm") << "total: 04";
    }

    // Runs the presses from one row against a fresh rig, then checks the curve, the readouts, the
    // unchanged store, and finally what OK stores.
    void mousePressesDragsAndReleasesEditTheCurve() {
        QFETCH(CurveKind, kind);
        QFETCH(std::uint32_t, boostTiming);
        QFETCH(Points, stored);
        QFETCH(std::vector<Press>, presses);
        QFETCH(Points, after);
        QFETCH(QString, pointReadout);
        QFETCH(QString, countReadout);

        EditorRig rig(kind, boostTiming);
        // An empty list keeps the default curve the model was initialised with.
        if (!stored.empty())
            rig.store(stored);
        // The stored data is copied before the edits, for the check that nothing reaches it before
        // OK.
        const CurveData before = rig.model().data();
        run(rig, presses);
        QCOMPARE(rig.points(), after);
        // Each row ends with its release, or with no drag begun, so the model must not be left
        // dragging.
        QVERIFY(!rig.model().dragging());
        QCOMPARE(rig.editor->pointReadout()->text(), pointReadout);
        QCOMPARE(rig.editor->countReadout()->text(), countReadout);
        // Nothing is stored before OK.
        QVERIFY(rig.model().data() == before);

        // OK stores the working points: the curve's points in order, zeros after them, and a table
        // running from 0 to 100.
        rig.editor->pressOk();
        const CurveData& data = rig.model().data();
        for (std::size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(int{data.pointX[i]}, after[i].x);
            QCOMPARE(int{data.pointY[i]}, after[i].y);
        }
        for (std::size_t i = after.size(); i < data.pointX.size(); ++i)
            QVERIFY(data.pointX[i] == 0 && data.pointY[i] == 0);
        QCOMPARE(int{data.table[0]}, 0);
        QCOMPARE(int{data.table[39]}, 100);
    }

    // On (0, 0) to (20, 70), x = 10 is halfway along, giving 35. On (20, 70) to (100, 100), x = 60
    // is 40 of 80 along, giving 70 + 15 = 85.
    void theInsertedPointIsSampledIntoTheTable() {
        EditorRig rig(CurveKind::Throttle);
        run(rig, {{kAt50x50}, {kAt20x70, Press::DragTo}, {kAt20x70, Press::Release}});
        rig.editor->pressOk();
        // (0, 0) - (20, 70) - (100, 100): x = 10 gives 35, x = 60 gives 85.
        QCOMPARE(int{rig.model().data().table[3]}, 35);
        QCOMPARE(int{rig.model().data().table[23]}, 85);
    }

    void okStoresAndCancelRestores() {
        EditorRig rig(CurveKind::Throttle);
        // Counts the closed signal, which OK and Cancel should each emit exactly once.
        QSignalSpy closed(rig.editor.get(), &CurveEditorWidget::closed);
        run(rig, {{kAt50x50}, {kAt50x50, Press::Release}});
        // The real picture buttons are clicked, so this goes through the same path as a user.
        QTest::mouseClick(rig.editor->button(ButtonId::Ok), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(rig.editor->isHidden());
        // Closing leaves the page state JustClosed and clears the open flag that open() set.
        QCOMPARE(rig.state.pages.throttleCurveEditorState, CurveEditorState::JustClosed);
        QCOMPARE(rig.state.pages.curveEditorOpen, std::uint8_t{0});
        const CurveData stored = rig.model().data();
        QCOMPARE(int{stored.pointX[1]}, 50);

        // Reopened, every point deleted, then CANCEL: the stored curve comes back untouched.
        rig.open();
        QVERIFY(rig.editor->isVisible());
        // A right click on (50, 50) deletes the only inner point.
        run(rig, {{kAt50x50, Press::Right}});
        QCOMPARE(rig.points(), kStraight);
        QTest::mouseClick(rig.editor->button(ButtonId::Cancel), Qt::LeftButton);
        QCOMPARE(closed.count(), 2);
        QVERIFY(rig.editor->isHidden());
        QCOMPARE(rig.state.pages.throttleCurveEditorState, CurveEditorState::JustClosed);
        QCOMPARE(rig.state.pages.curveEditorOpen, std::uint8_t{0});
        // Cancel throws away the working points and reads the stored curve back.
        QCOMPARE(rig.points(), (Points{{0, 0}, {50, 50}, {100, 100}}));
        QVERIFY(rig.model().data() == stored);
        QCOMPARE(rig.editor->countReadout()->text(), QStringLiteral("total: 03"));

        // RESET gives the straight line at once; the table waits for OK.
        rig.open();
        // Reset changes only the working points; the stored table stays as it was until OK.
        QTest::mouseClick(rig.editor->button(ButtonId::Reset), Qt::LeftButton);
        QCOMPARE(rig.points(), kStraight);
        QVERIFY(rig.editor->isVisible());
        QVERIFY(rig.model().data().table == stored.table);
    }

    // The mouse rig and the key rig should store the same data for the same curve.
    void keyboardAloneShapesTheSameCurve() {
        EditorRig mouse(CurveKind::Throttle);
        run(mouse, {{kAt50x50}, {kAt20x70, Press::DragTo}, {kAt20x70, Press::Release}});
        mouse.editor->pressOk();

        EditorRig keys(CurveKind::Throttle);
        // Opening puts the keyboard in the graph, once the window system has passed the focus on.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), keys.editor->graph());
        keys.key(Qt::Key_Insert); // halfway to (100, 100): (50, 50)
        QCOMPARE(keys.editor->pointReadout()->text(), QStringLiteral("x:50,y:50"));
        // Six Shift+Left steps take x from 50 to 20, five units a step; four Shift+Up steps take y
        // from 50 to 70.
        keys.key(Qt::Key_Left, Qt::ShiftModifier, 6);
        keys.key(Qt::Key_Up, Qt::ShiftModifier, 4);
        QCOMPARE(keys.points(), (Points{{0, 0}, {20, 70}, {100, 100}}));
        // One Control step up and one down cancel out, so the curve matches the mouse one again.
        keys.key(Qt::Key_Up, Qt::ControlModifier);
        keys.key(Qt::Key_Down, Qt::ControlModifier);
        // Return stores and closes, as OK does.
        keys.key(Qt::Key_Return);
        QVERIFY(keys.editor->isHidden());
        QCOMPARE(keys.state.pages.throttleCurveEditorState, CurveEditorState::JustClosed);
        QVERIFY(keys.model().data() == mouse.model().data());

        // Selecting, deleting and Escape.
        keys.open();
        // After reopening, one step right selects the end point.
        keys.key(Qt::Key_Right);
        QCOMPARE(keys.editor->pointReadout()->text(), QStringLiteral("x:100,y:100"));
        // Three steps left from the end pass point 1 and stop on point 0; selection does not wrap.
        keys.key(Qt::Key_Left, Qt::NoModifier, 3);
        QCOMPARE(keys.model().selectedPoint(), 0u);
        keys.key(Qt::Key_Right);
        QCOMPARE(keys.editor->pointReadout()->text(), QStringLiteral("x:20,y:70"));
        // Delete removes the selected (20, 70); Escape then cancels, so the stored curve with it
        // comes back.
        keys.key(Qt::Key_Delete);
        QCOMPARE(keys.points(), kStraight);
        keys.key(Qt::Key_Escape);
        QVERIFY(keys.editor->isHidden());
        QVERIFY(keys.model().data() == mouse.model().data());
        QCOMPARE(keys.points(), (Points{{0, 0}, {20, 70}, {100, 100}}));
    }

    void keyboardMovesKeepTheBoostLimit() {
        EditorRig rig(CurveKind::Boost, 32);
        // The bend at (50, 100) is selected as the editor opens.
        rig.key(Qt::Key_Right, Qt::ShiftModifier, 3);
        QCOMPARE(rig.points(), (Points{{0, 0}, {50, 100}, {100, 100}}));
        // Two Shift+Down steps take y from 100 to 90. Two Control+Left steps go one degree each,
        // from 32 to 30 degrees, which is x = 46.
        rig.key(Qt::Key_Down, Qt::ShiftModifier, 2);
        rig.key(Qt::Key_Left, Qt::ControlModifier, 2); // a degree a step: 30 degrees lie at 46
        QCOMPARE(rig.points(), (Points{{0, 0}, {46, 90}, {100, 100}}));
        QCOMPARE(rig.editor->pointReadout()->text().section(QLatin1Char(','), 0, 0),
                 QStringLiteral("30\u00B0"));
        // Insert is refused when the new point would be right of the limit, so the count stays 3.
        rig.key(Qt::Key_Insert); // halfway to (100, 100) is right of the limit
        QCOMPARE(rig.model().pointCount(), 3u);
    }

    // The boost editor's rpm axis labels follow the start and end speeds in the settings; the
    // percent editors' labels do not.
    void boostAxisLabelsFollowTheSpeeds() {
        EditorRig rig(CurveKind::Boost, 32);
        const std::array<int, 5> bottomToTop{1164, 1165, 1166, 1167, 1168};
        auto rpmAxis = [&] {
            QStringList texts;
            for (int id : bottomToTop)
                texts << rig.text(id);
            return texts;
        };
        // START and END RPM at their lowest: 1000 and 3000 rpm.
        QCOMPARE(rpmAxis(), (QStringList{"1000", "1500", "2000", "2500", "3000"}));
        QCOMPARE(rig.text(1173), QStringLiteral("0"));
        QCOMPARE(rig.text(1181), QStringLiteral("64"));
        QCOMPARE(rig.text(1184), QStringLiteral("rpm"));
        QCOMPARE(rig.text(1183), QStringLiteral("DEG"));

        // 15000 and 25000 rpm; the readout speaks the same units.
        rig.state.settings.boostStartRpm = 28;
        rig.state.settings.boostEndRpm = 44;
        // Settings changed from outside show only once the labels are rebuilt.
        rig.editor->showAxisLabels();
        QCOMPARE(rpmAxis(), (QStringList{"15000", "17500", "20000", "22500", "25000"}));
        QCOMPARE(rig.editor->pointReadout()->text(), QStringLiteral("32\u00B0,25000rpm"));

        // An end not above the start: the axis runs to start + 1000 rpm, as the page then sets END.
        rig.state.settings.boostStartRpm = 40; // 21000 rpm
        rig.state.settings.boostEndRpm = 30;   // 18000 rpm
        rig.editor->refresh();
        QCOMPARE(rpmAxis(), (QStringList{"21000", "21250", "21500", "21750", "22000"}));

        // The longest readout, full timing at the highest speeds, fits its box.
        rig.state.settings.boostStartRpm = 68;
        rig.state.settings.boostEndRpm = 114; // 60000 rpm
        // One step right selects the end point, which has full timing at the highest speed.
        rig.key(Qt::Key_Right);
        rig.editor->refresh();
        QLabel* readout = rig.editor->pointReadout();
        QCOMPARE(readout->text(), QStringLiteral("64\u00B0,60000rpm"));
        // The text must be narrower than the label's contents, or it would be cut off.
        QVERIFY(QFontMetrics(readout->font()).horizontalAdvance(readout->text()) <
                readout->contentsRect().width());

        // The percent editors keep their labels.
        EditorRig throttle(CurveKind::Throttle);
        throttle.state.settings.boostStartRpm = 40;
        throttle.editor->showAxisLabels();
        QCOMPARE(throttle.text(1168), QStringLiteral("100"));
        QCOMPARE(throttle.text(1174), QStringLiteral("12.5"));
    }

    // Each axis label is centred on the grid line it names, as the grid picture draws it, in all
    // three editors.
    void theLabelsStandOnTheirGridLines() {
        // Each editor's layout gives the graph's place, so the same checks hold for all three.
        for (const CurveKind kind : {CurveKind::Throttle, CurveKind::Brake, CurveKind::Boost}) {
            EditorRig rig(kind);
            const CurveEditorLayout& layout = curveEditorLayout(kind);
            const QImage shot = rig.editor->grab().toImage();
            const QPoint graph(layout.graphLeft, layout.graphTop);
            // The grid colour of the grid picture; a label is on its line when the column under
            // its centre has this colour.
            const QColor gridColour(0, 128, 67);
            const QList<int> across{1174, 1175, 1176, 1177, 1178, 1179, 1180, 1181};
            for (int id : across) {
                const QRect label = rig.editor->label(id)->geometry();
                // The label's centre column, taken relative to the graph.
                const int column = label.left() + label.width() / 2 - graph.x();
                // Row 5 of the graph: above the curve, where only the grid is drawn.
                for (int dx : {-1, 0, 1})
                    QCOMPARE(shot.pixelColor(graph + QPoint(column + dx, 5)), gridColour);
                // Every bottom label sits six pixels below the graph.
                QCOMPARE(label.top(), layout.graphTop + layout.graphHeight + 6); // just below the graph
            }
            for (int id : {1164, 1165, 1166, 1167, 1168}) {
                const QRect label = rig.editor->label(id)->geometry();
                const int row = label.top() + label.height() / 2 - graph.y();
                // The centre row must lie inside the graph before any pixel there is read.
                QVERIFY(row >= 0 && row < layout.graphHeight);
                // Column 30: left of where the straight line climbs through these rows.
                for (int dy : {-1, 0, 1})
                    QCOMPARE(shot.pixelColor(graph + QPoint(30, row + dy)), gridColour);
                // The rpm labels sit wholly left of the graph.
                QVERIFY(label.right() < layout.graphLeft);
            }
        }
    }

    // A timing of 200 gives a limit of 100, the right edge, so the default curve is the straight
    // line with no bend.
    void aBoostTimingAbove64DegreesIsClampedToTheGraph() {
        EditorRig rig(CurveKind::Boost, 200);
        QCOMPARE(rig.points(), kStraight);
        QCOMPARE(rig.model().boostTimingLimit(), 100u);
        rig.key(Qt::Key_Insert);
        // Thirty Shift+Right steps from the inserted (50, 50) would go far past 100; x stops at
        // the edge.
        rig.key(Qt::Key_Right, Qt::ShiftModifier, 30);
        QCOMPARE(rig.points(), (Points{{0, 0}, {100, 50}, {100, 100}}));
    }

    // The stored x values are 0, 2, 4 and on, up to 98, all with y 40. The editor reads 41 of them
    // and no more.
    void aListWithoutTerminatorStaysInsideItsArrays() {
        EditorRig rig(CurveKind::Brake);
        Points stored;
        for (int i = 0; i < 100; ++i)
            stored.push_back({std::min(i * 2, 98), 40});
        rig.store(stored);
        QCOMPARE(rig.model().pointCount(), 41u);
        QCOMPARE(rig.editor->countReadout()->text(), QStringLiteral("total: 41"));
        // No insertion and no drag while 41 points are in use, by mouse or keyboard.
        run(rig, {{kAt50x50}, {kAt20x70, Press::DragTo}, {kAt20x70, Press::Release}});
        rig.key(Qt::Key_Insert);
        rig.key(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(rig.model().pointCount(), 41u);
        // Painting with 41 points must go through without trouble.
        rig.editor->grab(); // paints all 41 points
        // Deletions are taken; once 40 remain the curve can be stored.
        rig.key(Qt::Key_Delete);
        QCOMPARE(rig.model().pointCount(), 40u);
        rig.key(Qt::Key_Return);
        // The last of the 40 stored x values is 80, and the slot after it is cleared to 0.
        QCOMPARE(int{rig.model().data().pointX[39]}, 80);
        QCOMPARE(int{rig.model().data().pointX[40]}, 0);
    }

    // The graph speaks its points and selection, the two readouts have names, and the picture
    // buttons are reached by Tab.
    void screenReadersGetTheGraphAndTheReadouts() {
        EditorRig rig(CurveKind::Brake);
        QWidget* graph = rig.editor->graph();
        QCOMPARE(graph->accessibleName(), QStringLiteral("Brake curve"));
        QCOMPARE(graph->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(graph->accessibleDescription(),
                 QStringLiteral("2 points: (0, 0), (100, 100). Point 2 is selected."));
        run(rig, {{kAt50x50}, {kAt50x50, Press::Release}});
        QCOMPARE(graph->accessibleDescription(),
                 QStringLiteral("3 points: (0, 0), (50, 50), (100, 100). Point 2 is selected."));

        QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(rig.editor->pointReadout());
        QVERIFY(readout != nullptr);
        QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Selected point"));
        QCOMPARE(rig.editor->pointReadout()->text(), QStringLiteral("x:50,y:50"));
        QAccessibleInterface* count = QAccessible::queryAccessibleInterface(rig.editor->countReadout());
        QCOMPARE(count->text(QAccessible::Name), QStringLiteral("Points on the curve"));
        for (int id : {ButtonId::Reset, ButtonId::Ok, ButtonId::Cancel}) {
            QVERIFY(!rig.editor->button(id)->accessibleName().isEmpty());
            // Tab only, so a click on a button does not take focus from the graph.
            QCOMPARE(rig.editor->button(id)->focusPolicy(), Qt::TabFocus);
        }
    }

    // Pixels of the painted editor: squares on the inner points, the line between them, and the
    // zero line.
    void paintsTheCurveOnTheGrid() {
        EditorRig rig(CurveKind::Throttle);
        run(rig, {{kAt50x50}, {kAt20x70, Press::DragTo}, {kAt20x70, Press::Release}});
        const QImage shot = rig.editor->grab().toImage();
        const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
        const QPoint graph(layout.graphLeft, layout.graphTop);
        // The interior point (20, 70) is a blue 6 x 6 square around graph pixel (88, 88).
        QCOMPARE(shot.pixelColor(graph + QPoint(86, 86)), QColor(0, 0, 250));
        QCOMPARE(shot.pixelColor(graph + QPoint(90, 90)), QColor(0, 0, 250));
        // The line from (20, 70) to (100, 100) passes graph pixel (264, 55); the end points get no square.
        bool lineThere = false;
        for (int row = 54; row <= 56; ++row)
            lineThere = lineThere || shot.pixelColor(graph + QPoint(264, row)) == QColor(0, 250, 0);
        QVERIFY(lineThere);
        // (0, 0) is at graph pixel (0, 242); a pixel next to it is not the square colour, since
        // the end points get no square.
        QVERIFY(shot.pixelColor(graph + QPoint(3, 239)) != QColor(0, 0, 250));
        // The zero line is whole below the grid picture, which holds only its top row.
        for (int row = 241; row <= 243; ++row)
            QCOMPARE(shot.pixelColor(graph + QPoint(300, row)), QColor(0, 128, 67));
        // The readouts are white on black.
        const QRect readout = rig.editor->pointReadout()->geometry();
        // Only the black background is checked, four pixels in from the readout's corner.
        QCOMPARE(shot.pixelColor(readout.topLeft() + QPoint(4, 4)), QColor(Qt::black));
    }
};

// QTEST_MAIN makes the application object the editors need and runs the private slots in order.
QTEST_MAIN(CurveEditorTest)
#include "CurveEditorTest.moc"

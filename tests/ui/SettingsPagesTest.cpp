#include "ui/pages/SettingsPages.h"
#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/engine/Session.h"
#include "core/layout/PageLayouts.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "support/RecordingHost.h"
#include "support/SessionRigAccess.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/pages/SettingsPageWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace tunerhub;

namespace {

using Field = std::uint32_t EscSettings::*;

constexpr std::array kAllPages{SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                               SettingsPage::Boost,   SettingsPage::Turbo,    SettingsPage::Data};

QString help(Field field) {
    return QString::fromUtf8(describe(field).helpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// One page on its own over a session of its own (no adaptor), shown in an active window so clicks
// and keys move the focus.
class PageRig {
public:
    explicit PageRig(SettingsPage page) : m_skins(QStringList{QStringLiteral(TUNERHUB_SKIN_SOURCE)}) {
        // The edit as a session starts it.
        m_session.start();
        m_window.resize(800, 460);
        m_page = createSettingsPage(
            page, m_session, [this] { return m_browsing; }, m_skins, &m_window);
        m_page->move(0, 0);
        m_window.show();
        m_window.activateWindow();
        QApplication::setActiveWindow(&m_window);
        if (!QTest::qWaitForWindowActive(&m_window))
            qWarning("the page's window did not become active");
    }

    Session& session() { return m_session; }
    AppState& state() { return SessionRigAccess::state(m_session); }
    EscSettings& settings() { return state().settings; }
    SettingsPageWidget& page() { return *m_page; }
    // A page button was used since the start.
    void browse() { m_browsing = true; }

    void clickBox(Field field) { QTest::mouseClick(m_page->valueBox(field), Qt::LeftButton); }

    // Clicks the entry at `position` of the field's open list.
    void chooseEntry(Field field, int position) {
        QListWidget* list = m_page->optionList(field);
        QVERIFY(list->isVisible());
        QListWidgetItem* item = list->item(position);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    void choose(Field field, int position) {
        clickBox(field);
        chooseEntry(field, position);
    }

    std::vector<Field> openLists() const {
        std::vector<Field> open;
        for (const FieldLayout& field : pageLayout(m_page->page()).fields)
            if (QListWidget* list = m_page->optionList(field.field); list && list->isVisible())
                open.push_back(field.field);
        return open;
    }

    void screenshot(const QString& name) {
        QDir().mkpath(QStringLiteral(TUNERHUB_SCREENSHOT_DIR));
        m_page->grab().save(QStringLiteral(TUNERHUB_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }

private:
    HidDeviceLibrary m_library;
    RecordingHost m_host;
    Session m_session{m_library, m_host};
    bool m_browsing = false;
    SkinLibrary m_skins;
    QWidget m_window;
    SettingsPageWidget* m_page = nullptr;
};

} // namespace

class SettingsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMarkedOptionsAndNoListOpen_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("General") << int(SettingsPage::General)
                                 << QStringList{"", "Forward/Brake(*)", "Auto(*)", "105 degree Celsius(*)",
                                                "105 degree Celsius(*)"};
        QTest::newRow("Throttle") << int(SettingsPage::Throttle)
                                  << QStringList{"15(*)", "15(*)", "25%(*)", "50%(*)", "Linear(*)"};
        QTest::newRow("Brake") << int(SettingsPage::Brake)
                               << QStringList{"=Drag Brake(*)", "10%(*)", "75%(*)",   "20(*)",
                                              "50%(*)",         "20(*)",  "Linear(*)"};
        QTest::newRow("Boost") << int(SettingsPage::Boost)
                               << QStringList{"0deg(*)", "15000rpm(*)", "25000rpm(*)", "Yes(*)", "Linear(*)"};
        QTest::newRow("Turbo") << int(SettingsPage::Turbo)
                               << QStringList{"10deg(*)",    "Full TH(*)",    "0.3S(*)",
                                              "20000rpm(*)", "15deg/0.1S(*)", "24deg/0.1S(*)"};
        QTest::newRow("Data") << int(SettingsPage::Data) << QStringList{"", "", "", ""};
    }

    void startsWithTheMarkedOptionsAndNoListOpen() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        PageRig rig(static_cast<SettingsPage>(page));
        const auto& fields = pageLayout(rig.page().page()).fields;
        QCOMPARE(int(fields.size()), texts.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            QCOMPARE(rig.page().valueText(fields[i].field), texts[int(i)]);
            const FieldDescriptor& descriptor = describe(fields[i].field);
            // The record and the defaults hold the marked option; the list has it selected.
            if (descriptor.optionCount() > 0) {
                QCOMPARE(rig.settings().*fields[i].field, descriptor.defaultIndex());
                QCOMPARE(rig.state().settingDefaults.*fields[i].field, descriptor.defaultIndex());
                QCOMPARE(rig.page().optionList(fields[i].field)->currentRow(),
                         int(descriptor.defaultIndex()));
            }
            QLineEdit* box = rig.page().valueBox(fields[i].field);
            QVERIFY(box->isVisible() && box->isReadOnly());
            QCOMPARE(box->accessibleName(), QString::fromUtf8(descriptor.label));
            QCOMPARE(box->accessibleDescription(), help(fields[i].field));
        }
        QVERIFY(rig.openLists().empty());
        QVERIFY(rig.page().helpBox()->isVisible());
        QCOMPARE(rig.page().helpBox()->toPlainText(), QString());
    }

    // The page pattern on every field of every page: a click opens the field's list beside its
    // box with the current option selected and the help shown, closing any other list; a choice
    // shows its text, closes the list and reaches the edit at once (a preset is the session's to
    // apply). Curve fields open editors and are tested on their own.
    void everyFieldFollowsThePagePattern() {
        for (SettingsPage which : kAllPages) {
            if (which == SettingsPage::Data)
                continue;
            PageRig rig(which);
            // Timing above zero and both activation conditions: every box can be changed.
            rig.settings().boostTiming = 20;
            rig.settings().turboActivation = 2;
            rig.page().showSettings();
            Field previous = nullptr;
            for (const FieldLayout& layout : pageLayout(which).fields) {
                const Field field = layout.field;
                const FieldDescriptor& descriptor = describe(field);
                if (descriptor.customOpens)
                    continue;
                QListWidget* list = rig.page().optionList(field);
                rig.clickBox(field);
                QCOMPARE(rig.openLists(), std::vector<Field>{field});
                QCOMPARE(list->currentRow(), int(rig.settings().*field));
                QCOMPARE(rig.page().helpBox()->toPlainText(), help(field));
                QCOMPARE(list->geometry().left(), 2 * layout.optionListRect.x);
                if (previous) // the list of the box before it closed
                    QVERIFY(!rig.page().optionList(previous)->isVisible());

                const EscSettings before = rig.settings();
                // The activation stays (a click on the chosen entry chooses it again), so the boxes
                // that depend on it stay enabled.
                const int chosen = field == &EscSettings::turboActivation
                                       ? list->currentRow()
                                       : (list->currentRow() + 1) % list->count();
                rig.chooseEntry(field, chosen);
                QVERIFY2(rig.openLists().empty(), descriptor.name);
                QCOMPARE(rig.page().valueText(field), list->item(chosen)->text());
                if (field == &EscSettings::profile)
                    QVERIFY2(rig.settings() == before, descriptor.name);
                else if (field != &EscSettings::boostEndRpm) // the range rule may lift the end speed
                    QCOMPARE(rig.settings().*field, std::uint32_t(chosen));
                previous = field;
            }

            // A click on the background closes an open list; the box opens it again on a click.
            const Field first = pageLayout(which).fields.front().field;
            rig.clickBox(first);
            QCOMPARE(rig.openLists().size(), std::size_t{1});
            QTest::mouseClick(&rig.page(), Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY(rig.openLists().empty());
            rig.clickBox(first);
            QCOMPARE(rig.openLists(), std::vector<Field>{first});
        }
    }

    void outOfRangeValuesAreClampedWhenShown_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("fieldIndex");
        QTest::addColumn<uint>("value");
        QTest::addColumn<uint>("stored");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, SettingsPage page, Field field, uint value, uint stored,
                      const char* text) {
            const auto& fields = pageLayout(page).fields;
            int index = 0;
            while (fields[std::size_t(index)].field != field)
                ++index;
            QTest::newRow(name) << int(page) << index << value << stored << QString::fromUtf8(text);
        };
        row("heat 9", SettingsPage::General, &EscSettings::escOverheatProtection, 9, 3, "Disable");
        row("cutoff 84", SettingsPage::General, &EscSettings::cutoffVoltage, 84, 83, "11.1v");
        // No preset's values are those of a profile beyond the list: PROMODE names none.
        row("profile 12", SettingsPage::General, &EscSettings::profile, 12, 0, "Modify");
        row("throttle curve 5", SettingsPage::Throttle, &EscSettings::throttleCurve, 5, 1, "Custom");
        row("drag brake 150", SettingsPage::Brake, &EscSettings::dragBrake, 150, 100, "100%");
        row("boost timing 200", SettingsPage::Boost, &EscSettings::boostTiming, 200, 64, "64deg");
        row("boost slope 5", SettingsPage::Boost, &EscSettings::boostSlope, 5, 1, "Custom");
        row("turbo start 43", SettingsPage::Turbo, &EscSettings::turboStartRpm, 43, 42, "50000rpm");
        row("turbo start 200", SettingsPage::Turbo, &EscSettings::turboStartRpm, 200, 42, "50000rpm");
        row("wide value", SettingsPage::Turbo, &EscSettings::turboTiming, 0xFFFFFFFFu, 64, "64deg");
    }

    void outOfRangeValuesAreClampedWhenShown() {
        QFETCH(int, page);
        QFETCH(int, fieldIndex);
        QFETCH(uint, value);
        QFETCH(uint, stored);
        QFETCH(QString, text);
        PageRig rig(static_cast<SettingsPage>(page));
        const Field field = pageLayout(rig.page().page()).fields[std::size_t(fieldIndex)].field;
        rig.settings().*field = value;
        rig.page().showSettings();
        QCOMPARE(rig.page().valueText(field), text);
        QCOMPARE(rig.page().optionList(field)->currentRow(), int(stored));
        // The page only shows: the edit takes values within their options from the session.
        QCOMPARE(rig.settings().*field, std::uint32_t(value));
        // Showing a custom curve type never opens its editor.
        QCOMPARE(rig.state().pages.curveEditorOpen, std::uint8_t{0});
    }

    void generalProfileChoiceAsksForThePresetAtOnce() {
        PageRig rig(SettingsPage::General);
        QSignalSpy chosen(&rig.page(), &SettingsPageWidget::presetChosen);
        // A choice in another list reaches the edit at once; only its own box shows it.
        rig.choose(&EscSettings::cutoffVoltage, 7);
        QCOMPARE(rig.page().valueText(&EscSettings::cutoffVoltage), QStringLiteral("3.5v"));
        QCOMPARE(rig.settings().cutoffVoltage, 7u);

        // The profile is the session's to apply: the page asks for it and writes nothing.
        rig.choose(&EscSettings::profile, 8);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().value<std::uint32_t>(), 8u);
        QCOMPARE(rig.settings().profile, 0u);
        QCOMPARE(rig.page().valueText(&EscSettings::profile), QStringLiteral("Crawler"));
        // The edit takes the preset at once; the boxes show it only once told to.
        rig.session().applyPreset(8);
        QCOMPARE(rig.settings().profile, 8u);
        QCOMPARE(rig.settings().runningMode, 2u);
        QCOMPARE(rig.page().valueText(&EscSettings::runningMode), QStringLiteral("Forward/Brake(*)"));
        rig.page().showSettings();
        QCOMPARE(rig.page().valueText(&EscSettings::runningMode), QStringLiteral("Forward/Reverse"));

        // Defaults bring the profile back to "Modify" as well.
        rig.session().sendDefaults();
        rig.page().showDefaults();
        QCOMPARE(rig.settings().profile, 0u);
        QCOMPARE(rig.page().valueText(&EscSettings::profile), QStringLiteral("Modify"));
        QCOMPARE(rig.settings().runningMode, 0u);
    }

    void boostTimingGreysTheOtherBoxesAndBlanksTheHelp() {
        PageRig rig(SettingsPage::Boost);
        const std::array dependents{&EscSettings::boostStartRpm, &EscSettings::boostEndRpm,
                                    &EscSettings::stabilityAssist, &EscSettings::boostSlope};
        for (Field field : dependents)
            QVERIFY(!rig.page().valueBox(field)->isEnabled());
        QVERIFY(rig.page().label(&EscSettings::boostSlope)->isVisible());

        rig.clickBox(&EscSettings::boostTiming);
        QCOMPARE(rig.page().helpBox()->toPlainText(), help(&EscSettings::boostTiming));
        rig.chooseEntry(&EscSettings::boostTiming, 20);
        QCOMPARE(rig.settings().boostTiming, 20u);
        QCOMPARE(rig.page().helpBox()->toPlainText(), QStringLiteral(" "));
        for (Field field : dependents)
            QVERIFY(rig.page().valueBox(field)->isEnabled());
        rig.choose(&EscSettings::boostTiming, 0);
        for (Field field : dependents)
            QVERIFY(!rig.page().valueBox(field)->isEnabled());
    }

    void boostKeepsTheEndSpeedAboveTheStart() {
        PageRig rig(SettingsPage::Boost);
        rig.settings().boostTiming = 10;
        rig.settings().boostStartRpm = 40; // 21000 rpm
        rig.page().showSettings();
        rig.choose(&EscSettings::boostEndRpm, 30); // 18000 rpm
        QCOMPARE(rig.settings().boostEndRpm, 38u);
        QCOMPARE(rig.page().valueText(&EscSettings::boostEndRpm), QStringLiteral("22000rpm"));

        rig.settings().boostStartRpm = 68; // 35000 rpm
        rig.settings().boostEndRpm = 64;   // 35000 rpm
        rig.page().showSettings();
        rig.choose(&EscSettings::boostStartRpm, 68);
        QCOMPARE(rig.settings().boostEndRpm, 66u);
        QCOMPARE(rig.page().valueText(&EscSettings::boostEndRpm), QStringLiteral("36000rpm"));

        // Defaults: linear slope, no timing, four boxes greyed.
        rig.settings().boostSlope = 1;
        rig.page().showSettings();
        rig.session().sendDefaults();
        rig.page().showDefaults();
        QCOMPARE(rig.settings().boostSlope, 0u);
        QCOMPARE(rig.page().valueText(&EscSettings::boostSlope), QStringLiteral("Linear(*)"));
        QVERIFY(!rig.page().valueBox(&EscSettings::boostEndRpm)->isEnabled());
    }

    void turboEnablesByTimingAndActivation() {
        PageRig rig(SettingsPage::Turbo);
        auto enabled = [&rig](Field field) { return rig.page().valueBox(field)->isEnabled(); };
        const std::array all{&EscSettings::turboActivation, &EscSettings::turboDelay,
                             &EscSettings::turboStartRpm, &EscSettings::turboSlopeOn,
                             &EscSettings::turboSlopeOff};
        for (Field field : all)
            QVERIFY(enabled(field));

        rig.choose(&EscSettings::turboActivation, 1); // "RPM"
        QVERIFY(!enabled(&EscSettings::turboDelay));
        QVERIFY(enabled(&EscSettings::turboStartRpm));
        rig.choose(&EscSettings::turboActivation, 2); // "Full TH+RPM"
        QVERIFY(enabled(&EscSettings::turboDelay) && enabled(&EscSettings::turboStartRpm));
        rig.choose(&EscSettings::turboActivation, 0); // "Full TH(*)"
        QVERIFY(enabled(&EscSettings::turboDelay) && !enabled(&EscSettings::turboStartRpm));

        rig.choose(&EscSettings::turboTiming, 0);
        for (Field field : all)
            QVERIFY(!enabled(field));
        rig.choose(&EscSettings::turboTiming, 5);
        QVERIFY(enabled(&EscSettings::turboDelay) && !enabled(&EscSettings::turboStartRpm));
        QVERIFY(enabled(&EscSettings::turboSlopeOff));

        // A delay reaches the edit at once and stays through the next timing choice and any
        // showing of the edit.
        rig.choose(&EscSettings::turboDelay, 10); // "0.5S"
        QCOMPARE(rig.settings().turboDelay, 10u);
        rig.choose(&EscSettings::turboTiming, 6);
        rig.page().showSettings();
        QCOMPARE(rig.settings().turboDelay, 10u);
        QCOMPARE(rig.page().valueText(&EscSettings::turboDelay), QStringLiteral("0.5S"));

        // After defaults all five follow the timing alone, the start speed included.
        rig.session().sendDefaults();
        rig.page().showDefaults();
        for (Field field : all)
            QVERIFY(enabled(field));
    }

    // The texts themselves are the core's (`formatRunLog`, tested there): the page shows them for
    // each run-log field without clamping the value.
    void dataPageShowsTheRunLog() {
        const std::pair<Field, std::uint32_t> cases[] = {
            {&EscSettings::minBatteryVoltage, 74}, {&EscSettings::minBatteryVoltage, 255},
            {&EscSettings::maxEscTemperature, 85}, {&EscSettings::maxMotorTemperature, 0},
            {&EscSettings::maxMotorRpm, 255},
        };
        PageRig rig(SettingsPage::Data);
        for (const auto& [field, value] : cases) {
            rig.settings().*field = value;
            rig.page().showSettings();
            QCOMPARE(rig.page().valueText(field), QString::fromStdString(formatRunLog(field, value)));
            QCOMPARE(rig.settings().*field, value);
        }
        // Focus shows the box's help; a background click changes nothing.
        rig.clickBox(&EscSettings::maxMotorRpm);
        QCOMPARE(rig.page().helpBox()->toPlainText(), help(&EscSettings::maxMotorRpm));
        rig.page().showDefaults();
        rig.page().collectSettings();
        QCOMPARE(rig.settings().maxMotorRpm, 255u);
    }

    // "Custom" hands the page to the curve's editor: state Open, the window's flag, the controls
    // hidden as each page hides them; the restore after the editor has closed (state JustClosed)
    // brings them back. The linear option resets the curve.
    void customCurvesHandTheScreenToTheEditor_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("curve");
        QTest::addColumn<bool>("labelsHide");
        QTest::newRow("Throttle") << int(SettingsPage::Throttle) << int(CurveId::Throttle) << false;
        QTest::newRow("Brake") << int(SettingsPage::Brake) << int(CurveId::Brake) << true;
        QTest::newRow("Boost") << int(SettingsPage::Boost) << int(CurveId::Boost) << true;
    }

    void customCurvesHandTheScreenToTheEditor() {
        QFETCH(int, page);
        QFETCH(int, curve);
        QFETCH(bool, labelsHide);
        PageRig rig(static_cast<SettingsPage>(page));
        const CurveId id = static_cast<CurveId>(curve);
        const Field type = curveTypeField(id);
        const Field first = pageLayout(rig.page().page()).fields.front().field;
        auto editorState = [&rig, id]() -> CurveEditorState& {
            PageState& pages = rig.state().pages;
            return id == CurveId::Boost   ? pages.boostCurveEditorState
                   : id == CurveId::Brake ? pages.brakeCurveEditorState
                                          : pages.throttleCurveEditorState;
        };
        rig.settings().boostTiming = 30;
        rig.settings().boostStartRpm = 60; // 31000 rpm, above the end speed: opening the editor fixes it
        rig.page().showSettings();
        QSignalSpy requested(&rig.page(), &SettingsPageWidget::curveEditorRequested);

        rig.choose(type, 1);
        QCOMPARE(rig.settings().*type, 1u);
        QCOMPARE(editorState(), CurveEditorState::Open);
        QCOMPARE(rig.state().pages.curveEditorOpen, std::uint8_t{1});
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.front().front().value<CurveId>(), id);
        QVERIFY(!rig.page().valueBox(type)->isVisible());
        QVERIFY(!rig.page().valueBox(first)->isVisible());
        QVERIFY(!rig.page().helpBox()->isVisible());
        QCOMPARE(rig.page().label(first)->isVisible(), !labelsHide);
        QVERIFY(rig.openLists().empty());
        if (id == CurveId::Boost)
            QCOMPARE(rig.settings().boostEndRpm, 58u);

        // The editor closes (its side of the handshake). A paint leaves the page as it is; the
        // restore that the editor's close runs brings the controls back at once.
        editorState() = CurveEditorState::JustClosed;
        rig.state().pages.curveEditorOpen = 0;
        rig.browse();
        rig.page().repaint();
        QCOMPARE(editorState(), CurveEditorState::JustClosed);
        QVERIFY(!rig.page().valueBox(type)->isVisible());
        QVERIFY(!rig.page().helpBox()->isVisible());
        rig.page().restoreAfterCurveEditor();
        QCOMPARE(editorState(), CurveEditorState::Closed);
        QVERIFY(rig.page().valueBox(type)->isVisible());
        QVERIFY(rig.page().label(first)->isVisible());
        QVERIFY(rig.page().helpBox()->isVisible());
        QCOMPARE(rig.settings().*type, 1u);

        // Linear resets the stored curve and the type.
        CurveData& data = rig.state().curve(id).data();
        data.pointY[1] = 77;
        rig.choose(type, 0);
        QCOMPARE(rig.settings().*type, 0u);
        AppState fresh;
        fresh.curve(id).initialise();
        fresh.settings.boostTiming = rig.settings().boostTiming;
        fresh.curve(id).resetCurve();
        QVERIFY(rig.state().curve(id).data() == fresh.curve(id).data());
        QCOMPARE(requested.count(), 1);
    }

    void theEditorClosingBeforeAnyPageButtonHidesThePage() {
        PageRig rig(SettingsPage::Throttle);
        rig.choose(&EscSettings::throttleCurve, 1);
        rig.state().pages.throttleCurveEditorState = CurveEditorState::JustClosed;
        rig.page().repaint();
        QCoreApplication::processEvents();
        QVERIFY(rig.page().isVisible());
        QCOMPARE(rig.state().pages.throttleCurveEditorState, CurveEditorState::JustClosed);

        rig.page().restoreAfterCurveEditor();
        QCOMPARE(rig.state().pages.throttleCurveEditorState, CurveEditorState::Closed);
        QCoreApplication::processEvents();
        QVERIFY(!rig.page().isVisible());
    }

    // Tab, focus, arrows, Enter and Escape: a page operated with the keyboard alone.
    void theKeyboardAloneChangesEverySetting() {
        PageRig rig(SettingsPage::Brake);
        SettingsPageWidget& page = rig.page();
        // The window's activation may have put the focus here already; that opens nothing.
        page.valueBox(&EscSettings::initialBrake)->clearFocus();
        page.valueBox(&EscSettings::initialBrake)->setFocus(Qt::TabFocusReason);
        QCOMPARE(rig.openLists(), std::vector<Field>{&EscSettings::initialBrake});

        // Tab walks the value boxes in page order, each opening its list with its help.
        QWidget* focused = page.valueBox(&EscSettings::initialBrake);
        for (const FieldLayout& layout : pageLayout(SettingsPage::Brake).fields) {
            QCOMPARE(QApplication::focusWidget(), page.valueBox(layout.field));
            QCOMPARE(rig.openLists(), std::vector<Field>{layout.field});
            QCOMPARE(page.helpBox()->toPlainText(), help(layout.field));
            focused = QApplication::focusWidget();
            if (layout.field != &EscSettings::brakeCurve)
                QTest::keyClick(focused, Qt::Key_Tab);
        }
        QTest::keyClick(focused, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), page.valueBox(&EscSettings::brakeRate2));

        // Down chooses the next entry at once and keeps the focus on the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(rig.settings().brakeRate2, 19u); // already the last
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(rig.settings().brakeRate2, 18u);
        QCOMPARE(page.valueText(&EscSettings::brakeRate2), QStringLiteral("19"));
        QVERIFY(rig.openLists().empty());
        QCOMPARE(QApplication::focusWidget(), page.valueBox(&EscSettings::brakeRate2));

        // Enter goes into the list; Escape leaves it without a change.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), page.optionList(&EscSettings::brakeRate2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), page.valueBox(&EscSettings::brakeRate2));
        QVERIFY(rig.openLists().empty());
        QCOMPARE(rig.settings().brakeRate2, 18u);

        // In the list the arrow keys choose; End goes to the last entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(rig.settings().brakeRate2, 17u);
        QCOMPARE(QApplication::focusWidget(), page.valueBox(&EscSettings::brakeRate2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(rig.settings().brakeRate2, 0u);
        QCOMPARE(page.valueText(&EscSettings::brakeRate2), QStringLiteral("1"));

        // The lists announce their options to screen readers.
        QListWidget* list = page.optionList(&EscSettings::brakeRate2);
        QCOMPARE(list->accessibleName(), QStringLiteral("BRAKE RATE2 options"));
        QCOMPARE(list->count(), 20);
    }

    void theHelpBoxTakesDigitsOnlyButOnTheBrakePage() {
        for (const auto& [which, expected] : {std::pair{SettingsPage::General, QStringLiteral(" 12")},
                                              std::pair{SettingsPage::Brake, QStringLiteral(" a1b2")}}) {
            PageRig rig(which);
            rig.page().clearHelpBox();
            QPlainTextEdit* box = rig.page().helpBox();
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, QStringLiteral("a1b2"));
            QCOMPARE(box->toPlainText(), expected);
            QVERIFY(rig.openLists().empty());
        }
    }

    // Every list of every page, opened: all its options in view (up to ten, the rest a scroll
    // away), each text whole in the list's width, no horizontal scroll bar, the list inside the
    // page and level with its box.
    void everyListShowsItsOptionsWhole() {
        for (SettingsPage which : kAllPages) {
            PageRig rig(which);
            // Timing above zero and both activation conditions: every box can be opened.
            rig.settings().boostTiming = 20;
            rig.settings().turboActivation = 2;
            rig.page().showSettings();
            for (const FieldLayout& layout : pageLayout(which).fields) {
                const FieldDescriptor& descriptor = describe(layout.field);
                if (descriptor.optionCount() == 0)
                    continue;
                QListWidget* list = rig.page().optionList(layout.field);
                rig.clickBox(layout.field);
                const QByteArray name = descriptor.name;
                QVERIFY2(list->isVisible(), name);
                QVERIFY2(!list->horizontalScrollBar()->isVisible(), name);
                QVERIFY2(rig.page().rect().contains(list->geometry()), name);
                const QRect box = rig.page().valueBox(layout.field)->geometry();
                QVERIFY2(list->geometry().top() <= box.center().y() &&
                             box.center().y() <= list->geometry().bottom(),
                         name);

                const int shown = std::min(list->count(), 10);
                const QRect viewport = list->viewport()->rect();
                // The item views' text margin on each side.
                const int margin =
                    list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                list->scrollToTop();
                for (int i = 0; i < list->count(); ++i) {
                    const QString text = list->item(i)->text();
                    const QByteArray what = name + " \"" + text.toUtf8() + "\"";
                    QVERIFY2(list->fontMetrics().horizontalAdvance(text) + 2 * margin <= viewport.width(),
                             what);
                    if (i < shown)
                        QVERIFY2(viewport.contains(list->visualItemRect(list->item(i))), what);
                }
                QCOMPARE(list->verticalScrollBar()->isVisible(), list->count() > 10);
                QTest::mouseClick(&rig.page(), Qt::LeftButton, {}, QPoint(10, 10));
            }
        }
    }

    // A long list opens with its chosen option in view, wherever that is in the list.
    void aLongListOpensAtItsChosenOption() {
        for (SettingsPage which : kAllPages) {
            PageRig rig(which);
            rig.settings().boostTiming = 20;
            rig.settings().turboActivation = 2;
            for (const FieldLayout& layout : pageLayout(which).fields) {
                const FieldDescriptor& descriptor = describe(layout.field);
                if (descriptor.optionCount() <= 10)
                    continue;
                for (std::uint32_t value : {std::uint32_t(descriptor.optionCount() - 1),
                                            std::uint32_t(descriptor.optionCount() / 2), 1u}) {
                    rig.settings().*layout.field = value;
                    rig.page().showSettings();
                    rig.clickBox(layout.field);
                    QListWidget* list = rig.page().optionList(layout.field);
                    QCOMPARE(list->currentRow(), int(rig.settings().*layout.field));
                    QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())),
                             descriptor.name);
                    QTest::mouseClick(&rig.page(), Qt::LeftButton, {}, QPoint(10, 10));
                }
            }
        }
    }

    // Typing in an open list jumps to the first option that starts with what was typed; Enter
    // chooses it, Escape leaves the choice as it was.
    void typingJumpsToTheFirstMatchingOption() {
        PageRig rig(SettingsPage::Boost);
        SettingsPageWidget& page = rig.page();
        QListWidget* list = page.optionList(&EscSettings::boostStartRpm);
        QLineEdit* box = page.valueBox(&EscSettings::boostStartRpm);
        rig.clickBox(&EscSettings::boostStartRpm);
        QTest::keyClicks(box, QStringLiteral("25"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("2500rpm"));
        QVERIFY(list->isVisible());
        QCOMPARE(page.valueText(&EscSettings::boostStartRpm), QStringLiteral("15000rpm(*)"));
        QTest::keyClicks(box, QStringLiteral("000"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("25000rpm"));
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(page.valueText(&EscSettings::boostStartRpm), QStringLiteral("25000rpm"));
        QCOMPARE(rig.settings().boostStartRpm, 48u);

        // A pause starts a new search: "2", then "5" on its own. (The end speed has been lifted
        // above the new start.)
        const QString endText = page.valueText(&EscSettings::boostEndRpm);
        rig.clickBox(&EscSettings::boostEndRpm);
        QWidget* endBox = page.valueBox(&EscSettings::boostEndRpm);
        QListWidget* endList = page.optionList(&EscSettings::boostEndRpm);
        const ulong start = 100000;
        for (const auto& [key, text, at] :
             {std::tuple{Qt::Key_2, "2", start}, std::tuple{Qt::Key_5, "5", start + 5000}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
            press.setTimestamp(at);
            QApplication::sendEvent(endBox, &press);
        }
        QCOMPARE(endList->currentItem()->text(), QStringLiteral("5000rpm"));
        // Escape: nothing chosen, the list back at the chosen option.
        QTest::keyClick(endBox, Qt::Key_Escape);
        QVERIFY(!endList->isVisible());
        QCOMPARE(page.valueText(&EscSettings::boostEndRpm), endText);
        QCOMPARE(endList->currentRow(), int(rig.settings().boostEndRpm));
        page.collectSettings();
        QCOMPARE(endList->currentItem()->text(), endText);
    }

    void typedLettersFindOptionsAndMoveOnWhenTypedAgain() {
        PageRig rig(SettingsPage::General);
        SettingsPageWidget& page = rig.page();
        QListWidget* list = page.optionList(&EscSettings::profile);
        QLineEdit* box = page.valueBox(&EscSettings::profile);
        rig.clickBox(&EscSettings::profile);
        QSignalSpy chosen(&page, &SettingsPageWidget::presetChosen);
        QTest::keyClicks(box, QStringLiteral("s"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Sport"));
        QTest::keyClicks(box, QStringLiteral("s"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Stock 10.5T"));
        QTest::keyClicks(box, QStringLiteral("q")); // nothing starts so: a new search finds nothing
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Stock 10.5T"));
        // A click on the highlighted option chooses it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->currentItem()).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(page.valueText(&EscSettings::profile), QStringLiteral("Stock 10.5T"));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().value<std::uint32_t>(), 4u);

        // Typing with the list closed opens it; digits and a full stop reach "0.1S" in the list too.
        PageRig turbo(SettingsPage::Turbo);
        QListWidget* delays = turbo.page().optionList(&EscSettings::turboDelay);
        turbo.clickBox(&EscSettings::turboDelay);
        QTest::keyClick(turbo.page().valueBox(&EscSettings::turboDelay), Qt::Key_Escape);
        QVERIFY(!delays->isVisible());
        QTest::keyClicks(turbo.page().valueBox(&EscSettings::turboDelay), QStringLiteral("0.1"));
        QVERIFY(delays->isVisible());
        QCOMPARE(delays->currentItem()->text(), QStringLiteral("0.1S"));
        QTest::keyClick(turbo.page().valueBox(&EscSettings::turboDelay), Qt::Key_F4);
        QCOMPARE(QApplication::focusWidget(), delays);
        QTest::keyClicks(delays, QStringLiteral("i"));
        QCOMPARE(delays->currentItem()->text(), QStringLiteral("Instant"));
        QTest::keyClick(delays, Qt::Key_Return);
        QCOMPARE(turbo.page().valueText(&EscSettings::turboDelay), QStringLiteral("Instant"));
    }

    // Every list of every page open, one picture each, to look at.
    void screenshotsWithAListOpen() {
        for (SettingsPage which : kAllPages) {
            PageRig rig(which);
            rig.settings().boostTiming = 20;
            rig.settings().turboActivation = 2;
            rig.page().showSettings();
            for (const FieldLayout& layout : pageLayout(which).fields) {
                if (describe(layout.field).optionCount() == 0)
                    continue;
                rig.clickBox(layout.field);
                QVERIFY(rig.page().optionList(layout.field)->isVisible());
                rig.screenshot(QStringLiteral("page-%1-list-%2")
                                   .arg(pageLayout(which).templateId)
                                   .arg(QString::fromUtf8(describe(layout.field).name)));
                QTest::mouseClick(&rig.page(), Qt::LeftButton, {}, QPoint(10, 10));
            }
        }
    }
};

QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"

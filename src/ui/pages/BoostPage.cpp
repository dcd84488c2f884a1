#include "ui/pages/BoostPage.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"

#include <QTimer>

namespace tunerhub {

BoostPage::BoostPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                     QWidget* parent)
    : SettingsPageWidget(SettingsPage::Boost, session, std::move(browsing), skins, parent) {
    // The captions start hidden and come with the value boxes; the timing rule holds from the start.
    showValueBoxes();
    collectSettings();
}

void BoostPage::showValueBoxes() {
    showLabels(true);
    SettingsPageWidget::showValueBoxes();
}

void BoostPage::hideValueBoxes() {
    showLabels(false);
    SettingsPageWidget::hideValueBoxes();
    hideOptionLists();
}

void BoostPage::beforePageSwitch() {
    hideValueBoxes();
}

void BoostPage::afterPageSwitch() {
    if (state().pages.boostCurveEditorState == CurveEditorState::Open)
        hideValueBoxes();
    else
        showValueBoxes();
}

void BoostPage::onChosen(Row& chosen) {
    const Field field = chosen.descriptor->field;
    if (field == &EscSettings::boostSlope) {
        SettingsPageWidget::onChosen(chosen);
        return;
    }
    writeChoice(chosen);
    collectSettings();
    const bool speedChosen = field == &EscSettings::boostStartRpm || field == &EscSettings::boostEndRpm;
    if (field == &EscSettings::boostTiming) {
        // A shaped curve follows the new timing, without a repaint.
        session().curve(CurveId::Boost).followBoostTiming();
        session().curveEdited();
    }
    // Either speed chosen, even the one it was: the end speed stays above the start speed.
    if (speedChosen)
        session().keepBoostEndAboveStart();
    showSettings();
    if (speedChosen)
        emit curveAxesChanged();
}

void BoostPage::afterCollect() {
    const bool boosting = state().settings.boostTiming != 0;
    for (Field field : {&EscSettings::boostStartRpm, &EscSettings::boostEndRpm, &EscSettings::stabilityAssist,
                        &EscSettings::boostSlope})
        setRowEnabled(row(field), boosting);
    setRowEnabled(row(&EscSettings::boostTiming), true);
}

void BoostPage::openCurveEditor(Row& slope) {
    // The editor's rpm axis runs from the start speed up to the end speed.
    session().keepBoostEndAboveStart();
    showSettings();
    SettingsPageWidget::openCurveEditor(slope);
}

void BoostPage::blankHelp() {
    if (helpText() != QStringLiteral(" "))
        setHelpText(QStringLiteral(" "));
}

void BoostPage::helpBoxEdited() {
    // Typing replaces the text with a blank; the box must not be rewritten while it handles the key.
    QTimer::singleShot(0, this, [this] { blankHelp(); });
}

void BoostPage::helpBoxLostFocus() {
    blankHelp();
}

void BoostPage::valueTextChanged(Row& changed) {
    if (changed.descriptor->field == &EscSettings::boostTiming)
        blankHelp();
}

} // namespace tunerhub

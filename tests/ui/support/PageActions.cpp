/*
 * Drives the main window the way a user would in widget tests: a left click on a window button, a
 * pick from a settings field's option list, and a simulated current controller attached to the
 * rig's bus, plugged in, read and left with the window active.
 */
#include "ui/support/PageActions.h"

#include "core/sim/SimCurrentController.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/WindowRig.h"
#include "ui/window/MainWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <memory>

namespace tunerhub::test {

void click(MainWindow& window, int buttonId) {
    QTest::mouseClick(window.button(buttonId), Qt::LeftButton);
}

bool choose(SettingsPageWidget& page, SettingsField field, int position) {
    QTest::mouseClick(page.valueBox(field), Qt::LeftButton);
    QListWidget* list = page.optionList(field);
    // A list still hidden after the click on the value box means it never opened, so no entry is
    // clicked and the pick reports false.
    if (!list->isVisible())
        return false;
    QListWidgetItem* item = list->item(position);
    // Scrolling first puts the item's rectangle inside the viewport, so the click at its centre
    // lands on it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return !list->isVisible();
}

SimCurrentController& connectController(WindowRig& rig) {
    SimCurrentController& controller = rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
    rig.plugAdaptor();
    if (!rig.waitForRead())
        qWarning("the first read did not finish");
    // The progress window came and went; focus follows clicks in the active window only.
    rig.activate();
    return controller;
}

} // namespace tunerhub::test

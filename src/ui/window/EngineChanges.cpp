// How the window shows what happened in the model: one table from the facts the session tells to
// the parts of the window that show them, in the order the racer sees them change.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/ResultMessage.h"
#include "core/engine/Session.h"
#include "core/layout/ButtonPictures.h"
#include "core/state/PageState.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CurveEditors.h"

#include <QApplication>

#include <utility>

namespace tunerhub {

void MainWindow::changed(Changes what) {
    if (what.has(Change::SetUp) || what.has(Change::RunLog))
        showSettingsOnPages(what.has(Change::RunLog));
    if (what.has(Change::Connection))
        showConnection();
    if (what.has(Change::Operation))
        showOperation();
    if (what.has(Change::Progress))
        showProgressWindow();
    if (what.has(Change::ControllerVersion))
        showSoftwareVersion();
    if (what.has(Change::V1Values))
        v1Screen()->showV1Settings();
    if (what.has(Change::V1Status) && m_v1Screen)
        m_v1Screen->showStatus();
    if (what.has(Change::Outcome))
        QApplication::beep();
    if (what.has(Change::RunHistory))
        showRunHistory();
    if (what.has(Change::Edit))
        for (SettingsPageWidget* page : madeSettingsPages())
            page->editChanged();
    if (what.has(Change::Edit) || what.has(Change::SetUp) || what.has(Change::ControllerCopy) ||
        what.has(Change::V1Values))
        refreshUnsentMarks();
    if (what.has(Change::Document) || what.has(Change::Connection))
        showDocument();
}

// The link, the adaptor or the controller changed: the background for the device, the page view,
// the lamps and their labels.
void MainWindow::showConnection() {
    // A connection back at its start-up state (after a controller's update) starts the page
    // choice over: the home background until a page button is used again.
    if (m_state.connection.startUps != m_startUpsSeen) {
        m_startUpsSeen = m_state.connection.startUps;
        m_pageButtonPressed = false;
    }
    if (m_state.view.v1ScreenShown)
        showV1Screen();
    else
        hideV1Screens();
    m_skinReloadPending = true;
    reloadSkin();
    updatePageView(Page::RefreshOnly);
    showIndicators(m_state.view.indicatorsShown);
    repaintLamps();
    repaintWindow();
    pushWindowData();
}

// An operation or transfer moved on: the lamp labels and the open curve editor follow, and once
// no transfer runs, the command that started one shows released again.
void MainWindow::showOperation() {
    if (!m_state.connection.transferBusy)
        releaseCommand();
    pushWindowData();
}

void MainWindow::releaseCommand() {
    if (m_activeCommand == Command::None)
        return;
    const bool wasDefault = m_activeCommand == Command::Default;
    m_activeCommand = Command::None;
    m_buttons[ButtonId::Apply]->update();
    m_buttons[ButtonId::Default]->update();
    if (wasDefault)
        repaintWindow();
}

void MainWindow::finished(const OperationResult& result) {
    // A command refused before anything went out ends without a transfer to end it.
    if (!m_state.connection.transferBusy)
        releaseCommand();
    if (result.operation == Operation::Send || result.operation == Operation::ApplyPreset) {
        const QString notice = std::exchange(m_sentNotice, QString());
        if (result.done && !notice.isEmpty())
            showNotice(notice);
    }
    if (const std::optional<ResultMessage> message = resultMessage(result))
        messageBox(message->text, message->caption, message->icon, MessageButtons::Ok);
    afterSendEnded(result);
}

void MainWindow::repaintLamps() {
    m_buttons[ButtonId::EscLamp]->update();
    m_buttons[ButtonId::UsbLamp]->update();
    if (m_v1Screen)
        m_v1Screen->repaintLamps();
}

void MainWindow::showSettingsOnPages(bool includeDataPage) {
    for (SettingsPageWidget* page : madeSettingsPages())
        if (includeDataPage || page->page() != SettingsPage::Data)
            page->showSettings();
    m_curveEditors->refresh();
}

void MainWindow::showProgressWindow() {
    const ViewState& view = m_state.view;
    m_progress->setCaption(view.progressCaption);
    m_progress->setPercent(view.progressPercent);
    if (!view.progressShown) {
        m_progress->hide();
        return;
    }
    // Placed once when it was made; a window the user has moved stays where it was put. Painted at
    // once: the engine may block the event loop for the device's quiet times.
    m_progress->show();
    m_progress->repaint();
}

void MainWindow::showSoftwareVersion() {
    firmwarePage()->setSoftwareText(QString::fromStdString(m_state.view.softwareText));
    if (m_state.view.softwareKnown)
        firmwarePage()->enableSoftwareBox();
}

void MainWindow::showV1Screen() {
    v1Screen()->show();
    // The language tabs stay reachable over the screen's empty right edge.
    m_buttons[ButtonId::English]->raise();
    m_buttons[ButtonId::Chinese]->raise();
    m_v1Screen->update();
}

void MainWindow::hideV1Screens() {
    if (m_v1Screen)
        m_v1Screen->hide();
}

} // namespace tunerhub

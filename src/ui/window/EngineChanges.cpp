// How the window shows what the engine changed: each change redraws its part, from the state.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/ResultMessage.h"
#include "core/layout/ButtonPictures.h"
#include "core/state/PageState.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CurveEditors.h"

#include <QApplication>

namespace tunerhub {

void MainWindow::changed(Changes what) {
    if (what.has(Change::Settings) || what.has(Change::RunLog))
        showSettingsOnPages(what.has(Change::RunLog));
    if (what.has(Change::Skin))
        reloadSkin();
    if (what.has(Change::PageView))
        updatePageView(Page::RefreshOnly);
    if (what.has(Change::Indicators))
        showIndicators(m_state.view.indicatorsShown);
    if (what.has(Change::Lamps))
        repaintLamps();
    if (what.has(Change::Window))
        repaintWindow();
    if (what.has(Change::Controls))
        pushWindowData();
    if (what.has(Change::CommandButtons)) {
        m_buttons[ButtonId::Apply]->update();
        m_buttons[ButtonId::Default]->update();
    }
    if (what.has(Change::Progress))
        showProgressWindow();
    if (what.has(Change::Software))
        showSoftwareVersion();
    if (what.has(Change::V1Screen)) {
        if (m_state.view.v1ScreenShown)
            showV1Screen();
        else
            hideV1Screens();
    }
    if (what.has(Change::V1Settings))
        v1Screen()->showV1Settings();
    if (what.has(Change::V1Status))
        v1Screen()->setStatus(QString::fromStdString(m_state.view.v1Status));
    if (what.has(Change::Attention))
        QApplication::beep();
    if (what.has(Change::RunHistory))
        showRunHistory();
    if (what.has(Change::Settings) || what.has(Change::ControllerCopy) || what.has(Change::V1Settings))
        refreshUnsentMarks();
}

void MainWindow::finished(const OperationResult& result) {
    if (result.operation == Operation::SendV1 && result.done)
        v1Screen()->v1SendDone();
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
    for (SettingsPageWidget* page : m_settingsPages)
        if (includeDataPage || page->page() != SettingsPage::Data)
            page->showSettings();
    m_curveEditors->refresh();
}

void MainWindow::showProgressWindow() {
    const ViewState& view = m_state.view;
    m_progress->setCaption(QString::fromStdString(view.progressCaption));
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

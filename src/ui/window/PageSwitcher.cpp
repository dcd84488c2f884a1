// Page switching and device modes: which page, V1 screen or button row the main window shows,
// the page and command buttons, and the two device-mode menu commands.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/Session.h"
#include "core/layout/ButtonPictures.h"
#include "core/present/ViewRules.h"
#include "core/state/AppConstants.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CurveEditors.h"

#include <QLabel>

#include <utility>

namespace tunerhub {
namespace {

// The eight buttons shown and hidden together, in their order; FIRMWARE follows them.
constexpr std::array kRowWithoutFirmware{ButtonId::Apply,    ButtonId::Default, ButtonId::Turbo,
                                         ButtonId::Throttle, ButtonId::General, ButtonId::Data,
                                         ButtonId::Brake,    ButtonId::Boost};

} // namespace

void MainWindow::showPageButtons(bool withFirmware) {
    for (int id : kRowWithoutFirmware)
        m_buttons[id]->show();
    if (withFirmware)
        m_buttons[ButtonId::Firmware]->show();
}

void MainWindow::showPage(std::uint32_t number, bool show) {
    if (QWidget* shown = show ? page(number) : madePage(number))
        shown->setVisible(show);
}

void MainWindow::hideAllPages() {
    for (std::uint32_t number = Page::Firmware; number <= Page::Data; ++number)
        showPage(number, false);
}

void MainWindow::updatePageView(std::uint32_t pageNumber) {
    const ConnectionState& connection = m_state.connection;
    const PageState& pages = m_state.pages;
    if (pages.curveEditorOpen != 0)
        return;
    // Choosing the page already shown changes nothing.
    if (!connection.lcdBoxMode && pages.previousPage == pages.currentPage)
        return;

    // A document open without a controller shows on the pages (or the V1 screen) as a
    // controller's set-up does.
    const DeviceKind kind = editedKind(connection, m_session->document().kind());
    if (kind != DeviceKind::None) {
        if (kind == DeviceKind::V1) {
            for (int id :
                 {ButtonId::Apply, ButtonId::Default, ButtonId::Turbo, ButtonId::Throttle, ButtonId::General,
                  ButtonId::Data, ButtonId::Brake, ButtonId::Boost, ButtonId::Firmware})
                m_buttons[id]->hide();
            showV1Screen();
            return;
        }
        if (kind == DeviceKind::Current) {
            if (!connection.lcdBoxMode) {
                showPageButtons(false);
                showPage(Page::Firmware, false);
            } else {
                showPage(Page::Firmware, true);
            }
            m_buttons[ButtonId::Firmware]->show();
            for (std::uint32_t number = Page::General; number <= Page::Data; ++number)
                showPage(number, false);
            m_curveEditors->closeForPageSwitch();
            redrawForPageView();
            showPage(pageNumber, true);
            if (pages.previousPage != pageNumber)
                showPage(pages.previousPage, false);
            if (m_v1Screen)
                m_v1Screen->hide();
            redrawPreviousPageButton();
        }
        return;
    }

    showPageButtons(true);
    hideAllPages();
    m_curveEditors->closeForPageSwitch();
    hideV1Screens();
    redrawForPageView();
}

void MainWindow::redrawForPageView() {
    showIndicators(true);
    m_skinReloadPending = true;
    clearHelpBoxes();
    reloadSkin();
    repaintLamps();
}

void MainWindow::clearHelpBoxes() {
    for (SettingsPageWidget* page : madeSettingsPages())
        if (page->page() != SettingsPage::Data)
            page->clearHelpBox();
}

void MainWindow::collectPages() {
    for (SettingsPageWidget* page : madeSettingsPages())
        if (page->page() != SettingsPage::Data)
            page->collectSettings();
}

void MainWindow::showDefaultsOnPages() {
    for (SettingsPageWidget* page : madeSettingsPages())
        if (page->page() != SettingsPage::Data)
            page->showDefaults();
    m_curveEditors->refresh();
}

void MainWindow::redrawPreviousPageButton() {
    const PageState& pages = m_state.pages;
    if (pages.previousPage == pages.currentPage)
        return;
    if (const int id = buttonOfPage(pages.previousPage))
        m_buttons[id]->update();
}

// One page button's click: the page that the press made current replaces the one shown.
void MainWindow::pageButtonClicked(std::uint32_t pageNumber) {
    PageState& pages = m_session->pages();
    if (pageNumber == Page::Firmware || pageNumber == Page::General)
        showIndicators(false);
    clearHelpBoxes();
    SettingsPageWidget* chosen = settingsPage(pageNumber);
    // The page being left must not hand its focus to a value box of the next one.
    if (QWidget* focused = focusWidget())
        for (SettingsPageWidget* page : madeSettingsPages())
            if (page->isAncestorOf(focused))
                focused->clearFocus();
    if (chosen)
        chosen->beforePageSwitch();
    updatePageView(pages.currentPage);
    pages.previousPage = pages.currentPage;
    m_pageButtonPressed = true;
    pushWindowData();
    reloadSkin();
    repaintWindow();
    if (chosen)
        chosen->afterPageSwitch();
    if (pageNumber == Page::Firmware)
        firmwarePage()->refreshFirmwarePage();
    if (QWidget* shown = page(pageNumber))
        shown->update();
}

void MainWindow::onFirmwareClicked() {
    // In LCD programme box mode the Firmware page is all there is, busy or not.
    if (isBusy() && !m_state.connection.lcdBoxMode)
        return;
    pageButtonClicked(Page::Firmware);
}

void MainWindow::onSettingsPageClicked(std::uint32_t pageNumber) {
    if (!isBusy())
        pageButtonClicked(pageNumber);
}

void MainWindow::onApplyClicked() {
    if (isBusy())
        return;
    clearHelpBoxes();
    updatePageView(m_state.pages.currentPage);
    pushWindowData();
    collectPages();
    m_sentNotice = tr("Settings sent to the controller");
    m_session->send();
    pushWindowData();
}

void MainWindow::onDefaultClicked() {
    if (isBusy())
        return;
    // The factory settings replace every choice not yet sent (or, without a controller, the
    // document's values; those stay in the file until it is saved).
    if (!mayDropUnsent(tr("DEFAULT replaces them with the factory settings and sends those."))) {
        releaseCommand();
        return;
    }
    clearHelpBoxes();
    updatePageView(m_state.pages.currentPage);
    m_sentNotice = m_session->controllerAnswers()
                       ? tr("Factory settings sent to the controller")
                       : tr("Factory settings put into the set-up; nothing was sent");
    const bool sends = m_session->controllerAnswers();
    m_session->sendDefaults();
    if (!sends)
        showNotice(std::exchange(m_sentNotice, QString()));
    showDefaultsOnPages();
    pushWindowData();
}

void MainWindow::onEscSpeedController() {
    PageState& pages = m_session->pages();
    if (!m_session->leaveLcdBoxMode())
        return;
    firmwarePage()->setHardwareText(QStringLiteral("TURBO"));
    firmwarePage()->enableSoftwareBox();
    pages.currentPage = Page::General;
    pages.previousPage = Page::Firmware;
    firmwarePage()->hideFirmwareBoxes();
    firmwarePage()->showFirmwareBoxes();
    onSettingsPageClicked(Page::General);
    firmwarePage()->refreshFirmwarePage();
    pushWindowData();
}

void MainWindow::onLcdProgramBox() {
    const ConnectionState& connection = m_state.connection;
    PageState& pages = m_session->pages();
    if (!m_session->enterLcdBoxMode())
        return;
    firmwarePage()->setHardwareText(QString::fromStdString(connection.adaptorVersionText));
    firmwarePage()->enableSoftwareBox();
    pages.currentPage = Page::Firmware;
    pages.previousPage = Page::NoPrevious;
    onFirmwareClicked();
    firmwarePage()->showFirmwareBoxes();
    showIndicators(true);
    m_escLabel->show();
    m_usbLabel->show();
    firmwarePage()->refreshFirmwarePage();
    for (int id : kRowWithoutFirmware)
        m_buttons[id]->hide();
    pushWindowData();
    repaintWindow();
}

void MainWindow::onUpdateClicked() {
    if (!m_session->updatesThroughAdaptor()) {
        // No HID link: the serial fallback never opens a port, it only restarts the port timer.
        m_session->serialUpdateAttempt();
        return;
    }
    const ConnectionState& connection = m_state.connection;
    const Operation update = connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
    if (const std::optional<Message> blocker = updateBlocker(connection, update)) {
        messageBox(*blocker, Message::plain(kApplicationTitle), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    // The update reads the controller again: what is not sent is sent first, or let go, or the
    // update waits.
    switch (askAboutUnsent(true, tr("The update reads the controller again afterwards."))) {
    case UnsentAnswer::Send:
        sendThen([this] { onUpdateClicked(); });
        return;
    case UnsentAnswer::Discard:
        m_session->discardUnsent();
        break;
    case UnsentAnswer::Cancel:
        return;
    }
    const std::optional<std::string> path = chooseFirmwareFile(m_session->firmwareKind());
    if (!path)
        return;
    m_session->update(*path);
}

} // namespace tunerhub

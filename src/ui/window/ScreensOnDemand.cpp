// The Firmware page and the V1 screen, made when first shown or used: most starts show neither
// before the first paint, and building them cost start-up time. Each takes the place among its
// siblings it had when it was made at start-up, so what covers what does not change.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/layout/WindowLayouts.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/kit/DialogUnits.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/v1/V1Screen.h"

namespace tunerhub {

FirmwarePage* MainWindow::firmwarePage() {
    if (m_firmware != nullptr)
        return m_firmware;
    m_firmware = new FirmwarePage(m_state.connection, m_skins, m_buttonContext, m_client);
    m_firmware->move(duRect(kMainWindowLayout.pageArea).topLeft());
    m_firmware->hide();
    // Below the V1 screen and the settings pages, as when all were made at start-up.
    if (m_v1Screen)
        m_firmware->stackUnder(m_v1Screen);
    for (SettingsPageWidget* page : m_settingsPages)
        if (page != nullptr) {
            m_firmware->stackUnder(page);
            break;
        }
    connect(m_firmware, &FirmwarePage::updateClicked, this, &MainWindow::onUpdateClicked);
    return m_firmware;
}

V1Screen* MainWindow::v1Screen() {
    if (m_v1Screen != nullptr)
        return m_v1Screen;
    m_v1Screen = new V1Screen(*m_session, m_skins, m_buttonContext, m_client);
    m_v1Screen->move(duRect(kMainWindowLayout.v1Screen).topLeft());
    m_v1Screen->hide();
    connect(m_v1Screen, &V1Screen::readSettingsRequested, this, &MainWindow::onV1ReadSettings);
    connect(m_v1Screen, &V1Screen::updateFirmwareRequested, this, &MainWindow::onUpdateClicked);
    // Made after the marks were last drawn: it learns them now.
    refreshUnsentMarks();
    return m_v1Screen;
}

} // namespace tunerhub

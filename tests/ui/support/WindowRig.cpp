#include "ui/support/WindowRig.h"

#include "core/engine/DeviceChangeHandler.h"
#include "core/layout/ButtonPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace tunerhub::test {

WindowRig::WindowRig(QStringList skinsInCurrentDirectory)
    : m_bus([this] { return static_cast<std::uint64_t>(m_clock.elapsed()); }),
      m_skins(QStringList{QStringLiteral(TUNERHUB_SKIN_SOURCE)}) {
    m_clock.start();
    m_previousDirectory = QDir::currentPath();
    for (const QString& skin : skinsInCurrentDirectory)
        QFile::copy(QStringLiteral(TUNERHUB_SKIN_SOURCE "/") + skin, m_currentDirectory.filePath(skin));
    QDir::setCurrent(m_currentDirectory.path());
    m_library.addTransport(m_bus);
    m_window = std::make_unique<MainWindow>(m_state, m_library, m_skins);
    m_window->show();
    activate();
}

void WindowRig::activate() {
    // Focus follows clicks only in the active window, as on a desktop. The offscreen platform
    // keeps a hidden progress window as its focus window, so activation is set directly.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
}

WindowRig::~WindowRig() {
    m_window.reset();
    QDir::setCurrent(m_previousDirectory);
}

void WindowRig::plugAdaptor() {
    m_bus.plug();
    m_window->deviceChanges().adaptorArrived();
}

void WindowRig::unplugAdaptor() {
    m_bus.unplug();
    m_window->deviceChanges().adaptorRemoved(m_bus.path());
}

bool WindowRig::waitForRead(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const ConnectionState& connection = m_state.connection;
        if (connection.settingsRead && !connection.transferBusy)
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool WindowRig::waitUntilIdle(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        if (!m_state.connection.transferBusy)
            return true;
        QTest::qWait(20);
    }
    return false;
}

void WindowRig::screenshot(const QString& name) {
    QDir().mkpath(QStringLiteral(TUNERHUB_SCREENSHOT_DIR));
    m_window->grab().save(QStringLiteral(TUNERHUB_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

// What the lamp shows once pending paints have run: a lamp changes only when it is redrawn.
int WindowRig::escLampPicture() const {
    QCoreApplication::processEvents();
    return m_window->button(ButtonId::EscLamp)->shownPicture();
}

int WindowRig::usbLampPicture() const {
    QCoreApplication::processEvents();
    return m_window->button(ButtonId::UsbLamp)->shownPicture();
}

} // namespace tunerhub::test

#include "ui/support/WindowRig.h"

#include "core/engine/DeviceChangeHandler.h"
#include "core/layout/ButtonPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace tunerhub::test {

WindowRig::WindowRig(QStringList skinsInCurrentDirectory)
    : m_bus([this] { return m_clock.nowMs(); }), m_skins(QStringList{QStringLiteral(TUNERHUB_SKIN_SOURCE)}) {
    m_previousDirectory = QDir::currentPath();
    for (const QString& skin : skinsInCurrentDirectory)
        QFile::copy(QStringLiteral(TUNERHUB_SKIN_SOURCE "/") + skin, m_currentDirectory.filePath(skin));
    QDir::setCurrent(m_currentDirectory.path());
    // Sends keep the set-up history in the backups folder: a test's own, unless the test chose one.
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_currentDirectory.filePath(QStringLiteral("data")).toUtf8());
        m_ownDataHome = true;
    }
    m_library.addTransport(m_bus);
    m_window = std::make_unique<MainWindow>(m_library, m_skins, &m_clock);
    // The demo adaptor the menu plugs in keeps the same time as the window.
    m_window->setDemoTime([this] { return m_clock.nowMs(); });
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
    if (m_ownDataHome)
        qunsetenv("XDG_DATA_HOME");
}

QString WindowRig::backupFolder() const {
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/tunerhub/backups");
}

void WindowRig::plugAdaptor() {
    m_bus.plug();
    m_window->deviceChanges().adaptorArrived();
}

void WindowRig::unplugAdaptor() {
    m_bus.unplug();
    m_window->deviceChanges().adaptorRemoved(m_bus.path());
}

void WindowRig::advance(std::uint64_t ms) {
    m_clock.pass(ms);
}

bool WindowRig::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    return m_clock.passUntil(done, limitMs);
}

bool WindowRig::waitForRead(std::uint64_t limitMs) {
    const ConnectionState& connection = state().connection;
    return runUntil([&connection] { return connection.settingsRead && !connection.transferBusy; }, limitMs);
}

bool WindowRig::waitUntilIdle(std::uint64_t limitMs) {
    const ConnectionState& connection = state().connection;
    return runUntil([&connection] { return !connection.transferBusy; }, limitMs);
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

#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/sim/SimulatedBus.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/window/MainWindow.h"

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tunerhub::test {

// The main window on the offscreen platform with the simulated bus as the only HID transport
// beneath the HID layer, skins from the source tree, and an empty current directory of its own.
class WindowRig {
public:
    explicit WindowRig(QStringList skinsInCurrentDirectory = {});
    ~WindowRig();

    MainWindow& window() { return *m_window; }
    AppState& state() { return m_state; }
    SimulatedBus& bus() { return m_bus; }
    QString currentDirectory() const { return m_currentDirectory.path(); }

    // Makes the main window the active one, so clicks move the keyboard focus.
    void activate();

    // Plugs the simulated adaptor in, as a device notification would report it.
    void plugAdaptor();
    void unplugAdaptor();
    // Waits until the first read of a controller has finished.
    bool waitForRead(int timeoutMs = 15000);
    // Waits until a running transfer has finished.
    bool waitUntilIdle(int timeoutMs = 15000);

    // Saves a picture of the whole window into the build's screenshot folder.
    void screenshot(const QString& name);

    // The picture a lamp shows.
    int escLampPicture() const;
    int usbLampPicture() const;

private:
    QElapsedTimer m_clock;
    QTemporaryDir m_currentDirectory;
    QString m_previousDirectory;
    SimulatedBus m_bus;
    HidDeviceLibrary m_library;
    SkinLibrary m_skins;
    AppState m_state;
    std::unique_ptr<MainWindow> m_window;
};

inline constexpr int kLampOnPicture = 143;
inline constexpr int kLampOffPicture = 153;

} // namespace tunerhub::test

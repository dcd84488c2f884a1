#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/sim/SimulatedBus.h"
#include "support/SessionRigAccess.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/support/WindowClock.h"
#include "ui/window/MainWindow.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

namespace tunerhub::test {

// The main window on the offscreen platform with the simulated bus as the only HID transport
// beneath the HID layer, skins from the source tree, and an empty current directory of its own.
// The window's timers, its blocking waits and the simulated devices all run on one manual clock
// that moves only when the test moves it.
class WindowRig {
public:
    static constexpr std::uint64_t kDefaultLimitMs = 15000;

    explicit WindowRig(QStringList skinsInCurrentDirectory = {});
    ~WindowRig();

    MainWindow& window() { return *m_window; }
    // The session's state, for a test to set a scene up beneath the window.
    AppState& state() { return SessionRigAccess::state(m_window->session()); }
    SimulatedBus& bus() { return m_bus; }
    WindowClock& clock() { return m_clock; }
    QString currentDirectory() const { return m_currentDirectory.path(); }
    // Where the window keeps backups and the set-up history during the test.
    QString backupFolder() const;

    // Makes the main window the active one, so clicks move the keyboard focus.
    void activate();

    // Plugs the simulated adaptor in, as a device notification would report it.
    void plugAdaptor();
    void unplugAdaptor();

    // Lets ms milliseconds pass: the timers due meanwhile fire in time order, and the events their
    // ticks post (paints, deferred calls) are handled between ticks, as the event loop would.
    void advance(std::uint64_t ms);
    // Fires the timers tick by tick until `done` holds (checked, after pending events, before each
    // tick) or limitMs have passed. True when `done` held.
    bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs = kDefaultLimitMs);
    // Runs until the first read of a controller has finished.
    bool waitForRead(std::uint64_t limitMs = kDefaultLimitMs);
    // Runs until a running transfer has finished.
    bool waitUntilIdle(std::uint64_t limitMs = kDefaultLimitMs);

    // Saves a picture of the whole window into the build's screenshot folder.
    void screenshot(const QString& name);

    // The picture a lamp shows.
    int escLampPicture() const;
    int usbLampPicture() const;

private:
    WindowClock m_clock;
    QTemporaryDir m_currentDirectory;
    QString m_previousDirectory;
    bool m_ownDataHome = false;
    SimulatedBus m_bus;
    HidDeviceLibrary m_library;
    SkinLibrary m_skins;
    std::unique_ptr<MainWindow> m_window;
};

inline constexpr int kLampOnPicture = 143;
inline constexpr int kLampOffPicture = 153;

} // namespace tunerhub::test

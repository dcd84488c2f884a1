#pragma once

#include "core/engine/OperationResult.h"
#include "core/state/Lamp.h"
#include "core/state/TimerId.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tunerhub {

enum class MessageIcon { None, Warning };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Everything the transfer loop, the engine and the device-change handling reach outside the
// core: timers, blocking waits, message boxes, the progress window, the ends of operations and
// the windows. The main window implements it; tests implement it with a recorder and a manual clock.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Timers: start (or restart) with a period, stop.
    virtual void startTimer(TimerId id, int periodMs) = 0;
    virtual void stopTimer(TimerId id) = 0;

    // Blocking waits on the user-interface thread; the device relies on the quiet time.
    virtual void sleepMs(int ms) = 0;
    // Spins on the millisecond tick count without giving up the thread.
    virtual void busyWaitMs(int ms) = 0;

    // Modal message box; timers that run keep ticking while it is open.
    virtual MessageAnswer messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons) = 0;
    virtual void beep() = 0;

    // The progress window.
    virtual void progressSetCaption(const std::string& caption) = 0;
    virtual void progressSetPercent(int percent) = 0;
    virtual void progressShow() = 0;
    virtual void progressClose() = 0;
    virtual void progressRepaint() = 0;

    // An operation a front end started (or a read the controller's answer started) has ended.
    // Failures the user must hear of carry their message; the window shows it, the command line
    // turns the result into its exit code.
    virtual void finished(const OperationResult& result) = 0;

    // Main window.
    virtual void updatePageView(std::uint32_t page) = 0;
    virtual void reloadSkin() = 0;
    virtual void showIndicators(bool show) = 0;
    virtual void repaintLamp(Lamp lamp) = 0;
    virtual void repaintWindow() = 0;
    virtual void refreshControls() = 0;                           // push the window's data
    virtual void repaintCommandButton(std::uint32_t command) = 0; // APPLY (8) or DEFAULT (9)

    // The settings pages: `showSettings()` on General, Throttle, Brake, Boost and Turbo, and on the
    // Data page too when asked.
    virtual void showSettingsOnPages(bool includeDataPage) = 0;

    // Firmware page.
    virtual void setSoftwareText(const std::string& text) = 0;
    virtual void enableSoftwareBox() = 0;

    // V1 screen.
    virtual void showV1Screen() = 0;
    virtual void hideV1Screens() = 0;
    virtual void showV1Settings() = 0;
    virtual void setV1Status(const std::string& text) = 0;
};

} // namespace tunerhub

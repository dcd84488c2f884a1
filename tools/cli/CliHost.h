#pragma once

#include "core/engine/EngineHost.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// The engine's host on the command line: timers on the real clock run by the host's own loop,
// message boxes become lines on standard error, questions get the safe answer unless the user
// said --yes, and the progress window becomes a bar (or percentage lines when not a terminal).
class CliHost : public EngineHost {
public:
    using Clock = std::chrono::steady_clock;

    CliHost(bool quiet, bool assumeYes);

    // What a timer firing runs (the engine's onTimer).
    void setTick(std::function<void(TimerId)> tick) { m_tick = std::move(tick); }
    // Runs the timers until `done` holds; false when `limitMs` passed first.
    bool runUntil(const std::function<bool()>& done, int limitMs);

    // Operations that ended, in order; a session forgets them before it starts the next one.
    const std::vector<OperationResult>& results() const { return m_results; }
    void forgetResults() { m_results.clear(); }
    void setProgressShown(bool shown) { m_progressWanted = shown; }
    // The controller's version as the firmware page would show it.
    const std::string& softwareText() const { return m_softwareText; }

    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    MessageAnswer messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void beep() override {}
    void progressSetCaption(const std::string& caption) override { m_caption = caption; }
    void progressSetPercent(int percent) override;
    void progressShow() override {}
    void progressClose() override;
    void progressRepaint() override {}
    void finished(const OperationResult& result) override { m_results.push_back(result); }
    void updatePageView(std::uint32_t) override {}
    void reloadSkin() override {}
    void showIndicators(bool) override {}
    void repaintLamp(Lamp) override {}
    void repaintWindow() override {}
    void refreshControls() override {}
    void repaintCommandButton(std::uint32_t) override {}
    void showSettingsOnPages(bool) override {}
    void setSoftwareText(const std::string& text) override { m_softwareText = text; }
    void enableSoftwareBox() override {}
    void showV1Screen() override {}
    void hideV1Screens() override {}
    void showV1Settings() override {}
    void setV1Status(const std::string&) override {}

private:
    struct Timer {
        int periodMs;
        Clock::time_point due;
    };

    bool m_quiet;
    bool m_assumeYes;
    bool m_progressWanted = false;
    bool m_terminal;
    std::function<void(TimerId)> m_tick;
    std::map<TimerId, Timer> m_timers;
    std::vector<OperationResult> m_results;
    std::string m_caption;
    std::string m_softwareText;
    int m_lastPercent = -1;
};

} // namespace tunerhub

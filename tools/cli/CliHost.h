#pragma once

#include "core/appstate/AppState.h"
#include "core/device/AdaptorLock.h"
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
class CliHost : public EngineHost, public Clock {
public:
    using SteadyClock = std::chrono::steady_clock;

    CliHost(bool quiet, bool assumeYes);

    // Runs the timers until `done` holds; false when `limitMs` passed first.
    bool runUntil(const std::function<bool()>& done, int limitMs);

    // The state whose progress is shown.
    void watch(const AppState& state) { m_state = &state; }
    // Operations that ended, in order; a session forgets them before it starts the next one.
    const std::vector<OperationResult>& results() const { return m_results; }
    void forgetResults() { m_results.clear(); }
    // Whether the progress of transfers is shown (as a bar on a terminal, lines otherwise). What
    // the progress showed before (the read's last percentage) is not shown again.
    void setProgressShown(bool shown);
    // Ends a progress bar's line.
    void endProgress();
    // A line on standard error about what the program is doing, unless --quiet.
    void note(const std::string& text) const;
    // The command's hold on the adaptor, the same lock the window takes; kept from the first
    // connection to the command's end, so the read-back after a send finds the adaptor still its own.
    AdaptorLock& adaptorLock() { return m_adaptorLock; }

    // EngineHost
    Clock& clock() override { return *this; }
    MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void changed(Changes what) override;
    void finished(const OperationResult& result) override { m_results.push_back(result); }

    // Clock
    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    std::uint64_t nowMs() const override;

private:
    struct Timer {
        int periodMs;
        SteadyClock::time_point due;
    };

    bool m_quiet;
    bool m_assumeYes;
    bool m_progressWanted = false;
    bool m_terminal;
    Tick m_tick;
    const AppState* m_state = nullptr;
    std::map<TimerId, Timer> m_timers;
    std::vector<OperationResult> m_results;
    int m_lastPercent = -1;
    std::optional<int> m_stalePercent; // left from before the progress was wanted, until it changes
    bool m_progressWindowOpen = false;
    AdaptorLock m_adaptorLock;
};

} // namespace tunerhub

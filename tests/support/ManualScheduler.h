#pragma once

#include "core/engine/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace tunerhub {

// A clock that moves only when the test moves it, with the main window's periodic timers on it.
// Advancing fires every timer that comes due, in time order, as the window's message loop would;
// a blocking wait moves the clock without firing anything, because the thread is blocked. A tick
// that comes due during a wait fires once, late, and its timer then runs on from that moment.
class ManualScheduler : public Clock {
public:
    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void startTimer(TimerId id, int periodMs) override { start(id, periodMs); }
    void stopTimer(TimerId id) override { stop(id); }
    void sleepMs(int ms) override { block(static_cast<std::uint64_t>(ms)); }
    void busyWaitMs(int ms) override { block(static_cast<std::uint64_t>(ms)); }

    std::uint64_t nowMs() const { return m_nowMs; }

    // Starts the timer, or restarts it with the new period.
    void start(TimerId id, int periodMs);
    void stop(TimerId id);
    bool running(TimerId id) const { return m_timers.count(id) != 0; }
    // 0 when the timer is stopped.
    int period(TimerId id) const;

    // The thread blocks: time passes, no timer fires.
    void block(std::uint64_t ms) { m_nowMs += ms; }

    // Fires the timers due within the next ms milliseconds; the clock ends ms later.
    void advance(std::uint64_t ms);
    // Moves to the next timer tick and fires it; nothing when no timer runs.
    std::optional<TimerId> fireNext();
    // Fires ticks until `done` holds (checked before each tick) or limitMs have passed. True when
    // `done` held.
    bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs);

    // Ticks fired so far, per timer.
    std::uint64_t ticks(TimerId id) const;

private:
    struct Timer {
        int periodMs = 0;
        std::uint64_t dueMs = 0;
        std::uint64_t order = 0; // timers due at the same moment fire in the order they were set
    };

    std::optional<TimerId> nextDue() const;
    void fire(TimerId id);

    Tick m_tick;
    std::uint64_t m_nowMs = 0;
    std::uint64_t m_order = 0;
    std::map<TimerId, Timer> m_timers;
    std::map<TimerId, std::uint64_t> m_ticks;
};

} // namespace tunerhub

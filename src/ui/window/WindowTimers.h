#pragma once

#include "core/engine/Clock.h"

#include <QElapsedTimer>

#include <map>
#include <memory>
#include <utility>

class QTimer;

namespace tunerhub {

// The clock the window runs the core on: the three timers (port, transfer, reconnect) as Qt timers
// on the window's event loop, and waits that hold the thread.
class WindowTimers : public Clock {
public:
    WindowTimers();
    ~WindowTimers() override;
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;

    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    std::uint64_t nowMs() const override;

private:
    Tick m_tick;
    QElapsedTimer m_since; // started with the timers
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
};

// The clock the window gives its session: `clock` itself, but the ticks of the window's own timer
// (TimerId::Notice) go to the window and never to the session.
class SharedClock : public Clock {
public:
    SharedClock(Clock& clock, Tick windowTick);
    ~SharedClock() override;
    SharedClock(const SharedClock&) = delete;
    SharedClock& operator=(const SharedClock&) = delete;

    void setTick(Tick tick) override { m_sessionTick = std::move(tick); }
    void startTimer(TimerId id, int periodMs) override { m_clock.startTimer(id, periodMs); }
    void stopTimer(TimerId id) override { m_clock.stopTimer(id); }
    void sleepMs(int ms) override { m_clock.sleepMs(ms); }
    void busyWaitMs(int ms) override { m_clock.busyWaitMs(ms); }
    std::uint64_t nowMs() const override { return m_clock.nowMs(); }

private:
    Clock& m_clock;
    Tick m_windowTick;
    Tick m_sessionTick;
};

} // namespace tunerhub

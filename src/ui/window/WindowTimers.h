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

} // namespace tunerhub

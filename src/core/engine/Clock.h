#pragma once

#include "core/state/TimerId.h"

#include <cstdint>
#include <functional>

namespace tunerhub {

// The clock the core runs on: the window's three timers on its event loop, the command line's own
// loop, or a manual clock in tests. Timers fire on the thread that runs the core.
class Clock {
public:
    using Tick = std::function<void(TimerId)>;

    virtual ~Clock() = default;

    // What a timer firing runs; the session sets it once.
    virtual void setTick(Tick tick) = 0;
    // Starts the timer, or restarts it with the new period.
    virtual void startTimer(TimerId id, int periodMs) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // Blocks the thread: time passes and no timer fires. The device relies on the quiet time.
    virtual void sleepMs(int ms) = 0;
    // Spins on the millisecond count without giving up the thread.
    virtual void busyWaitMs(int ms) = 0;
    // Milliseconds from some fixed moment, never going back.
    virtual std::uint64_t nowMs() const = 0;
};

} // namespace tunerhub

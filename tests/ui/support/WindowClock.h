#pragma once

#include "support/ManualScheduler.h"

#include <cstdint>
#include <functional>
#include <set>

namespace tunerhub::test {

// The main window's clock in widget tests: manual time, run the way the window's event loop runs
// its Qt timers. Pending events (paints, deferred calls) are handled between ticks, and a timer
// whose tick is still running, behind a message box it opened, does not fire again until that tick
// has returned; the other timers tick behind the box when the test lets time pass from inside it.
class WindowClock : public ManualScheduler {
public:
    void setTick(Tick tick) override;

    // Lets ms milliseconds pass: the timers due meanwhile fire in time order.
    void pass(std::uint64_t ms);
    // Fires the timers tick by tick until `done` holds (checked before each tick, once pending
    // events are handled) or limitMs have passed. True when `done` held.
    bool passUntil(const std::function<bool()>& done, std::uint64_t limitMs);

private:
    std::set<TimerId> m_ticking;
};

} // namespace tunerhub::test

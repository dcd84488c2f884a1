/*
 * Runs the manual scheduler's ticks the way Qt's event loop runs timers: a timer never re-enters
 * its own tick, and pending events are handled before each stop check.
 */
#include "ui/support/WindowClock.h"

#include <QCoreApplication>

#include <utility>

namespace tunerhub::test {

void WindowClock::setTick(Tick tick) {
    if (!tick) {
        ManualScheduler::setTick({});
        return;
    }
    ManualScheduler::setTick([this, tick = std::move(tick)](TimerId id) {
        // A Qt timer is not delivered again while its own slot runs.
        if (!m_ticking.insert(id).second)
            return;
        tick(id);
        m_ticking.erase(id);
    });
}

void WindowClock::pass(std::uint64_t ms) {
    passUntil([] { return false; }, ms);
}

bool WindowClock::passUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    return runUntil(
        [&done] {
            QCoreApplication::processEvents();
            return done();
        },
        limitMs);
}

} // namespace tunerhub::test

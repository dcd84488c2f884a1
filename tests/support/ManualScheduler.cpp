/*
 * Simulates the program's timers on a clock that moves only when told. Each timer keeps a period,
 * a due time and an order stamp, and the next to fire is the earliest due, with ties going to the
 * lowest stamp. fire moves the clock to the due time, reschedules, then runs the tick callback,
 * and advance, fireNext and runUntil are the ways to drive it.
 */
#include "support/ManualScheduler.h"

#include <algorithm>

namespace tunerhub {

void ManualScheduler::start(TimerId id, int periodMs) {
    // A zero period would fire without end at one instant; the window's timers never use it.
    const int period = std::max(periodMs, 1);
    // Starting a running id replaces it. The new stamp puts it after timers already due at the
    // same time.
    m_timers[id] = Timer{period, m_nowMs + static_cast<std::uint64_t>(period), m_order++};
}

void ManualScheduler::stop(TimerId id) {
    m_timers.erase(id);
}

// Gives 0 for a stopped or never-started timer.
int ManualScheduler::period(TimerId id) const {
    const auto timer = m_timers.find(id);
    return timer == m_timers.end() ? 0 : timer->second.periodMs;
}

std::optional<TimerId> ManualScheduler::nextDue() const {
    std::optional<TimerId> next;
    const Timer* best = nullptr;
    for (const auto& [id, timer] : m_timers) {
        if (!best || timer.dueMs < best->dueMs || (timer.dueMs == best->dueMs && timer.order < best->order)) {
            best = &timer;
            next = id;
        }
    }
    return next;
}

void ManualScheduler::fire(TimerId id) {
    // at throws if the id is not running.
    Timer& timer = m_timers.at(id);
    m_nowMs = std::max(m_nowMs, timer.dueMs);
    // The next tick is set before this one runs, so the tick may restart or stop its own timer.
    timer.dueMs += static_cast<std::uint64_t>(timer.periodMs);
    // A timer left behind by a jump does not fire a burst to catch up; for example, with period
    // 10, due 100 and now 135, 110 is past, so the next due is 145.
    if (timer.dueMs <= m_nowMs)
        timer.dueMs = m_nowMs + static_cast<std::uint64_t>(timer.periodMs);
    timer.order = m_order++;
    ++m_ticks[id];
    if (m_tick)
        m_tick(id);
}

void ManualScheduler::advance(std::uint64_t ms) {
    const std::uint64_t end = m_nowMs + ms;
    while (const auto id = nextDue()) {
        // Timers due exactly at the end still fire.
        if (m_timers.at(*id).dueMs > end)
            break;
        fire(*id);
    }
    // The clock reaches the end even when no timer ran.
    m_nowMs = std::max(m_nowMs, end);
}

std::optional<TimerId> ManualScheduler::fireNext() {
    const auto id = nextDue();
    if (id)
        fire(*id);
    return id;
}

bool ManualScheduler::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    const std::uint64_t end = m_nowMs + limitMs;
    while (!done()) {
        const auto id = nextDue();
        // With no timer left or the next past the limit, the clock jumps to the limit and done is
        // asked once more.
        if (!id || m_timers.at(*id).dueMs > end) {
            m_nowMs = std::max(m_nowMs, end);
            return done();
        }
        fire(*id);
    }
    return true;
}

std::uint64_t ManualScheduler::ticks(TimerId id) const {
    // Gives 0 for a timer that never fired.
    const auto count = m_ticks.find(id);
    return count == m_ticks.end() ? 0 : count->second;
}

} // namespace tunerhub

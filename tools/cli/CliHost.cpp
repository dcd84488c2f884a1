/*
 * Runs the engine on the command line. runUntil is a single-threaded loop: it sleeps until the
 * earliest timer that startTimer recorded is due, then passes that timer's id to the tick set by
 * setTick. Message boxes are answered at once from the --yes choice and echoed to standard error
 * unless quiet. changed turns progress changes in the watched AppState into a redrawn bar on a
 * terminal, or into one line per tenth otherwise. setProgressShown and endProgress mark where that
 * output starts and stops.
 */
#include "CliHost.h"

#include "core/files/Terminal.h"

#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace tunerhub {

// Whether stdout is a terminal is decided once here, and that choice of bar or percentage lines
// holds for the host's whole life.
CliHost::CliHost(bool quiet, bool assumeYes)
    : m_quiet(quiet), m_assumeYes(assumeYes), m_terminal(isTerminal(stdout)),
      m_adaptorLock(adaptorLockFolder(std::getenv("XDG_RUNTIME_DIR")), "tunerhub-cli") {}

bool CliHost::runUntil(const std::function<bool()>& done, int limitMs) {
    // The deadline is fixed on entry, and `done` is tested before it, so a condition that already
    // holds returns true even when limitMs is zero or negative.
    const SteadyClock::time_point limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (SteadyClock::now() >= limit)
            return false;
        // With no timers running, `done` is polled every 10 ms until it holds or the deadline
        // passes.
        if (m_timers.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // On equal due times min_element keeps the first one it finds, which is the lowest id in
        // the map's order.
        auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const auto& a, const auto& b) {
            return a.second.due < b.second.due;
        });
        const TimerId id = next->first;
        // The sleep never passes the deadline; waking at the deadline before the timer is due
        // loops back, and the deadline check then returns false.
        std::this_thread::sleep_until(std::min(next->second.due, limit));
        if (SteadyClock::now() < next->second.due)
            continue;
        // A timer that is late does not fire twice to catch up, as with a window's timers.
        next->second.due = SteadyClock::now() + std::chrono::milliseconds(next->second.periodMs);
        // The due time is moved before the tick runs, so a tick that restarts or stops its own
        // timer keeps what it set.
        if (m_tick)
            m_tick(id);
    }
    return true;
}

void CliHost::note(const std::string& text) const {
    if (!m_quiet)
        std::fprintf(stderr, "tunerhub-cli: %s\n", text.c_str());
}

void CliHost::startTimer(TimerId id, int periodMs) {
    m_timers[id] = Timer{periodMs, SteadyClock::now() + std::chrono::milliseconds(periodMs)};
}

void CliHost::stopTimer(TimerId id) {
    m_timers.erase(id);
}

void CliHost::sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t CliHost::nowMs() const {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count());
}

// Spins on the clock without sleeping, holding the thread for the whole wait.
void CliHost::busyWaitMs(int ms) {
    const SteadyClock::time_point end = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (SteadyClock::now() < end) {
    }
}

// Caption and icon are not used. An Ok box answers Ok. A question answers Ok or Yes only with
// --yes, and otherwise Cancel or No; a YesNoCancel box never gets Cancel.
MessageAnswer CliHost::messageBox(const Message& text, const Message&, MessageIcon, MessageButtons buttons) {
    MessageAnswer answer = MessageAnswer::Ok;
    switch (buttons) {
    case MessageButtons::Ok:
        answer = MessageAnswer::Ok;
        break;
    case MessageButtons::OkCancel:
        answer = m_assumeYes ? MessageAnswer::Ok : MessageAnswer::Cancel;
        break;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        answer = m_assumeYes ? MessageAnswer::Yes : MessageAnswer::No;
        break;
    }
    if (!m_quiet) {
        // Only questions get a suffix, and it tells the user how the question was answered and how
        // to change that.
        const bool question = buttons != MessageButtons::Ok;
        std::fprintf(stderr, "%s%s\n", english(text).c_str(),
                     !question ? ""
                     : answer == MessageAnswer::Yes || answer == MessageAnswer::Ok
                         ? " [answered yes: --yes]"
                         : " [answered no; --yes to agree]");
    }
    return answer;
}

// Showing the progress again records the percentage already on display as stale, so a read's last
// value is not printed again when the next transfer reports the same number.
void CliHost::setProgressShown(bool shown) {
    m_progressWanted = shown;
    m_stalePercent.reset();
    if (shown && m_state != nullptr)
        m_stalePercent = m_state->view.progressPercent;
}

void CliHost::changed(Changes what) {
    // The window's other parts have no counterpart here; only the progress is shown.
    if (!what.has(Change::Progress) || m_state == nullptr)
        return;
    const ViewState& view = m_state->view;
    // A closed window ends the bar; a first-generation controller's update has none and still
    // reports its percentage.
    const bool closed = m_progressWindowOpen && !view.progressShown;
    m_progressWindowOpen = view.progressShown;
    if (closed) {
        endProgress();
        return;
    }
    const int percent = view.progressPercent;
    // The leftover value is ignored until the first different percentage arrives, and from then on
    // it no longer counts.
    if (m_stalePercent == percent)
        return;
    m_stalePercent.reset();
    if (!m_progressWanted || m_quiet || percent == m_lastPercent)
        return;
    // The check for m_lastPercent < 0 is needed because -1 / 10 is 0 in C++, so a first value of 5
    // would otherwise look like the same tenth. For example, going from 37 to 41 prints "41%",
    // while going from 41 to 48 prints nothing.
    const bool newTenth = m_lastPercent < 0 || percent / 10 != m_lastPercent / 10;
    m_lastPercent = percent;
    if (m_terminal) {
        // The bar is 40 cells wide: 55% gives 55*40/100 = 22 '#' and 18 spaces. Clamping keeps the
        // cell count within 0..40, but the printed number is not clamped.
        const int filled = std::clamp(percent, 0, 100) * 40 / 100;
        std::printf("\r%s [%s%s] %3d%%", english(view.progressCaption).c_str(),
                    std::string(filled, '#').c_str(), std::string(40 - filled, ' ').c_str(), percent);
        std::fflush(stdout);
    } else if (newTenth) {
        std::printf("%d%%\n", percent);
    }
}

// The newline is written only when a bar line was actually drawn. Resetting m_lastPercent to -1
// makes the next progress count its first value as a new tenth.
void CliHost::endProgress() {
    if (m_progressWanted && !m_quiet && m_terminal && m_lastPercent >= 0)
        std::printf("\n");
    m_lastPercent = -1;
}

} // namespace tunerhub

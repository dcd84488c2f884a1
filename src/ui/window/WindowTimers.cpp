// The window's three timers, and the blocking waits the transfer engine asks the window for.

#include "ui/window/WindowTimers.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace tunerhub {

WindowTimers::WindowTimers() {
    m_since.start();
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect, TimerId::Notice}) {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
            if (m_tick)
                m_tick(id);
        });
        m_timers[id] = std::move(timer);
    }
}

WindowTimers::~WindowTimers() = default;

void WindowTimers::startTimer(TimerId id, int periodMs) {
    m_timers.at(id)->start(periodMs);
}

void WindowTimers::stopTimer(TimerId id) {
    m_timers.at(id)->stop();
}

void WindowTimers::sleepMs(int ms) {
    // The device needs this quiet time; the window does not process events meanwhile.
    QThread::msleep(static_cast<unsigned long>(ms));
}

std::uint64_t WindowTimers::nowMs() const {
    return static_cast<std::uint64_t>(m_since.elapsed());
}

void WindowTimers::busyWaitMs(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
    }
}

SharedClock::SharedClock(Clock& clock, Tick windowTick)
    : m_clock(clock), m_windowTick(std::move(windowTick)) {
    m_clock.setTick([this](TimerId id) {
        const Tick& tick = id == TimerId::Notice ? m_windowTick : m_sessionTick;
        if (tick)
            tick(id);
    });
}

SharedClock::~SharedClock() {
    m_clock.stopTimer(TimerId::Notice);
    m_clock.setTick({});
}

} // namespace tunerhub

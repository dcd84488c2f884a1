// The window's three timers, and the blocking waits the transfer engine asks the window for.

#include "ui/window/WindowTimers.h"

#include "core/engine/TransferEngine.h"
#include "ui/window/MainWindow.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace tunerhub {

WindowTimers::WindowTimers(QObject& owner, std::function<void(TimerId)> onTimeout) {
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect}) {
        auto* timer = new QTimer(&owner);
        QObject::connect(timer, &QTimer::timeout, &owner, [onTimeout, id] { onTimeout(id); });
        m_timers[id] = timer;
    }
}

void WindowTimers::start(TimerId id, int periodMs) {
    m_timers.at(id)->start(periodMs);
}

void WindowTimers::stop(TimerId id) {
    m_timers.at(id)->stop();
}

void WindowTimers::stopAll() {
    for (const auto& [id, timer] : m_timers)
        timer->stop();
}

bool WindowTimers::isRunning(TimerId id) const {
    return m_timers.at(id)->isActive();
}

int WindowTimers::period(TimerId id) const {
    return m_timers.at(id)->interval();
}

void MainWindow::startTimer(TimerId id, int periodMs) {
    m_timers->start(id, periodMs);
}

void MainWindow::stopTimer(TimerId id) {
    m_timers->stop(id);
}

bool MainWindow::isTimerRunning(TimerId id) const {
    return m_timers->isRunning(id);
}

int MainWindow::timerPeriod(TimerId id) const {
    return m_timers->period(id);
}

void MainWindow::sleepMs(int ms) {
    // The device needs this quiet time; the window does not process events meanwhile.
    QThread::msleep(static_cast<unsigned long>(ms));
}

void MainWindow::busyWaitMs(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
    }
}

} // namespace tunerhub

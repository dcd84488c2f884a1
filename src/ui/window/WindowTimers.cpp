// The window's three timers and the blocking waits the transfer engine asks for.

#include "ui/window/MainWindow.h"

#include "core/engine/TransferEngine.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace tunerhub {

void MainWindow::onTimeout(TimerId id) {
    m_engine->onTimer(id);
}

void MainWindow::startTimer(TimerId id, int periodMs) {
    m_timers.at(id)->start(periodMs);
}

void MainWindow::stopTimer(TimerId id) {
    m_timers.at(id)->stop();
}

bool MainWindow::isTimerRunning(TimerId id) const {
    return m_timers.at(id)->isActive();
}

int MainWindow::timerPeriod(TimerId id) const {
    return m_timers.at(id)->interval();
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

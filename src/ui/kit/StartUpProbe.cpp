#include "ui/kit/StartUpProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace tunerhub {

StartUpProbe::StartUpProbe(QWidget& window) : QObject(&window), m_window(window) {
    m_window.installEventFilter(this);
}

long long StartUpProbe::monotonicNs() {
    // steady_clock is CLOCK_MONOTONIC here, the clock every process on the machine shares.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long StartUpProbe::residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Files under /proc tell no size: read to the end, not by lines up to a size.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

bool StartUpProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Paint && !m_paintSeen) {
        m_paintSeen = true;
        // The window paints itself first and its children after it in the same pass; the pass is
        // over, and the picture handed to the screen, when the event loop comes back.
        QMetaObject::invokeMethod(this, &StartUpProbe::painted, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StartUpProbe::painted() {
    m_firstPaintNs = monotonicNs();
    m_window.removeEventFilter(this);
    QTimer::singleShot(kIdleMs, this, &StartUpProbe::report);
}

void StartUpProbe::report() {
    std::printf("first-paint-ns %lld resident-kb %lld\n", m_firstPaintNs, residentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace tunerhub

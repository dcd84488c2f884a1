#pragma once

#include <QObject>

class QWidget;

namespace tunerhub {

// Measures one start of a program for the start-up benchmark: when its window is first painted
// (on the monotonic clock, so the benchmark can subtract the moment it started the process) and
// how much memory is resident once the window has been idle for a second. It prints both on
// standard output as "first-paint-ns N resident-kb M" and ends the program.
class StartUpProbe : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleMs = 1000;

    explicit StartUpProbe(QWidget& window);

    // Nanoseconds on the monotonic clock.
    static long long monotonicNs();
    // VmRSS of this process in kB, 0 when /proc does not tell.
    static long long residentKb();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void painted();
    void report();

    QWidget& m_window;
    bool m_paintSeen = false;
    long long m_firstPaintNs = 0;
};

} // namespace tunerhub

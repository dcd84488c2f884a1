#pragma once

#include "core/state/TimerId.h"

#include <functional>
#include <map>

class QObject;
class QTimer;

namespace tunerhub {

// The window's three timers (port, transfer, reconnect) as Qt timers; each timeout goes to the
// function given, with the timer's id.
class WindowTimers {
public:
    WindowTimers(QObject& owner, std::function<void(TimerId)> onTimeout);

    void start(TimerId id, int periodMs);
    void stop(TimerId id);
    void stopAll();
    bool isRunning(TimerId id) const;
    int period(TimerId id) const;

private:
    std::map<TimerId, QTimer*> m_timers; // children of the owner
};

} // namespace tunerhub

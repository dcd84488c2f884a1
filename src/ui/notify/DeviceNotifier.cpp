/*
 * Turns classified device events into this notifier's Qt signals. Adaptor arrival and removal pass
 * only while the link has registered the interface class, while serial-port events always pass and
 * ignored events emit nothing.
 */
#include "ui/notify/DeviceNotifier.h"

namespace tunerhub {

bool DeviceNotifier::registerInterfaceClass(const std::string& interfaceClass) {
    // Registration fails, leaving the flag as it was, when no notifications arrive or this source
    // does not report that class.
    if (!available() || !reportsInterfaceClass(interfaceClass))
        return false;
    m_registered = true;
    return true;
}

void DeviceNotifier::unregisterInterfaceClass() {
    m_registered = false;
}

void DeviceNotifier::deliver(const DeviceEvent& event) {
    switch (event.kind) {
    case DeviceEventKind::AdaptorArrival:
        if (m_registered)
            emit adaptorArrived();
        break;
    case DeviceEventKind::AdaptorRemoval:
        if (m_registered)
            emit adaptorRemoved(QString::fromStdString(event.name));
        break;
    case DeviceEventKind::SerialPortArrival:
        emit serialPortArrived();
        break;
    case DeviceEventKind::SerialPortRemoval:
        emit serialPortRemoved();
        break;
    case DeviceEventKind::Ignored:
        break;
    }
}

} // namespace tunerhub

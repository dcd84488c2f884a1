#pragma once

#include "core/device/DeviceNotificationSource.h"
#include "core/device/UdevEvent.h"

#include <QObject>
#include <QString>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace tunerhub {

// The system's device-change notifications: a udev monitor for hidraw and tty devices, read on
// the user-interface thread whenever its socket has data. Serial ports are reported from the
// start; the adaptor's class (hidraw) once it is registered. Without udev (a container without
// netlink, say) nothing is reported and the program still finds an adaptor through the
// reconnect timer at start-up.
class DeviceMonitor : public QObject, public DeviceNotificationSource {
    Q_OBJECT

public:
    explicit DeviceMonitor(QObject* parent = nullptr);
    ~DeviceMonitor() override;

    bool available() const { return m_monitor != nullptr; }

    bool registerInterfaceClass(const std::string& interfaceClass) override;
    void unregisterInterfaceClass() override;

    // Classifies one event and emits its signal; the socket reader calls it for every event.
    void dispatch(const UdevEvent& event);

signals:
    void adaptorArrived();
    void adaptorRemoved(const QString& interfaceName);
    void serialPortArrived();
    void serialPortRemoved();

private:
    void readEvents();

    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    std::string m_interfaceClass; // empty: not registered
};

} // namespace tunerhub

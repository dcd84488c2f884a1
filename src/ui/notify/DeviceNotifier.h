#pragma once

#include "core/device/DeviceEvent.h"
#include "core/device/DeviceNotificationSource.h"

#include <QObject>
#include <QString>

#include <string>

namespace tunerhub {

// The system's device-change notifications as the window takes them, whatever delivers them.
// Serial ports are reported from the start; the adaptor's interface class once the link has
// registered it. Where nothing is delivered, the reconnect timer finds an adaptor by listing the
// devices again, and the link's polling notices one that went.
class DeviceNotifier : public QObject, public DeviceNotificationSource {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether notifications arrive at all.
    virtual bool available() const = 0;

    bool registerInterfaceClass(const std::string& interfaceClass) override;
    void unregisterInterfaceClass() override;

    // Emits the signal the event stands for; adaptor events only while the class is registered.
    void deliver(const DeviceEvent& event);

signals:
    void adaptorArrived();
    void adaptorRemoved(const QString& interfaceName);
    void serialPortArrived();
    void serialPortRemoved();

protected:
    // Whether this source reports devices of the class the link lists adaptors by.
    virtual bool reportsInterfaceClass(const std::string& interfaceClass) const = 0;

private:
    bool m_registered = false;
};

} // namespace tunerhub

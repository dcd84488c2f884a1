#pragma once

#include "core/device/UdevEvent.h"
#include "ui/notify/DeviceNotifier.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace tunerhub {

// A udev monitor for hidraw and tty devices, read on the user-interface thread whenever its
// socket has data. Without udev (a container without netlink, say) nothing is reported.
class UdevNotifier : public DeviceNotifier {
    Q_OBJECT

public:
    explicit UdevNotifier(QObject* parent = nullptr);
    ~UdevNotifier() override;

    bool available() const override { return m_monitor != nullptr; }

    // Classifies one event and delivers it; the socket reader calls it for every event.
    void dispatch(const UdevEvent& event);

protected:
    // The monitor watches the hidraw subsystem, the class the device layer lists devices of.
    bool reportsInterfaceClass(const std::string& interfaceClass) const override {
        return interfaceClass == "hidraw";
    }

private:
    void readEvents();

    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tunerhub

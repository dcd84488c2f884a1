#include "ui/notify/UdevNotifier.h"

#include <QSocketNotifier>

#include <libudev.h>

namespace tunerhub {

namespace {

std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

} // namespace

UdevNotifier::UdevNotifier(QObject* parent) : DeviceNotifier(parent) {
    m_udev = udev_new();
    if (!m_udev)
        return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        // No notifications then; nothing to tell the user.
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return;
    }
    const int fd = udev_monitor_get_fd(m_monitor);
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevNotifier::readEvents);
}

UdevNotifier::~UdevNotifier() {
    delete m_notifier; // before the socket it watches goes
    m_notifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void UdevNotifier::readEvents() {
    // The socket is non-blocking: take every event that is waiting.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        UdevEvent event;
        event.subsystem = text(udev_device_get_subsystem(device));
        event.action = text(udev_device_get_action(device));
        event.devnode = text(udev_device_get_devnode(device));
        event.devpath = text(udev_device_get_devpath(device));
        // The parent is owned by the device and goes with it.
        event.hasUsbParent =
            udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device") != nullptr;
        udev_device_unref(device);
        dispatch(event);
    }
}

void UdevNotifier::dispatch(const UdevEvent& event) {
    deliver(event.classify());
}

} // namespace tunerhub

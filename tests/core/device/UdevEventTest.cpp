/*
 * Checks UdevEvent::classify on a table of udev events, each given as subsystem, action, device
 * node, sysfs path and a flag. Only add and remove count: hidraw events become adaptor arrivals
 * and removals, and tty events become serial-port arrivals and removals only when the sysfs path
 * runs through a USB bus. Anything else classifies as a default DeviceEvent. Only an adaptor
 * removal carries the device node; every other result leaves it empty.
 */
#include "core/device/UdevEvent.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

TEST(UdevEvent, ClassifiesAdaptorAndSerialPortEventsAndIgnoresTheRest) {
    // Sample sysfs paths: two serial ports below a USB bus, reached through different driver
    // layouts, and a HID raw node below a USB interface.
    const std::string usbTty = "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0";
    const std::string acmTty = "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1:1.0/tty/ttyACM0";
    const std::string hidraw =
        "/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/0003:10C4:8468.0004/hidraw/hidraw3";
    struct Case {
        UdevEvent event;
        DeviceEvent expected;
    };
    // The flag differs between cases that classify alike, such as a USB tty removal with it set or
    // clear, so the results here follow subsystem, action and path; an all-empty event is ignored
    // like any unknown subsystem.
    const Case cases[] = {
        {{"hidraw", "add", "/dev/hidraw3", hidraw, true}, {DeviceEventKind::AdaptorArrival, ""}},
        {{"hidraw", "remove", "/dev/hidraw3", hidraw, false},
         {DeviceEventKind::AdaptorRemoval, "/dev/hidraw3"}},
        // Any HID device counts as the adaptor's class; the handler tells them apart by path.
        {{"hidraw", "add", "/dev/hidraw0", "/devices/virtual/misc/uhid/0003:046D:C077.0001/hidraw/hidraw0",
          false},
         {DeviceEventKind::AdaptorArrival, ""}},
        {{"hidraw", "change", "/dev/hidraw3", hidraw, true}, {}},
        {{"hidraw", "bind", "/dev/hidraw3", hidraw, true}, {}},
        {{"tty", "add", "/dev/ttyUSB0", usbTty, true}, {DeviceEventKind::SerialPortArrival, ""}},
        {{"tty", "remove", "/dev/ttyUSB0", usbTty, true}, {DeviceEventKind::SerialPortRemoval, ""}},
        // On removal the parent is usually gone from sysfs; the path still shows the USB bus.
        {{"tty", "remove", "/dev/ttyACM0", acmTty, false}, {DeviceEventKind::SerialPortRemoval, ""}},
        {{"tty", "add", "/dev/ttyACM0", acmTty, false}, {DeviceEventKind::SerialPortArrival, ""}},
        {{"tty", "add", "/dev/ttyS0", "/devices/platform/serial8250/tty/ttyS0", false}, {}},
        {{"tty", "remove", "/dev/tty5", "/devices/virtual/tty/tty5", false}, {}},
        // "usbmisc" and friends are not a USB bus.
        {{"tty", "add", "/dev/ttyX", "/devices/virtual/usbmisc/tty/ttyX", false}, {}},
        {{"tty", "change", "/dev/ttyUSB0", usbTty, true}, {}},
        {{"usb", "add", "/dev/bus/usb/001/005", "/devices/pci0000:00/0000:00:14.0/usb1/1-2", true}, {}},
        {{"input", "remove", "/dev/input/event7", hidraw, true}, {}},
        {{"", "", "", "", false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.subsystem + " " + c.event.action + " " + c.event.devpath);
        EXPECT_EQ(c.event.classify(), c.expected);
    }
}

} // namespace
} // namespace tunerhub

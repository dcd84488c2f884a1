/*
 * Lists and builds the device notifiers this build contains. Udev comes first where compiled in,
 * then none, so the default notifier is udev where present and otherwise the silent one.
 */
#include "ui/notify/DeviceNotifierFactory.h"

#include "ui/notify/NoDeviceNotifier.h"

#ifdef TUNERHUB_HAVE_UDEV
#include "ui/notify/UdevNotifier.h"
#endif

namespace tunerhub {
namespace {

const QString kNone = QStringLiteral("none");
#ifdef TUNERHUB_HAVE_UDEV
const QString kUdev = QStringLiteral("udev");
#endif

} // namespace

QStringList deviceNotifierKinds() {
    QStringList kinds;
#ifdef TUNERHUB_HAVE_UDEV
    kinds << kUdev;
#endif
    kinds << kNone;
    return kinds;
}

DeviceNotifier* makeDeviceNotifier(const QString& kind, QObject* parent) {
#ifdef TUNERHUB_HAVE_UDEV
    if (kind == kUdev)
        return new UdevNotifier(parent);
#endif
    if (kind == kNone)
        return new NoDeviceNotifier(parent);
    // Any other name, udev included in a build without it, yields no notifier.
    return nullptr;
}

DeviceNotifier* makeDeviceNotifier(QObject* parent) {
    return makeDeviceNotifier(deviceNotifierKinds().front(), parent);
}

} // namespace tunerhub

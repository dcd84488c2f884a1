#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace tunerhub {

class DeviceNotifier;

// The kinds of device notifications this build can deliver, the system's first; "none" is always
// among them.
QStringList deviceNotifierKinds();

// A notifier of the given kind, owned by `parent`; nullptr for a kind this build lacks.
DeviceNotifier* makeDeviceNotifier(const QString& kind, QObject* parent);

// The first of deviceNotifierKinds(): what the program uses.
DeviceNotifier* makeDeviceNotifier(QObject* parent);

} // namespace tunerhub

/*
 * Stores recently used set-up paths in QSettings, newest first; rememberSetUp makes the path
 * absolute, moves it to the front and writes back at most kRecentSetUpsKept entries.
 */
#include "ui/window/RecentSetUps.h"

#include <QFileInfo>
#include <QSettings>

namespace tunerhub {
namespace {

const QString kRecentSetUpsKey = QStringLiteral("settingsFiles/recentSetUps");

} // namespace

QStringList recentSetUps() {
    return QSettings().value(kRecentSetUpsKey).toStringList().mid(0, kRecentSetUpsKept);
}

QStringList rememberSetUp(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recentSetUps();
    // Removing first moves a path that is already listed to the front, rather than listing it
    // twice.
    list.removeAll(absolute);
    list.prepend(absolute);
    list = list.mid(0, kRecentSetUpsKept);
    QSettings().setValue(kRecentSetUpsKey, list);
    return list;
}

} // namespace tunerhub

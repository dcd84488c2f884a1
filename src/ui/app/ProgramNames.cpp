#include "ui/app/ProgramNames.h"

#include "ui/window/LastSettingsFolder.h"

#include <QGuiApplication>
#include <QSettings>

namespace tunerhub {
namespace {

const QString kShortName = QStringLiteral("tunerhub");
// Where Qt kept the preferences while the program set no organisation name.
const QString kEarlierOrganisation = QStringLiteral("Unknown Organization");
const QString kEarlierApplication = QStringLiteral("Tuner Hub");

} // namespace

void nameTheProgram() {
    QCoreApplication::setOrganizationName(kShortName);
    QCoreApplication::setApplicationName(kShortName);
    // No display name: Qt would add it to every window title that does not end with it, and the
    // main window would read "Tuner Hub V8.0* — Tuner Hub". Each title names the program itself.
}

void carryOverEarlierPreferences() {
    QSettings preferences;
    if (preferences.contains(kLastSettingsFolderKey))
        return;
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, kEarlierOrganisation,
                            kEarlierApplication);
    const QString folder = earlier.value(kLastSettingsFolderKey).toString();
    if (!folder.isEmpty())
        preferences.setValue(kLastSettingsFolderKey, folder);
}

} // namespace tunerhub

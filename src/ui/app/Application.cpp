#include "ui/app/Application.h"

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/hidapi/HidapiTransport.h"
#include "core/state/AppConstants.h"
#include "ui/app/ProgramNames.h"
#include "ui/app/SingleInstance.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/kit/StartUpProbe.h"
#include "ui/window/DemoMode.h"
#include "ui/window/MainWindow.h"

#include "InstallLayout.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace tunerhub {

int Application::run(std::optional<DemoKind> demo, bool measureStartUp, std::uint64_t demoLateMs) {
    // Ties the window to the installed desktop entry, so docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(install::kAppId));
    const QString instanceName = SingleInstance::serverName();
    SingleInstance instance;
    // Another live copy runs on this desktop: it is asked to come to the front, and this one ends
    // without a window and without touching the adaptor, whether or not a busy copy answers in time.
    if (!instance.claim(SingleInstance::lockFilePath())) {
        SingleInstance::askRunningCopyToRaise(instanceName);
        return 0;
    }
    instance.listen(instanceName);

    const SkinLibrary skins;
    if (!skinsPresent(skins))
        return 1;
    carryOverEarlierPreferences();

    HidapiTransport systemDevices;
    HidDeviceLibrary hidLibrary;
    hidLibrary.addTransport(systemDevices);

    MainWindow window(hidLibrary, skins);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &MainWindow::restoreAndRaise);
    if (demo)
        window.plugInDemo(*demo, demoLateMs);
    if (measureStartUp)
        new StartUpProbe(window); // owned by the window
    window.show();
    return QApplication::exec();
}

bool Application::skinsPresent(const SkinLibrary& skins) {
    if (!skins.locate(QStringLiteral("Back.bmp")).isEmpty())
        return true;
    const QString message =
        QStringLiteral("Tuner Hub cannot start: its background picture \"Back.bmp\" was found neither in the "
                       "current folder (%1) nor in the program's skin folders (%2).")
            .arg(QDir::currentPath(), skins.fallbackFolders().join(QStringLiteral(", ")));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QString::fromUtf8(kApplicationTitle), message);
    return false;
}

} // namespace tunerhub

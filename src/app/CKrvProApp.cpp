#include "app/CKrvProApp.h"

#include "app/CKrvProDlg.h"
#include "app/SingleInstance.h"
#include "protocol/AppState.h"

#include <QApplication>

namespace tunerhub {

int CKrvProApp::run() {
    const QString instanceName = SingleInstance::serverName();
    // Another copy runs on this desktop: it comes to the front, this one ends without a window.
    if (SingleInstance::askRunningCopyToRaise(instanceName))
        return 0;

    SingleInstance instance;
    instance.listen(instanceName);

    AppState state;
    CKrvProDlg window(state);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &CKrvProDlg::restoreAndRaise);
    window.show();
    return QApplication::exec();
}

} // namespace tunerhub

// The reference of the start-up benchmark: a bare Qt Widgets main window with Tuner Hub's client
// size and a menu bar, measured by the same probe as the program.

#include "core/layout/WindowLayouts.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/StartUpProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"File", "Device", "DemoMode", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    auto* client = new QWidget(&window);
    client->setFixedSize(tunerhub::duRect(tunerhub::kMainWindowLayout.client).size());
    window.setCentralWidget(client);
    if (argc > 1 && std::strcmp(argv[1], "--measure-start-up") == 0)
        new tunerhub::StartUpProbe(window); // owned by the window
    window.show();
    return QApplication::exec();
}

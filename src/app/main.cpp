/*
 * Starts the Qt application, names it, and returns the program's run result as the exit code.
 */
#include "app/CKrvProApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tuner Hub"));
    tunerhub::CKrvProApp program;
    return program.run();
}

/*
 * Starts the program in two stages. A console-only Qt application reads the command line, so help,
 * version and option errors print and exit without any window system. Only a run outcome goes on
 * to build the widget application and pass the parsed options to the program's run.
 */
#include "ProgramVersion.h"
#include "ui/app/Application.h"
#include "ui/app/CommandLine.h"
#include "ui/app/ProgramNames.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

void nameAndNumberTheProgram() {
    tunerhub::nameTheProgram();
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tunerhub::kProgramVersion));
}

} // namespace

int main(int argc, char* argv[]) {
    using tunerhub::CommandLine;
    CommandLine options;
    {
        // Help and version need no display: the options are read before any window system is.
        QCoreApplication reading(argc, argv);
        nameAndNumberTheProgram();
        options = CommandLine::parse(QCoreApplication::arguments());
    }
    if (options.outcome != CommandLine::Outcome::Run) {
        std::fputs(qPrintable(options.output), stdout);
        std::fputs(qPrintable(options.error), stderr);
        // Any outcome other than Run or ExitOk, such as a parse error, exits with 1.
        return options.outcome == CommandLine::Outcome::ExitOk ? 0 : 1;
    }

    QApplication application(argc, argv);
    // Called a second time for the widget application; the first call served the console-only one.
    nameAndNumberTheProgram();
    tunerhub::Application program;
    return program.run(options.demo, options.measureStartUp, options.demoLateMs);
}

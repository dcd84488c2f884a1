/*
 * Parses the program's arguments into a CommandLine using Qt's parser, which knows the help,
 * version and demo options and two options hidden from help. Checks run in a fixed order: parse
 * errors, help, version, stray arguments, the late delay, then the demo kind. The first check that
 * decides the case returns, so help wins over version and over any later mistake. Failures carry
 * an explanatory error plus a pointer to --help, and a result that passes every check keeps the
 * Run outcome.
 */
#include "ui/app/CommandLine.h"

#include "ui/app/ProgramNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tunerhub {
// Lists the names in the order the shared demo-kind list gives them, the same order the help text
// uses.
QStringList CommandLine::demoKinds() {
    QStringList names;
    for (const DemoKindName& kind : tunerhub::demoKinds())
        names << QString::fromLatin1(kind.name.data(), static_cast<qsizetype>(kind.name.size()));
    return names;
}

namespace {

// "current (a current controller), v1-10 (...) ... or none (the adaptor alone)", from the one list
// of kinds the command line and the completion read too.
QString demoKindsDescribed() {
    QStringList described;
    for (const DemoKindName& kind : tunerhub::demoKinds())
        described << QStringLiteral("%1 (%2)").arg(
            QString::fromLatin1(kind.name.data(), static_cast<qsizetype>(kind.name.size())),
            QString::fromLatin1(kind.description.data(), static_cast<qsizetype>(kind.description.size())));
    // Joins every entry but the last with commas and puts "or" before the last. For three kinds a,
    // b and c this reads "a (...), b (...) or c (...)".
    const QString last = described.takeLast();
    return described.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Programs the speed controllers of RC model cars through the USB programming adaptor."));
    // Qt's own help option adds --help-all, which would promise Qt's options; the program takes
    // none of them.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Print the options and exit."));
    parser.addOption(helpOption);
    // Qt's version option, which answers to -v and --version.
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Start with the simulated adaptor plugged in and KIND behind it: %1.")
            .arg(demoKindsDescribed()),
        QStringLiteral("KIND"));
    parser.addOption(demoOption);
    QCommandLineOption measureOption(QStringLiteral("measure-start-up"),
                                     QStringLiteral("For the start-up benchmark only."));
    measureOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(measureOption);
    QCommandLineOption lateOption(QStringLiteral("demo-late"),
                                  QStringLiteral("For the start-up stress runs only."), QStringLiteral("MS"));
    lateOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(lateOption);

    CommandLine result;
    // Sets the failure outcome and appends the --help hint to the message, then returns a copy of
    // result so that each check can return it at once.
    const auto fail = [&result](const QString& message) {
        result.outcome = Outcome::ExitFailed;
        result.error = message + QStringLiteral("\nTry 'tunerhub --help' for the options.\n");
        return result;
    };

    // Fails on an unknown option or an option that is missing its value, reporting Qt's own error
    // text.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Checked before the version and all later checks, so --help --version prints only the help.
    if (parser.isSet(helpOption)) {
        result.outcome = Outcome::ExitOk;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.outcome = Outcome::ExitOk;
        result.output =
            kProgramName + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    // The program takes no positional arguments, so the first one found is reported.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    result.measureStartUp = parser.isSet(measureOption);
    if (parser.isSet(lateOption)) {
        bool number = false;
        // Parses the value as an unsigned 64-bit number. "250" gives 250, while "abc" or "-5"
        // fails and ends parsing.
        result.demoLateMs = parser.value(lateOption).toULongLong(&number);
        if (!number)
            return fail(QStringLiteral("--demo-late takes a number of milliseconds."));
    }
    if (parser.isSet(demoOption)) {
        const QString kind = parser.value(demoOption);
        // An unknown name leaves the optional empty. The message then lists every accepted name.
        result.demo = demoKindFromName(kind.toStdString());
        if (!result.demo)
            return fail(QStringLiteral("Unknown demo kind '%1'; choose one of: %2.")
                            .arg(kind, demoKinds().join(QStringLiteral(", "))));
    }
    // Reached only when no check failed, so the outcome is still Run.
    return result;
}

} // namespace tunerhub

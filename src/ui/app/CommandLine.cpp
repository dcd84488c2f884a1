#include "ui/app/CommandLine.h"

#include "ui/app/ProgramNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <utility>

namespace tunerhub {
namespace {

const std::array<std::pair<const char*, DemoKind>, 5> kDemoKinds{{
    {"current", DemoKind::Current},
    {"v1-10", DemoKind::V1Subtype10},
    {"v1-11", DemoKind::V1Subtype11},
    {"lcd", DemoKind::LcdBox},
    {"none", DemoKind::None},
}};

std::optional<DemoKind> demoDeviceNamed(const QString& name) {
    for (const auto& [kindName, device] : kDemoKinds)
        if (name == QLatin1String(kindName))
            return device;
    return std::nullopt;
}

} // namespace

QStringList CommandLine::demoKinds() {
    QStringList names;
    for (const auto& kind : kDemoKinds)
        names << QString::fromLatin1(kind.first);
    return names;
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Programs the speed controllers of RC model cars through the USB programming adaptor."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral(
            "Start with the simulated adaptor plugged in and KIND behind it: current (a current "
            "controller), v1-10 (a first-generation controller), v1-11 (a first-generation "
            "controller with BEC setting), lcd (the LCD programme box) or none (the adaptor alone)."),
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
    const auto fail = [&result](const QString& message) {
        result.outcome = Outcome::ExitFailed;
        result.error = message + QStringLiteral("\nTry 'tunerhub --help' for the options.\n");
        return result;
    };

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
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
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    result.measureStartUp = parser.isSet(measureOption);
    if (parser.isSet(lateOption)) {
        bool number = false;
        result.demoLateMs = parser.value(lateOption).toULongLong(&number);
        if (!number)
            return fail(QStringLiteral("--demo-late takes a number of milliseconds."));
    }
    if (parser.isSet(demoOption)) {
        const QString kind = parser.value(demoOption);
        result.demo = demoDeviceNamed(kind);
        if (!result.demo)
            return fail(QStringLiteral("Unknown demo kind '%1'; choose one of: %2.")
                            .arg(kind, demoKinds().join(QStringLiteral(", "))));
    }
    return result;
}

} // namespace tunerhub

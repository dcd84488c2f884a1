#include "ui/window/AdaptorAccessFix.h"

#include "InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <string>

namespace tunerhub {

namespace {

QString installedRule() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        QDir::cleanPath(programFolder.filePath(QString::fromUtf8(install::kUdevRuleFromProgram))),
        QString::fromUtf8(install::kUdevRuleFile),
    };
    for (const QString& rule : candidates)
        if (QFileInfo(rule).isFile())
            return rule;
    return {};
}

std::string installCommand() {
    // Built from a source tree that is still there: its run.sh installs program and rule alike.
    const QString script = QDir(QString::fromUtf8(install::kSourceDir)).filePath(QStringLiteral("run.sh"));
    if (QFileInfo(script).isExecutable())
        return script.toStdString() + " --install";
    // Otherwise the rule itself, written where udev reads the administrator's rules.
    return std::string("echo '") + install::kUdevRule +
           "' | sudo tee /etc/udev/rules.d/70-tunerhub.rules && sudo udevadm control --reload-rules";
}

} // namespace

AccessDiagnosis::Fix adaptorAccessFix() {
    const QString rule = installedRule();
    if (!rule.isEmpty())
        return {rule.toStdString(), {}};
    return {{}, installCommand()};
}

} // namespace tunerhub

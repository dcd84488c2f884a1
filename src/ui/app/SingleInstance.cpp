#include "ui/app/SingleInstance.h"

#include "ui/app/RaiseChannel.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

QString displayName() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("console");
}

QString runtimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// Who runs the program, for the case that the runtime folder is the shared temp folder. Elsewhere
// the runtime folder lies in the user's profile, and its path names the user already.
QString userTag() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return QStringLiteral("user");
#endif
}

QString baseName() {
    // Only what is safe in a file name stays of the display's name.
    QString display = displayName();
    for (QChar& c : display)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_') && c != QLatin1Char('.') &&
            c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return runtimeFolder() + QStringLiteral("/tunerhub-%1-%2").arg(userTag(), display);
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath() {
    return baseName() + QStringLiteral(".lock");
}

QString SingleInstance::serverName() {
    return baseName() + QStringLiteral(".socket");
}

bool SingleInstance::askRunningCopyToRaise(const QString& name, int timeoutMs) {
    return askToRaise(name, timeoutMs);
}

bool SingleInstance::claim(const QString& lockPath) {
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Stale only when the process that wrote it is gone: a copy may be busy or stopped for long.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    std::fprintf(stderr, "Tuner Hub: cannot create the lock file %s; a second copy will not be refused.\n",
                 qPrintable(lockPath));
    m_lock.reset();
    return true;
}

bool SingleInstance::listen(const QString& name) {
    if (m_listener)
        return false;
    auto listener = std::make_unique<RaiseListener>();
    if (!listener->listen(name))
        return false;
    connect(listener.get(), &RaiseListener::raiseRequested, this, &SingleInstance::raiseRequested);
    m_listener = std::move(listener);
    return true;
}

} // namespace tunerhub

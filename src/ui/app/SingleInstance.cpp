#include "ui/app/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tunerhub {
namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "ok\n";
// Anything longer without the request is not one of ours.
constexpr qsizetype kLongestRequest = 1024;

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
    QString display = displayName();
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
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
    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] { return static_cast<int>(std::max<qint64>(0, timeoutMs - clock.elapsed())); };
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(remaining()))
        return false;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(remaining()))
        return false;
    // A busy copy reads the request once it gets round to it; the answer only tells whether that
    // happened within the time given.
    QByteArray received;
    while (received.size() < kRaiseAnswer.size() && socket.waitForReadyRead(remaining()))
        received += socket.readAll();
    return received.startsWith(kRaiseAnswer);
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
    if (m_server)
        return false;
    auto* server = new QLocalServer(this);
    // Only this user may ask the copy anything.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock owns the name; a socket file left by a crashed copy goes.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The socket keeps what came until a whole line is there.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestRequest)
                    socket->abort();
                return;
            }
            if (socket->readLine(kLongestRequest) != kRaiseRequest) {
                socket->abort(); // not one of ours
                return;
            }
            socket->write(kRaiseAnswer);
            socket->flush();
            emit raiseRequested();
        });
    }
}

} // namespace tunerhub

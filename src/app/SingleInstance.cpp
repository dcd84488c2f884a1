#include "app/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

#include <unistd.h>

namespace tunerhub {
namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "ok\n";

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

// The user's id stays in the name for the case that the runtime folder is the shared temp folder.
QString baseName() {
    QString display = displayName();
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return runtimeFolder() + QStringLiteral("/tunerhub-%1-%2").arg(getuid()).arg(display);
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
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // A busy copy reads the request from the socket's buffer once it gets round to it; the answer
    // only tells whether that happened within the time given.
    while (socket.bytesAvailable() < kRaiseAnswer.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readAll().startsWith(kRaiseAnswer);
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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock owns the socket name; a socket file left by a crashed copy goes.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            if (!received->contains(kRaiseRequest))
                return;
            received->clear();
            socket->write(kRaiseAnswer);
            socket->flush();
            emit raiseRequested();
        });
    }
}

} // namespace tunerhub

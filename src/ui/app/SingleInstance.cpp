#include "ui/app/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The socket's address; false when the path does not fit in one.
bool socketAddress(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    return true;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    for (auto& [socket, connection] : m_connections) {
        delete connection.notifier;
        ::close(socket);
    }
    if (m_server >= 0) {
        delete m_serverNotifier;
        ::close(m_server);
        ::unlink(QFile::encodeName(m_serverPath).constData());
    }
}

QString SingleInstance::lockFilePath() {
    return baseName() + QStringLiteral(".lock");
}

QString SingleInstance::serverName() {
    return baseName() + QStringLiteral(".socket");
}

bool SingleInstance::askRunningCopyToRaise(const QString& name, int timeoutMs) {
    sockaddr_un address{};
    if (!socketAddress(name, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] { return static_cast<int>(std::max<qint64>(0, timeoutMs - clock.elapsed())); };
    const auto waitFor = [&](short events) {
        pollfd watched{socket, events, 0};
        return ::poll(&watched, 1, remaining()) == 1 && (watched.revents & events) != 0;
    };
    bool answered = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        (errno == EAGAIN && waitFor(POLLOUT))) {
        if (::send(socket, kRaiseRequest.constData(), kRaiseRequest.size(), MSG_NOSIGNAL) ==
            kRaiseRequest.size()) {
            // A busy copy reads the request from the socket once it gets round to it; the answer
            // only tells whether that happened within the time given.
            QByteArray received;
            while (received.size() < kRaiseAnswer.size() && waitFor(POLLIN)) {
                char buffer[16];
                const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                received.append(buffer, count);
            }
            answered = received.startsWith(kRaiseAnswer);
        }
    }
    ::close(socket);
    return answered;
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
    sockaddr_un address{};
    if (m_server >= 0 || !socketAddress(name, address))
        return false;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return false;
    // Whoever holds the lock owns the socket name; a socket file left by a crashed copy goes.
    ::unlink(address.sun_path);
    // Only this user may ask the copy anything.
    const mode_t previousMask = ::umask(S_IRWXG | S_IRWXO);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(server, 8) != 0) {
        ::close(server);
        return false;
    }
    m_server = server;
    m_serverPath = name;
    m_serverNotifier = new QSocketNotifier(server, QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection() {
    for (;;) {
        const int socket = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0)
            return;
        Connection& connection = m_connections[socket];
        connection.notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(connection.notifier, &QSocketNotifier::activated, this,
                [this, socket] { readConnection(socket); });
    }
}

void SingleInstance::readConnection(int socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    char buffer[64];
    const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
        dropConnection(socket); // the later start has gone
        return;
    }
    if (count < 0)
        return;
    QByteArray& received = found->second.received;
    received.append(buffer, count);
    if (!received.contains(kRaiseRequest)) {
        if (received.size() > 1024)
            dropConnection(socket); // not one of ours
        return;
    }
    received.clear();
    ::send(socket, kRaiseAnswer.constData(), kRaiseAnswer.size(), MSG_NOSIGNAL);
    emit raiseRequested();
}

void SingleInstance::dropConnection(int socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    ::close(socket);
    m_connections.erase(found);
}

} // namespace tunerhub

// The raise channel over Qt's local server, where the program has no socket file of its own (a
// named pipe on Windows).

#include "ui/app/RaiseChannel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

namespace tunerhub {

struct RaiseListener::Channel {
    QLocalServer server;
};

RaiseListener::RaiseListener(QObject* parent) : QObject(parent) {}

RaiseListener::~RaiseListener() = default;

bool RaiseListener::listen(const QString& name) {
    if (m_channel)
        return false;
    auto channel = std::make_unique<Channel>();
    QLocalServer& server = channel->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    if (!server.listen(name))
        return false;
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // The socket keeps what came until a whole line is there.
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kLongestRaiseRequest)
                        socket->abort();
                    return;
                }
                if (socket->readLine(kLongestRaiseRequest) != QByteArray(kRaiseRequest)) {
                    socket->abort();
                    return;
                }
                socket->write(kRaiseAnswer);
                socket->flush();
                emit raiseRequested();
            });
        }
    });
    m_channel = std::move(channel);
    return true;
}

bool askToRaise(const QString& name, int timeoutMs) {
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
    const QByteArray answer(kRaiseAnswer);
    QByteArray received;
    while (received.size() < answer.size() && socket.waitForReadyRead(remaining()))
        received += socket.readAll();
    return received.startsWith(answer);
}

} // namespace tunerhub

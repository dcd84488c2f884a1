#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace tunerhub {

// One live copy per user and display. Liveness is a lock file in the user's runtime folder, held
// for the whole run: the system releases it with the process, so a crashed copy's lock is taken
// over, while a copy that is merely busy or stopped keeps it. The local socket beside it only
// carries a later start's request to bring the live copy's window to the front. It is a plain
// Unix-domain socket: Qt's networking module, with the libraries it draws in, cost the start more
// than this one request is worth.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The lock file and the socket name for this user and display, in the runtime folder.
    static QString lockFilePath();
    static QString serverName();

    // Asks the live copy to come to the front. True when it confirmed within the time given.
    static bool askRunningCopyToRaise(const QString& name, int timeoutMs = 1000);

    // Becomes the live copy. False while another live copy holds the lock. When the lock cannot
    // be made at all (no usable runtime folder) this copy runs unguarded rather than not at all.
    bool claim(const QString& lockPath);

    // Listens for later starts. False when the socket cannot be made.
    bool listen(const QString& name);

signals:
    void raiseRequested();

private:
    struct Connection {
        QSocketNotifier* notifier = nullptr;
        QByteArray received;
    };

    void acceptConnection();
    void readConnection(int socket);
    void dropConnection(int socket);

    std::unique_ptr<QLockFile> m_lock;
    int m_server = -1;
    QString m_serverPath;
    QSocketNotifier* m_serverNotifier = nullptr;
    std::map<int, Connection> m_connections; // by socket
};

} // namespace tunerhub

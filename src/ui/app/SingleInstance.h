#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

namespace tunerhub {

class RaiseListener;

// One live copy per user and display. Liveness is a lock file in the user's runtime folder, held
// for the whole run: the system releases it with the process, so a crashed copy's lock is taken
// over, while a copy that is merely busy or stopped keeps it. A local server beside it (a socket
// file here, a named pipe on Windows; see RaiseChannel.h) only carries a later start's request to bring the
// live copy's window to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The lock file and the server name for this user and display, in the runtime folder.
    static QString lockFilePath();
    static QString serverName();

    // Asks the live copy to come to the front. True when it confirmed within the time given.
    static bool askRunningCopyToRaise(const QString& name, int timeoutMs = 1000);

    // Becomes the live copy. False while another live copy holds the lock. When the lock cannot
    // be made at all (no usable runtime folder) this copy runs unguarded rather than not at all.
    bool claim(const QString& lockPath);

    // Listens for later starts. False when the server cannot be made.
    bool listen(const QString& name);

signals:
    void raiseRequested();

private:
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<RaiseListener> m_listener;
};

} // namespace tunerhub

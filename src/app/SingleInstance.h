#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace tunerhub {

// One running copy per user and display. The first copy listens on a local socket; a later start
// connects to it, asks it to bring its main window to the front, and exits without a window.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user and display.
    static QString serverName();

    // Asks a running copy to come to the front. True when one answered.
    static bool askRunningCopyToRaise(const QString& name, int timeoutMs = 1000);

    // Becomes the running copy: listens for later starts. False when the socket cannot be made.
    bool listen(const QString& name);

signals:
    void raiseRequested();

private:
    void acceptConnection();

    QLocalServer* m_server = nullptr;
};

} // namespace tunerhub

#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tunerhub {

// How a later start asks the live copy to bring its window to the front: one line each way over a
// local socket (a socket file here, a named pipe on Windows). Anything else is not one of ours.
inline constexpr char kRaiseRequest[] = "raise\n";
inline constexpr char kRaiseAnswer[] = "ok\n";
// Anything longer without the request is not one of ours.
inline constexpr qsizetype kLongestRaiseRequest = 1024;

// The live copy's end: listens at a name and says when a later start asked to be raised.
class RaiseListener : public QObject {
    Q_OBJECT
public:
    explicit RaiseListener(QObject* parent = nullptr);
    ~RaiseListener() override;

    // Listens at `name`, which only this user may reach; whoever holds the instance lock owns the
    // name, so what a crashed copy left there goes. False when it cannot listen.
    bool listen(const QString& name);

signals:
    void raiseRequested();

private:
    struct Channel;
    std::unique_ptr<Channel> m_channel;
};

// A later start's end: asks the copy listening at `name`. True when it confirmed in time.
bool askToRaise(const QString& name, int timeoutMs);

} // namespace tunerhub

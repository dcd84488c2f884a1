// The raise channel over a Unix-domain socket file, served on the event loop through socket
// notifiers (accept4 and the socket flags are Linux's). Qt's local server would do the same, but
// it brings Qt Network and the libraries behind it (Kerberos, proxy lookup) into every start, for
// one line each way.

#include "ui/app/RaiseChannel.h"

#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <list>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tunerhub {
namespace {

// A socket's address for a path, or nothing when the path does not fit.
bool addressFor(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Waits until `fd` is ready for `events` or the time left runs out.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// One later start talking to this copy: what it sent so far.
struct Caller {
    Descriptor fd;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> readable;
};

struct RaiseListener::Channel {
    Descriptor server;
    QByteArray path;
    std::unique_ptr<QSocketNotifier> acceptable;
    std::list<Caller> callers;

    ~Channel() {
        callers.clear();
        acceptable.reset();
        // The name goes with the copy that listened there.
        if (server.get() >= 0)
            ::unlink(path.constData());
    }
};

RaiseListener::RaiseListener(QObject* parent) : QObject(parent) {}

RaiseListener::~RaiseListener() = default;

bool RaiseListener::listen(const QString& name) {
    sockaddr_un address;
    if (m_channel || !addressFor(name, address))
        return false;
    auto channel = std::make_unique<Channel>();
    channel->path = address.sun_path;
    channel->server.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (channel->server.get() < 0)
        return false;
    ::unlink(address.sun_path);
    if (::bind(channel->server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    // Only this user may ask: the file is closed to others before anyone can connect.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(channel->server.get(), 8) != 0) {
        ::unlink(address.sun_path);
        return false;
    }
    channel->acceptable = std::make_unique<QSocketNotifier>(channel->server.get(), QSocketNotifier::Read);
    Channel* open = channel.get();
    connect(open->acceptable.get(), &QSocketNotifier::activated, this, [this, open] {
        for (;;) {
            const int fd = ::accept4(open->server.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            Caller& caller = open->callers.emplace_back();
            caller.fd.reset(fd);
            caller.readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            const auto self = std::prev(open->callers.end());
            connect(caller.readable.get(), &QSocketNotifier::activated, this, [this, open, self] {
                char buffer[256];
                const ssize_t count = ::read(self->fd.get(), buffer, sizeof buffer);
                if (count < 0 && (errno == EAGAIN || errno == EINTR))
                    return;
                if (count > 0)
                    self->received.append(buffer, count);
                const qsizetype end = self->received.indexOf('\n');
                if (end < 0 && count > 0 && self->received.size() <= kLongestRaiseRequest)
                    return; // the rest of the line is on its way
                const bool asked = end >= 0 && self->received.left(end + 1) == QByteArray(kRaiseRequest);
                if (asked)
                    (void)::send(self->fd.get(), kRaiseAnswer, std::strlen(kRaiseAnswer), MSG_NOSIGNAL);
                // Ended, answered or not one of ours: the caller goes. Its notifier is the sender
                // of this call, so it is let go once the event loop is back.
                self->readable->setEnabled(false);
                self->readable.release()->deleteLater();
                open->callers.erase(self);
                if (asked)
                    emit raiseRequested();
            });
        }
    });
    m_channel = std::move(channel);
    return true;
}

bool askToRaise(const QString& name, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un address;
    if (!addressFor(name, address))
        return false;
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return false;
    // A copy that stopped with its queue of callers full would hold a connect for ever.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    (void)::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    if (::send(fd.get(), kRaiseRequest, std::strlen(kRaiseRequest), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(std::strlen(kRaiseRequest)))
        return false;
    // A busy copy reads the request once it gets round to it; the answer only tells whether that
    // happened within the time given.
    const QByteArray answer(kRaiseAnswer);
    QByteArray received;
    while (received.size() < answer.size() && waitFor(fd.get(), POLLIN, deadline)) {
        char buffer[16];
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count <= 0)
            break;
        received.append(buffer, count);
    }
    return received.startsWith(answer);
}

} // namespace tunerhub

#include "platform/session/local_socket.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// The socket's address; false when the path does not fit in one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

const sockaddr* asSockaddr(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Waits until `fd` is ready for `events`; false when the deadline passed first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int timeout =
            deadline.isForever() ? -1 : int(std::max<qint64>(0, deadline.remainingTime()));
        const int ready = ::poll(&entry, 1, timeout);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (!(n < 0 &&
                   (errno == EINTR || (errno == EAGAIN && waitFor(fd, POLLOUT, deadline)))))
            return false;
    }
    return true;
}

// The bytes up to and with the first "\n"; what came before the other end closed, failed or
// the deadline passed otherwise.
QByteArray readLine(int fd, const QDeadlineTimer& deadline) {
    QByteArray line;
    char chunk[64];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            line.append(chunk, n);
            if (const qsizetype end = line.indexOf('\n'); end >= 0)
                return line.left(end + 1);
        } else if (!(n < 0 &&
                     (errno == EINTR || (errno == EAGAIN && waitFor(fd, POLLIN, deadline))))) {
            return line;
        }
    }
}

} // namespace

bool readLineSoFar(int fd, QByteArray& line, qsizetype longest) {
    while (!line.endsWith('\n') && line.size() < longest) {
        char byte;
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 1)
            line.append(byte);
        else if (!(n < 0 && errno == EINTR))
            return !(n < 0 && errno == EAGAIN);
    }
    return true;
}

int listenAt(const QString& path) {
    sockaddr_un address;
    if (!addressOf(path, address))
        return -1;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0 || ::bind(socket.get(), asSockaddr(address), sizeof address) != 0)
        return -1;
    if (::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(socket.get(), SOMAXCONN) != 0) {
        ::unlink(address.sun_path); // made just now, by this call
        return -1;
    }
    return socket.release();
}

SocketAnswer askAt(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline) {
    sockaddr_un address;
    if (!addressOf(path, address))
        return {};
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A Unix-domain connect never waits: it is taken, or nobody listens, or the queue is full.
    if (socket.get() < 0 || ::connect(socket.get(), asSockaddr(address), sizeof address) != 0)
        return {};
    SocketAnswer answer{true, {}};
    if (sendAll(socket.get(), request, deadline))
        answer.line = readLine(socket.get(), deadline);
    return answer;
}

} // namespace platform

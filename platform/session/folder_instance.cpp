#include "platform/session/folder_instance.h"

#include "platform/core/messages.h"
#include "platform/core/runtime_folder.h"
#include "platform/session/local_socket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
const QByteArray Coming = QByteArrayLiteral("coming\n");

// The folder's device and inode: the same folder by any path, through a link, a bind mount or
// after a rename, gives the same key. A folder that cannot be asked is known by its path.
QString keyOf(const QString& program, const QString& folder) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        const QByteArray hash = QCryptographicHash::hash(
            QFile::encodeName(QDir(folder).absolutePath()), QCryptographicHash::Sha256);
        return program + u'-' + QString::fromLatin1(hash.toHex().left(16));
    }
    return program + u'-' + QString::number(status.st_dev, 16) + u'-' +
           QString::number(status.st_ino, 16);
}

// A later copy on the line: it sends one request line, answered as soon as it is whole.
class Caller : public QObject {
public:
    Caller(int fd, FolderInstance& instance)
        : QObject(&instance), fd_(fd), readable_(fd, QSocketNotifier::Read) {
        connect(&readable_, &QSocketNotifier::activated, this,
                [this, &instance] { read(instance); });
    }
    ~Caller() override { hangUp(); }

private:
    void read(FolderInstance& instance) {
        if (!readLineSoFar(fd_, request_, ComeForward.size()))
            return;
        deleteLater();
        const bool asked = request_ == ComeForward;
        if (asked)
            ::send(fd_, Coming.constData(), std::size_t(Coming.size()), MSG_NOSIGNAL);
        // The later copy ends on the answer, while this copy's window may take long to come.
        hangUp();
        if (asked)
            emit instance.comeForwardAsked();
    }
    void hangUp() {
        readable_.setEnabled(false);
        if (fd_ >= 0)
            ::close(std::exchange(fd_, -1));
    }

    int fd_;
    QSocketNotifier readable_;
    QByteArray request_;
};

} // namespace

FolderInstance::FolderInstance(const QString& program, const QString& folder,
                               const QString& runtimeFolder)
    : folder_(folder) {
    take(program, folder, runtimeFolder);
    if (role_ == Role::First)
        listen();
}

FolderInstance::~FolderInstance() {
    // The socket goes with the listener; the lock file stays for the next copy.
    if (listener_ >= 0) {
        delete waiting_;
        ::close(listener_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

void FolderInstance::take(const QString& program, const QString& folder,
                          const QString& runtimeFolder) {
    const RuntimeFolder runtime =
        runtimeFolder.isEmpty() ? platform::runtimeFolder() : privateFolder(runtimeFolder);
    if (!runtime.refusal.isEmpty())
        return refuse(runtime.refusal);
    const QString key = QDir(runtime.path).filePath(keyOf(program, folder));
    socketPath_ = key + QStringLiteral(".socket");
    lock_.emplace(key + QStringLiteral(".lock"));
    switch (lock_->state()) {
    case InstanceLock::State::Refused:
        return refuse(lock_->refusal());
    case InstanceLock::State::HeldByAnother:
        role_ = Role::Later;
        return;
    default:
        role_ = Role::First;
    }
}

void FolderInstance::refuse(const QString& why) {
    role_ = Role::Refused;
    refusal_ = why;
}

void FolderInstance::listen() {
    // Holding the lock, this copy owns the socket's name, but removes only a socket of its
    // user: one left by a copy that was killed.
    if (const QString why = notOwnEntryAt(socketPath_, S_IFSOCK); !why.isEmpty())
        return refuse(why);
    // Mostly there is no socket to remove; unlink, unlike QFile, does not put that into words.
    ::unlink(QFile::encodeName(socketPath_).constData());
    listener_ = listenAt(socketPath_);
    if (listener_ < 0)
        return;
    waiting_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(waiting_, &QSocketNotifier::activated, this, &FolderInstance::acceptCallers);
}

void FolderInstance::acceptCallers() {
    for (;;) {
        const int caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (caller >= 0)
            new Caller(caller, *this);
        else if (errno != EINTR)
            return; // none left waiting
    }
}

FolderInstance::Forward FolderInstance::askFirstToComeForward(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QString why = notOwnEntryAt(socketPath_, S_IFSOCK); !why.isEmpty()) {
            refuse(why);
            return Forward::Refused;
        }
        const SocketAnswer answer = askAt(socketPath_, ComeForward, deadline);
        if (answer.reached)
            return answer.line == Coming ? Forward::Answered : Forward::NotAnswering;
        // The first copy holds the lock but may not listen yet.
        QThread::msleep(50);
    }
    return Forward::NotAnswering;
}

bool startsFirstInFolder(FolderInstance& instance, Messages& messages, int answerTimeoutMs) {
    if (instance.role() == FolderInstance::Role::Later) {
        switch (instance.askFirstToComeForward(answerTimeoutMs)) {
        case FolderInstance::Forward::Answered:
            return false;
        case FolderInstance::Forward::NotAnswering:
            showError(messages, QStringLiteral("　　%1 では既にこのプログラムが動いていますが、"
                                               "応答がありません。")
                                    .arg(instance.folder()));
            return false;
        case FolderInstance::Forward::Refused:
            break;
        }
    }
    if (instance.role() == FolderInstance::Role::Refused) {
        showError(messages, instance.refusal());
        return false;
    }
    return true;
}

} // namespace platform

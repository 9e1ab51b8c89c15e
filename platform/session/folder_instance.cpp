#include "platform/session/folder_instance.h"

#include "platform/core/messages.h"
#include "platform/core/runtime_folder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/stat.h>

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
    delete server_;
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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_))
        return;
    connect(server_, &QLocalServer::newConnection, this, &FolderInstance::answer);
}

void FolderInstance::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == ComeForward) {
                socket->write(Coming);
                socket->flush();
                emit comeForwardAsked();
            }
            socket->disconnectFromServer();
        });
    }
}

FolderInstance::Forward FolderInstance::askFirstToComeForward(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QString why = notOwnEntryAt(socketPath_, S_IFSOCK); !why.isEmpty()) {
            refuse(why);
            return Forward::Refused;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(ComeForward);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            const bool answered = socket.canReadLine() && socket.readLine() == Coming;
            return answered ? Forward::Answered : Forward::NotAnswering;
        }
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

#include "platform/folder_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace platform {
namespace {

const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
const QByteArray Coming = QByteArrayLiteral("coming\n");

QString defaultRuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

// The same folder reached through a link or a relative path gives the same key.
QString keyOf(const QString& program, const QString& folder, bool sharedRuntime) {
    QString canonical = QDir(folder).canonicalPath();
    if (canonical.isEmpty())
        canonical = QDir(folder).absolutePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256);
    QString key = program + u'-' + QString::fromLatin1(hash.toHex().left(16));
    // Every user shares the temporary folder.
    if (sharedRuntime)
        key += u'-' + QString::number(::getuid());
    return key;
}

} // namespace

FolderInstance::FolderInstance(const QString& program, const QString& folder,
                               const QString& runtimeFolder)
    : key_(keyOf(program, folder,
                 runtimeFolder.isEmpty() && defaultRuntimeFolder() == QDir::tempPath())),
      socketPath_(QDir(runtimeFolder.isEmpty() ? defaultRuntimeFolder() : runtimeFolder)
                      .filePath(key_ + QStringLiteral(".socket"))),
      lock_(key_, runtimeFolder.isEmpty() ? defaultRuntimeFolder() : runtimeFolder) {
    if (isFirst())
        listen();
}

FolderInstance::~FolderInstance() {
    // The socket goes with the listener; the lock file stays for the next copy.
    delete server_;
}

void FolderInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that was killed; holding the lock, this copy owns the name.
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

bool FolderInstance::askFirstToComeForward(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(ComeForward);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            return socket.canReadLine() && socket.readLine() == Coming;
        }
        // The first copy holds the lock but may not listen yet.
        QThread::msleep(50);
    }
    return false;
}

} // namespace platform

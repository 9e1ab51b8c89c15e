/*
 * Opens a lock file without following links and refuses it when it is a link or not this user's
 * regular file. Otherwise it tries a non-blocking exclusive flock, which lasts until the
 * destructor closes the descriptor. userLock puts the file in the runtime folder, shows any
 * refusal through Messages and returns null when another copy holds the lock.
 */
#include "platform/core/instance_lock.h"

#include "platform/core/messages.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

InstanceLock::InstanceLock(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                 0600);
    if (fd_ < 0) {
        // A link or another user's file is refused; any other failure keeps nobody out.
        refusal_ = notOwnEntryAt(path, S_IFREG);
        state_ = refusal_.isEmpty() ? State::Unlocked : State::Refused;
        return;
    }
    struct stat status {};
    // When fstat fails the refusal stays empty and locking goes ahead.
    if (::fstat(fd_, &status) == 0)
        refusal_ = notOwnEntry(path, status, S_IFREG);
    if (!refusal_.isEmpty()) {
        ::close(fd_);
        fd_ = -1;
        state_ = State::Refused;
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        state_ = State::Held;
    else
        state_ = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unlocked;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::unique_ptr<InstanceLock> userLock(const QString& name, Messages& messages,
                                       const RuntimeFolder& runtime) {
    if (!runtime.refusal.isEmpty()) {
        showError(messages, runtime.refusal);
        return nullptr;
    }
    auto lock = std::make_unique<InstanceLock>(QDir(runtime.path).filePath(name + u".lock"));
    switch (lock->state()) {
    case InstanceLock::State::Refused:
        showError(messages, lock->refusal());
        return nullptr;
    case InstanceLock::State::HeldByAnother:
        return nullptr;
    default:
        return lock;
    }
}

} // namespace platform

#include "platform/core/in_place_save.h"

#include "platform/core/damaged_copy.h"
#include "platform/core/failure_cause.h"
#include "platform/core/in_place_record.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// No file saved in place comes near this size; a bigger one is not kept in memory.
constexpr qint64 MaxKeptSize = 256 * 1024 * 1024;

// Kept copies that cannot be used are set aside under names no save takes.
constexpr int MaxSetAsideTries = 100;

// An open file descriptor, closed with the object.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Held by a save in place from the kept copy's writing to its removal, and by the start that
// puts kept copies back, so that neither touches a save going on in the other program. It is
// tried for at most `wait`: a holder that was stopped would otherwise freeze the window.
class KeepLock {
public:
    KeepLock(const QString& keepFolder, std::chrono::milliseconds wait)
        : fd_(::open(QFile::encodeName(keepFolder + QStringLiteral("/in-place.lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        const QDeadlineTimer deadline(wait.count());
        while (fd_.valid() && !held_) {
            held_ = ::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0;
            if (!held_ && errno != EINTR) {
                busy_ = errno == EWOULDBLOCK;
                if (!busy_ || deadline.hasExpired())
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    bool held() const { return held_; }
    // Whether another program held it all the time it was tried.
    bool busy() const { return busy_; }

private:
    Fd fd_;
    bool held_ = false;
    bool busy_ = false;
};

QString recordPath(const QString& keepFolder, const QString& path) {
    const QByteArray key = contentHash(QFile::encodeName(path)).left(16);
    return keepFolder + QStringLiteral("/in-place-%1.old").arg(QString::fromLatin1(key));
}

bool syncFolder(const QString& folder) {
    const Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

// The kept copy is written whole or not at all, and synced with its folder before the file
// itself is touched.
bool writeRecord(const QString& recordFile, const InPlaceRecord& record) {
    QSaveFile file(recordFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    ::fchmod(file.handle(), 0600);
    const QByteArray bytes = encodeInPlaceRecord(record);
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && syncFolder(QFileInfo(recordFile).path());
}

bool removeRecord(const QString& recordFile) {
    return ::unlink(QFile::encodeName(recordFile).constData()) == 0 &&
           syncFolder(QFileInfo(recordFile).path());
}

std::optional<QByteArray> readAllAt(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxKeptSize)
        return std::nullopt;
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        done += n;
    }
    return bytes;
}

// Writes `bytes` as the file's whole content through `write`, synced and read back.
bool putContent(int fd, const QByteArray& bytes, const WriteAt& write) {
    struct stat st {};
    // Room for a longer content is taken first, so a full disk is mostly met before any old
    // byte is overwritten; filesystems that cannot say so in advance are written all the same.
    if (::fstat(fd, &st) == 0 && bytes.size() > st.st_size) {
        const int reserved = ::posix_fallocate(fd, 0, bytes.size());
        if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG) {
            errno = reserved;
            return false;
        }
    }
    if (!write(fd, bytes.constData(), bytes.size()) || ::ftruncate(fd, bytes.size()) != 0 ||
        ::fsync(fd) != 0)
        return false;
    const std::optional<QByteArray> written = readAllAt(fd);
    if (written != bytes) {
        errno = EIO;
        return false;
    }
    return true;
}

Fd openForRewrite(const QString& path) {
    return Fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
}

WriteResult inPlaceFailure(const QString& path, int error) {
    return WriteResult::failure(
        QStringLiteral("ファイル %1 に書き込めません: %2。").arg(path, failureCause(error)));
}

WriteResult keptCopyFailure(const QString& path, int error, const QString& keptCopy) {
    return WriteResult::failure(
        inPlaceFailure(path, error).error +
        QStringLiteral("\n保存する前の内容は %1 に残してあります。").arg(keptCopy));
}

// The n-th name tried for a damaged record: `stem`.stamp.damaged, `stem`.stamp-2.damaged, ...
QString setAsideName(const QString& stem, const QDateTime& now, int n) {
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    return n == 1 ? QStringLiteral("%1.%2.damaged").arg(stem, stamp)
                  : QStringLiteral("%1.%2-%3.damaged").arg(stem, stamp).arg(n);
}

// Moves a kept copy that cannot be used out of the way, never over another file: the new name
// is linked first and the old one removed after. Empty when it could not be moved.
QString setAside(const QString& recordFile, const QDateTime& now) {
    const QByteArray from = QFile::encodeName(recordFile);
    const QString stem = recordFile.chopped(QStringLiteral(".old").size());
    for (int n = 1; n <= MaxSetAsideTries; ++n) {
        const QString target = setAsideName(stem, now, n);
        if (::link(from.constData(), QFile::encodeName(target).constData()) == 0) {
            if (!removeRecord(recordFile))
                return {};
            return target;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

enum class Restored { AlreadyNew, Old, ChangedSince, Failed };

// Puts the kept old content back where the save had not finished and the file is what it left.
Restored restore(const InPlaceRecord& record) {
    const Fd fd = openForRewrite(record.path);
    if (!fd.valid())
        return Restored::Failed;
    const std::optional<QByteArray> now = readAllAt(fd.get());
    if (!now)
        return Restored::Failed;
    if (contentHash(*now) == record.newHash)
        return Restored::AlreadyNew;
    if (*now == record.oldBytes)
        return Restored::Old;
    if (!isTornResult(*now, record))
        return Restored::ChangedSince;
    return putContent(fd.get(), record.oldBytes, writeAllAt) ? Restored::Old : Restored::Failed;
}

// Settles a kept record: puts the old content back where that is provably right, else keeps it
// as a copy (named as keepCopy names one) or sets a damaged record aside. The record is gone
// afterwards unless it could not be moved, which the result then names.
InterruptedSave settle(const QString& recordFile, const QDateTime& now) {
    QFile file(recordFile);
    const DecodedRecord decoded =
        decodeInPlaceRecord(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    using Outcome = InterruptedSave::Outcome;
    if (!decoded.record) {
        const QString setAsideTo = setAside(recordFile, now);
        return {Outcome::DamagedCopy, decoded.path, setAsideTo.isEmpty() ? recordFile : setAsideTo};
    }
    const InPlaceRecord& record = *decoded.record;
    const Restored restored = restore(record);
    if (restored == Restored::AlreadyNew || restored == Restored::Old) {
        removeRecord(recordFile);
        const Outcome outcome = restored == Restored::Old ? Outcome::Restored : Outcome::Finished;
        return {outcome, record.path, {}};
    }
    const Outcome outcome =
        restored == Restored::ChangedSince ? Outcome::ChangedSince : Outcome::NotRestored;
    const KeptCopy copy = keepCopy(record.path, record.oldBytes, now);
    if (copy.path.isEmpty() || !removeRecord(recordFile))
        return {outcome, record.path, recordFile};
    return {outcome, record.path, copy.path};
}

// Why a save must not go on over what an earlier save cut short left; nullopt when it may.
std::optional<QString> unsettledEarlierSave(const InterruptedSave& earlier) {
    switch (earlier.outcome) {
    case InterruptedSave::Outcome::Restored:
    case InterruptedSave::Outcome::Finished:
        return std::nullopt;
    case InterruptedSave::Outcome::ChangedSince:
        return QStringLiteral("前回の保存が途中で終わったあとで、ファイルが書き換えられていました。"
                              "その保存の前の内容は %1 に残してあります。"
                              "内容を確かめてから、もう一度保存してください。")
            .arg(earlier.keptCopy);
    case InterruptedSave::Outcome::NotRestored:
        return QStringLiteral("前回途中で終わった保存の前の内容に戻せませんでした。"
                              "その内容は %1 に残してあります。")
            .arg(earlier.keptCopy);
    case InterruptedSave::Outcome::DamagedCopy:
        break;
    }
    return QStringLiteral("前回途中で終わった保存の控えが壊れていました。控えは %1 "
                          "に移してあります。内容を確かめてから、もう一度保存してください。")
        .arg(earlier.keptCopy);
}

} // namespace

bool writeAllAt(int fd, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

WriteResult writeInPlace(const QString& path, const QByteArray& bytes, const QString& keepFolder,
                         const WriteAt& write) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const Fd fd = openForRewrite(absolute);
    if (!fd.valid())
        return inPlaceFailure(path, errno);
    if (keepFolder.isEmpty())
        return WriteResult::failure(
            QStringLiteral("ファイル %1 に書き込めません: 保存する前の内容を保管できません。")
                .arg(path));
    errno = 0;
    const KeepLock lock(keepFolder, InPlaceLockWait);
    if (lock.busy())
        return WriteResult::failure(
            QStringLiteral("ファイル %1 に書き込めません: ほかのプログラムが保存している途中です。"
                           "しばらくしてから、もう一度保存してください。")
                .arg(path));
    if (!lock.held())
        return inPlaceFailure(path, errno != 0 ? errno : EIO);
    const QString recordFile = recordPath(keepFolder, absolute);
    if (QFileInfo(recordFile).isFile()) {
        const InterruptedSave earlier = settle(recordFile, QDateTime::currentDateTime());
        if (const std::optional<QString> why = unsettledEarlierSave(earlier))
            return WriteResult::failure(
                QStringLiteral("ファイル %1 に書き込めません: %2").arg(path, *why));
    }
    const std::optional<QByteArray> old = readAllAt(fd.get());
    if (!old)
        return inPlaceFailure(path, errno != 0 ? errno : EFBIG);
    errno = 0;
    if (!writeRecord(recordFile, {absolute, *old, contentHash(bytes), bytes}))
        return inPlaceFailure(path, errno != 0 ? errno : EIO);
    if (putContent(fd.get(), bytes, write)) {
        removeRecord(recordFile);
        return WriteResult::success();
    }
    const int error = errno != 0 ? errno : EIO;
    if (!putContent(fd.get(), *old, writeAllAt))
        return keptCopyFailure(path, error, recordFile);
    removeRecord(recordFile);
    return inPlaceFailure(path, error);
}

QList<InterruptedSave> restoreInterruptedSaves(const QString& keepFolder, const QDateTime& now) {
    QList<InterruptedSave> found;
    if (keepFolder.isEmpty())
        return found;
    const KeepLock lock(keepFolder, std::chrono::milliseconds(0));
    if (!lock.held())
        return found;
    const QDir dir(keepFolder);
    // Picked by hand, as QDir's name filter would: a filter compiles a regular expression, which
    // costs every start more memory than the rest of this check.
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!name.startsWith(u"in-place-", Qt::CaseInsensitive) ||
            !name.endsWith(u".old", Qt::CaseInsensitive))
            continue;
        const InterruptedSave save = settle(dir.filePath(name), now);
        if (save.outcome != InterruptedSave::Outcome::Finished)
            found.append(save);
    }
    return found;
}

} // namespace platform

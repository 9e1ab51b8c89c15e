#include "platform/in_place_save.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// No file saved in place comes near this size; a bigger one is not kept in memory.
constexpr qint64 MaxKeptSize = 256 * 1024 * 1024;

const QByteArray RecordMagic = QByteArrayLiteral("veldor in-place save 1\n");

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
// puts kept copies back, so that neither touches a save going on in the other program.
class KeepLock {
public:
    KeepLock(const QString& keepFolder, bool wait)
        : fd_(::open(QFile::encodeName(keepFolder + QStringLiteral("/in-place.lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        int result;
        do {
            result = fd_.valid() ? ::flock(fd_.get(), wait ? LOCK_EX : LOCK_EX | LOCK_NB) : -1;
        } while (result != 0 && errno == EINTR);
        held_ = result == 0;
    }
    bool held() const { return held_; }

private:
    Fd fd_;
    bool held_ = false;
};

// What a save in place keeps: the file, a hash of the content being written and the old
// content.
struct Record {
    QString path;
    QByteArray newHash;
    QByteArray oldBytes;
};

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString recordPath(const QString& keepFolder, const QString& path) {
    const QByteArray key = hashOf(QFile::encodeName(path)).left(16);
    return keepFolder + QStringLiteral("/in-place-%1.old").arg(QString::fromLatin1(key));
}

QByteArray encodeRecord(const Record& record) {
    const QByteArray name = QFile::encodeName(record.path);
    return RecordMagic + QByteArray::number(name.size()) + '\n' + name + '\n' + record.newHash +
           '\n' + QByteArray::number(record.oldBytes.size()) + '\n' + record.oldBytes;
}

// Reads the number that ends at the next line break from `at` on.
std::optional<qint64> numberLine(const QByteArray& bytes, qsizetype& at) {
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 n = bytes.mid(at, end - at).toLongLong(&ok);
    at = end + 1;
    return ok && n >= 0 ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<Record> decodeRecord(const QByteArray& bytes) {
    if (!bytes.startsWith(RecordMagic))
        return std::nullopt;
    qsizetype at = RecordMagic.size();
    const std::optional<qint64> nameSize = numberLine(bytes, at);
    if (!nameSize || at + *nameSize + 1 > bytes.size() || bytes[at + *nameSize] != '\n')
        return std::nullopt;
    Record record;
    record.path = QFile::decodeName(bytes.mid(at, *nameSize));
    at += *nameSize + 1;
    const qsizetype hashEnd = bytes.indexOf('\n', at);
    if (hashEnd < 0)
        return std::nullopt;
    record.newHash = bytes.mid(at, hashEnd - at);
    at = hashEnd + 1;
    const std::optional<qint64> oldSize = numberLine(bytes, at);
    if (!oldSize || bytes.size() - at != *oldSize)
        return std::nullopt;
    record.oldBytes = bytes.mid(at);
    return record;
}

bool syncFolder(const QString& folder) {
    const Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

// The kept copy is written whole or not at all, and synced with its folder before the file
// itself is touched.
bool writeRecord(const QString& recordFile, const Record& record) {
    QSaveFile file(recordFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    ::fchmod(file.handle(), 0600);
    const QByteArray bytes = encodeRecord(record);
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

enum class Restored { AlreadyNew, Old, Failed };

// Puts the kept old content back unless the save had finished.
Restored restore(const Record& record) {
    const Fd fd = openForRewrite(record.path);
    if (!fd.valid())
        return Restored::Failed;
    const std::optional<QByteArray> now = readAllAt(fd.get());
    if (now && hashOf(*now) == record.newHash)
        return Restored::AlreadyNew;
    if (now == record.oldBytes)
        return Restored::Old;
    return putContent(fd.get(), record.oldBytes, writeAllAt) ? Restored::Old : Restored::Failed;
}

// A save of the same file cut short earlier is finished first, so that the content kept now
// is the file as it was before that save.
bool restoreEarlierSave(const QString& recordFile) {
    if (!QFileInfo::exists(recordFile))
        return true;
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Record> record = decodeRecord(file.readAll());
    return record && restore(*record) != Restored::Failed && removeRecord(recordFile);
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
    const KeepLock lock(keepFolder, true);
    const QString recordFile = recordPath(keepFolder, absolute);
    errno = 0;
    if (!lock.held() || !restoreEarlierSave(recordFile))
        return inPlaceFailure(path, errno != 0 ? errno : EIO);
    const std::optional<QByteArray> old = readAllAt(fd.get());
    if (!old)
        return inPlaceFailure(path, errno != 0 ? errno : EFBIG);
    errno = 0;
    if (!writeRecord(recordFile, {absolute, hashOf(bytes), *old}))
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

QList<InterruptedSave> restoreInterruptedSaves(const QString& keepFolder) {
    QList<InterruptedSave> found;
    if (keepFolder.isEmpty())
        return found;
    const KeepLock lock(keepFolder, false);
    if (!lock.held())
        return found;
    const QDir dir(keepFolder);
    const QStringList names = dir.entryList({QStringLiteral("in-place-*.old")}, QDir::Files);
    for (const QString& name : names) {
        const QString recordFile = dir.filePath(name);
        QFile file(recordFile);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<Record> record = decodeRecord(file.readAll());
        if (!record)
            continue;
        const Restored restored = restore(*record);
        if (restored != Restored::Failed)
            removeRecord(recordFile);
        if (restored == Restored::Old)
            found.append({record->path, QString()});
        else if (restored == Restored::Failed)
            found.append({record->path, recordFile});
    }
    return found;
}

} // namespace platform

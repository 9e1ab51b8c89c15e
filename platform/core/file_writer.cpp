#include "platform/core/file_writer.h"

#include "platform/core/failure_cause.h"
#include "platform/core/in_place_save.h"
#include "platform/core/scratch_files.h"
#include "platform/core/state_folder.h"
#include "platform/core/textfile.h"

#include <QFileInfo>

#include <variant>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteResult writeFailure(const QString& name, int error) {
    return WriteResult::failure(
        QStringLiteral("ファイル %1 に書き込めません: %2。").arg(name, failureCause(error)));
}

// The error number a failed file operation left behind.
int lastError() {
    return errno != 0 ? errno : EIO;
}

// What is at a path once links are followed: nothing yet, or a regular file and its mode.
struct Missing {};
struct Regular {
    mode_t mode;
};

// What a save would replace, or the error number that keeps it from being saved: a folder, a
// device, pipe or socket.
std::variant<Missing, Regular, int> saveTarget(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Missing{};
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return NotRegularFile;
    return Regular{st.st_mode & 07777};
}

// A save through a link replaces the file the link leads to and keeps the link.
QString replacedPath(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// A folder the user may not add files to, holding a file the user may write.
bool mustWriteInPlace(bool existing, int openError) {
    return existing && (openError == EACCES || openError == EPERM);
}

// A scratch file beside the file it will replace, open for writing, named so that only the
// clean-up of our own scratch files can take it for one.
class ScratchFile {
public:
    explicit ScratchFile(const QString& target) {
        QByteArray name = QFile::encodeName(scratchFileTemplate(target));
        fd_ = ::mkostemps(name.data(), int(ScratchFileEnding.size()), O_CLOEXEC);
        if (fd_ >= 0)
            path_ = name;
    }
    ~ScratchFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int fd() const { return fd_; }

    // Gives the scratch file the target's name; false, with errno set, when it could not.
    bool replace(const QString& target) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 ||
            ::rename(path_.constData(), QFile::encodeName(target).constData()) != 0)
            return false;
        path_.clear();
        return true;
    }

private:
    int fd_ = -1;
    QByteArray path_;
};

// The new name lasts a crash only once the folder itself is synced.
void syncFolderOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeAll(QIODevice& device, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

WriteResult writeFile(const QString& path, const QByteArray& bytes) {
    const std::variant<Missing, Regular, int> target = saveTarget(path);
    if (const int* problem = std::get_if<int>(&target))
        return writeFailure(path, *problem);
    const Regular* existing = std::get_if<Regular>(&target);
    const QString replaced = existing ? replacedPath(path) : path;
    removeStaleScratchFiles(replaced, processStartTime());
    errno = 0;
    ScratchFile scratch(replaced);
    if (scratch.fd() < 0) {
        const int error = lastError();
        if (mustWriteInPlace(existing != nullptr, error))
            return writeInPlace(path, bytes, stateFolder());
        return writeFailure(path, error);
    }
    // A replaced file keeps its mode exactly; a new one stays its owner's alone, as made.
    errno = 0;
    if ((existing && ::fchmod(scratch.fd(), existing->mode) != 0) ||
        !writeAllAt(scratch.fd(), bytes.constData(), bytes.size()) || ::fsync(scratch.fd()) != 0 ||
        !scratch.replace(replaced))
        return writeFailure(path, lastError());
    syncFolderOf(replaced);
    return WriteResult::success();
}

} // namespace platform

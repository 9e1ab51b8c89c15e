#include "platform/in_place_save.h"
#include "platform/scratch_files.h"
#include "platform/state_folder.h"
#include "platform/textfile.h"

#include <QSaveFile>

#include <variant>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteResult writeFailure(const QString& name, int error) {
    return WriteResult::failure(
        QStringLiteral("ファイル %1 に書き込めません: %2。").arg(name, failureCause(error)));
}

// The error number a failed file operation left behind; Qt reports its own texts only.
int lastError() {
    return errno != 0 ? errno : EIO;
}

enum class Target { Missing, Regular };

// What is at `path` once links are followed, or the error number that keeps it from being
// saved: a folder, a device, pipe or socket.
std::variant<Target, int> saveTarget(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Target::Missing;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return NotRegularFile;
    return Target::Regular;
}

// A folder the user may not add files to, holding a file the user may write.
bool mustWriteInPlace(Target target, int openError) {
    return target == Target::Regular && (openError == EACCES || openError == EPERM);
}

} // namespace

WriteResult writeFile(const QString& path, const QByteArray& bytes) {
    const std::variant<Target, int> target = saveTarget(path);
    if (const int* problem = std::get_if<int>(&target))
        return writeFailure(path, *problem);
    const Target existing = std::get<Target>(target);
    removeStaleScratchFiles(path, processStartTime());
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = lastError();
        if (mustWriteInPlace(existing, error))
            return writeInPlace(path, bytes, stateFolder());
        return writeFailure(path, error);
    }
    // A replaced file keeps its mode (the save file takes it over); a new one is private.
    if (existing == Target::Missing)
        ::fchmod(file.handle(), 0600);
    // flush() first: without it a full disk is only noticed after commit() reported success.
    errno = 0;
    if (!writeAll(file, bytes) || !file.flush() || ::fsync(file.handle()) != 0) {
        const int error = lastError();
        file.cancelWriting();
        return writeFailure(path, error);
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(path, lastError());
    return WriteResult::success();
}

} // namespace platform

/*
 * Takes a stat snapshot of a file: its size, device, inode, and modification and change times in
 * nanoseconds. Comparing two snapshots tells whether the file changed. A failed stat gives a
 * default FileVersion.
 */
#include "platform/core/file_version.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

FileVersion fileVersion(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const auto ns = [](const timespec& time) {
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return {qint64(status.st_size), quint64(status.st_dev), quint64(status.st_ino),
            ns(status.st_mtim), ns(status.st_ctim)};
}

} // namespace platform

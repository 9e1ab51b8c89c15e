/*
 * Finds where TABSLIP.DEF lives: the current directory, or, for a DriveRoot program, the mount
 * point above it. The mount point is found by climbing from the canonical path while each parent
 * still reports the same device id from stat.
 */
#include "memo/memo_location.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace memo {
namespace {

std::optional<dev_t> deviceOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

} // namespace

QString mountPointOf(const QString& directory) {
    std::error_code error;
    std::filesystem::path path =
        std::filesystem::canonical(QFile::encodeName(directory).toStdString(), error);
    const std::optional<dev_t> device = error ? std::nullopt : deviceOf(path);
    // When canonicalisation or stat fails, the directory is used as given.
    if (!device)
        return directory;
    while (path.has_relative_path()) {
        const std::filesystem::path parent = path.parent_path();
        // A parent on another device, or one stat cannot read, ends the climb: for /home/u on a
        // filesystem mounted at /home, /home/u and /home match and / differs, giving /home.
        if (deviceOf(parent) != device)
            break;
        path = parent;
    }
    return QFile::decodeName(path.c_str());
}

QString memoFilePath(const MemoProgram& program, const QString& currentDirectory) {
    const QString directory = program.fileLocation == MemoFileLocation::DriveRoot
                                  ? mountPointOf(currentDirectory)
                                  : currentDirectory;
    return platform::dataFilePath(directory, QStringLiteral("TABSLIP.DEF"));
}

QString memoFilePath(const MemoProgram& program) {
    return memoFilePath(program, QDir::currentPath());
}

} // namespace memo

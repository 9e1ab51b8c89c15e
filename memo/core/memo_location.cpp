/*
 * Works out the path of TABSLIP.DEF. It is the current directory itself, or, under the DriveRoot
 * rule, the folder named by the environment variable, or else the mount point of the current
 * directory's filesystem. The file name is joined through platform::dataFilePath.
 */
#include "memo/core/memo_location.h"

#include "platform/core/data_paths.h"
#include "platform/core/drives.h"

#include <QDir>

namespace memo {
namespace {

QString driveRoot(const QString& directory) {
    const QString root = platform::mountPointOf(directory);
    // With no mount point found, the directory itself is used.
    return root.isEmpty() ? directory : root;
}

QString memoProgramFolder(const QString& currentDirectory) {
    const QString named = qEnvironmentVariable(MemoDirVariable);
    if (!named.isEmpty())
        return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(named));
    return driveRoot(currentDirectory);
}

} // namespace

QString memoFilePath(const MemoProgram& program, const QString& currentDirectory) {
    const QString directory = program.fileLocation == MemoFileLocation::DriveRoot
                                  ? memoProgramFolder(currentDirectory)
                                  : currentDirectory;
    return platform::dataFilePath(directory, QStringLiteral("TABSLIP.DEF"));
}

QString memoFilePath(const MemoProgram& program) {
    return memoFilePath(program, QDir::currentPath());
}

} // namespace memo

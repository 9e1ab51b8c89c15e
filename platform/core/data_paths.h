#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// A path the data files can hold: it has no line break and reads back from code page 932 as
// exactly the same text, so the path read from the file names the same file.
bool isStorablePath(QStringView path);
// The same for a path as the file system gives it: nullopt unless its bytes are valid in the
// file-name encoding and the path is storable.
std::optional<QString> storablePath(const QByteArray& nativePath);

// The full name of a data file: the directory, a separator unless it already ends in one,
// and the name.
QString dataFilePath(const QString& directory, const QString& name);
// The same in the process's current directory.
QString currentDirFile(const QString& name);

} // namespace platform

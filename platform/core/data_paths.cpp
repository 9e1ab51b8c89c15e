/*
 * Decides which paths the data files, written in code page 932, can hold, and joins a folder and a
 * file name with '/'.
 */
#include "platform/core/data_paths.h"

#include "platform/core/cp932.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>

namespace platform {

bool isStorablePath(QStringView path) {
    if (hasLineBreak(path))
        return false;
    const Cp932Encoded encoded = encodeCp932(path);
    // Both encoding and decoding must give back the same text. encodeCp932 writes 〜 U+301C under
    // ～'s code, which reads back as U+FF5E, so a path holding 〜 is not storable.
    return encoded.ok() && decodeCp932(encoded.bytes) == path;
}

std::optional<QString> storablePath(const QByteArray& nativePath) {
    QString path = QFile::decodeName(nativePath);
    // Bytes that do not come back unchanged from decodeName and then encodeName are not valid in
    // the file-name encoding.
    if (QFile::encodeName(path) != nativePath || !isStorablePath(path))
        return std::nullopt;
    return path;
}

QString dataFilePath(const QString& directory, const QString& name) {
    if (directory.endsWith(QLatin1Char('/')))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}

QString currentDirFile(const QString& name) {
    return dataFilePath(QDir::currentPath(), name);
}

} // namespace platform

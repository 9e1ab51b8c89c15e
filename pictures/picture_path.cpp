/*
 * Keeps a native path only when decoding it gives back the same bytes and the text encodes in code
 * page 932.
 */
#include "pictures/picture_path.h"

#include "platform/cp932.h"

#include <QFile>

namespace pictures {

std::optional<QString> listablePath(const QByteArray& nativePath) {
    QString path = QFile::decodeName(nativePath);
    if (QFile::encodeName(path) != nativePath || !platform::encodeCp932(path).ok())
        return std::nullopt;
    return path;
}

} // namespace pictures

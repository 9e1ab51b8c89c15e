#pragma once

#include "platform/core/cp932.h"
#include "tests/support/harness.h"
#include "tests/views/shown_month.h"

#include <QFile>
#include <QStringList>

namespace testing {

// A month file's bytes: every line in code page 932 followed by CR LF.
inline QByteArray monthFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::encodeCp932(line).bytes + "\r\n";
    return bytes;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testing

/*
 * Reads and writes text files as CP932 lines. Reading decodes all the bytes and splits them on LF,
 * dropping a CR just before each LF. Writing encodes every line first and ends each with CR LF, so
 * a character CP932 cannot hold fails the write before any byte is written. Writing to a path goes
 * through QSaveFile, so the file is replaced only when every step succeeded.
 */
#include "platform/textfile.h"

#include "platform/cp932.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

// A last line without LF is kept, but a trailing LF adds no empty line. For example, "a\r\nb\n"
// gives "a" and "b", and an empty text gives no lines. A CR elsewhere in a line stays.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        else if (end > start && text[end - 1] == QLatin1Char('\r'))
            --end;
        lines.append(text.mid(start, end - start));
        start = next;
    }
    return lines;
}

// Every line with its CR LF, or the first character that cannot be written.
Cp932Encoded encodeLines(const QStringList& lines) {
    Cp932Encoded all;
    for (const QString& line : lines) {
        Cp932Encoded encoded = encodeCp932(line);
        // The first bad character ends the encoding, and the bytes gathered so far are dropped.
        if (!encoded.ok())
            return {{}, encoded.badChar};
        all.bytes += encoded.bytes;
        all.bytes += "\r\n";
    }
    return all;
}

WriteResult badCharFailure(char32_t c) {
    return WriteResult::failure(describeChar(c) + QStringLiteral("は保存できない文字です。"));
}

WriteResult writeFailure(const QString& name, const QString& why) {
    return WriteResult::failure(QStringLiteral("ファイル %1 に書き込めません: %2").arg(name, why));
}

// Devices may take part of the bytes at a time; a write of nothing or less is a failure.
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

} // namespace

std::optional<QStringList> readLines(QIODevice& device) {
    // A closed device is opened for reading. An open one must already be readable: a device opened
    // write-only gives nullopt.
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (!device.isReadable())
        return std::nullopt;
    return splitLines(decodeCp932(device.readAll()));
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error partway through fails the whole read instead of returning part of the lines.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitLines(decodeCp932(bytes));
}

WriteResult writeLines(QIODevice& device, const QStringList& lines) {
    const Cp932Encoded encoded = encodeLines(lines);
    if (!encoded.ok())
        return badCharFailure(encoded.badChar);
    // Unlike the path overload, a failed write here leaves whatever bytes already went to the
    // device.
    if (!writeAll(device, encoded.bytes))
        return WriteResult::failure(QStringLiteral("書き込めません: %1").arg(device.errorString()));
    return WriteResult::success();
}

WriteResult writeLines(const QString& path, const QStringList& lines) {
    const Cp932Encoded encoded = encodeLines(lines);
    if (!encoded.ok())
        return badCharFailure(encoded.badChar);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    // flush() first: without it a full disk is only noticed after commit() reported success.
    if (!writeAll(file, encoded.bytes) || !file.flush()) {
        // The error text is taken before cancelWriting, and the cancel leaves the file at path as
        // it was.
        const QString why = file.errorString();
        file.cancelWriting();
        return writeFailure(path, why);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return WriteResult::success();
}

// Joins with exactly one slash: "/data" or "/data/" with "a.txt" both give "/data/a.txt".
QString dataFilePath(const QString& directory, const QString& name) {
    if (directory.endsWith(QLatin1Char('/')))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}

QString currentDirFile(const QString& name) {
    return dataFilePath(QDir::currentPath(), name);
}

} // namespace platform

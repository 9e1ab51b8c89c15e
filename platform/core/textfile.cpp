#include "platform/core/textfile.h"

#include "platform/core/cp932.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Every line with its CR LF, or the first character that cannot be written.
Cp932Encoded encodeLines(const QStringList& lines) {
    Cp932Encoded all;
    for (const QString& line : lines) {
        // A line break inside a value would shift every later line of the file.
        Q_ASSERT_X(!hasLineBreak(line), "writeLines", "a value holds a line break");
        Cp932Encoded encoded = encodeCp932(line);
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

} // namespace

bool hasLineBreak(QStringView text) {
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

bool openRegularFile(QFile& file, const QString& path) {
    // Opening a pipe without a writer would wait for one; a device may never end.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QStringList splitLineBreaks(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i]))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start).toString());
    return lines;
}

std::optional<QStringList> readLines(QIODevice& device) {
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (!device.isReadable())
        return std::nullopt;
    constexpr qint64 Chunk = 64 * 1024;
    constexpr qint64 MinChunk = 4 * 1024;
    QByteArray bytes;
    for (;;) {
        // A file that tells what is left is read in one piece (and one byte more, to see its
        // end) rather than into a buffer of a whole chunk for a few hundred bytes.
        const qint64 want = device.isSequential()
                                ? Chunk
                                : std::clamp<qint64>(device.bytesAvailable() + 1, MinChunk, Chunk);
        const qsizetype had = bytes.size();
        bytes.resize(had + want);
        const qint64 n = device.read(bytes.data() + had, want);
        if (n < 0)
            return std::nullopt;
        bytes.resize(had + n);
        if (bytes.size() > MaxDataFileSize)
            return std::nullopt;
        if (n == 0)
            break;
    }
    QStringList lines = splitLineBreaks(decodeCp932(bytes));
    // The line break of the last line ends it; it starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    return readLines(file);
}

WriteResult writeLines(QIODevice& device, const QStringList& lines) {
    const Cp932Encoded encoded = encodeLines(lines);
    if (!encoded.ok())
        return badCharFailure(encoded.badChar);
    if (!writeAll(device, encoded.bytes))
        return WriteResult::failure(QStringLiteral("書き込めませんでした。"));
    return WriteResult::success();
}

WriteResult writeLines(const QString& path, const QStringList& lines) {
    const Cp932Encoded encoded = encodeLines(lines);
    if (!encoded.ok())
        return badCharFailure(encoded.badChar);
    return writeFile(path, encoded.bytes);
}

} // namespace platform

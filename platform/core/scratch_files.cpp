#include "platform/core/scratch_files.h"

#include "platform/core/data_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What goes before and after the data file's name, and the unique characters between.
constexpr QLatin1StringView ScratchStart(".");
constexpr QLatin1StringView ScratchMark(".veldor-");
constexpr qsizetype UniqueLength = 6;
constexpr qsizetype ScratchExtra =
    ScratchStart.size() + ScratchMark.size() + UniqueLength + ScratchFileEnding.size();

bool isAsciiAlphanumeric(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// A file of /proc, read to its end: its size says nothing of its length. QFile rather than a
// stream, so that a start sets up no C++ stream locale for two lines.
QByteArray procFile(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Seconds since the epoch at which the system started.
std::optional<qint64> bootTime() {
    for (const QByteArray& line : procFile("/proc/stat").split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const qint64 value = fields.size() > 1 ? fields[1].toLongLong(&ok) : 0;
        if (fields[0] == "btime" && ok)
            return value;
    }
    return std::nullopt;
}

// Clock ticks after the system's start at which this process started.
std::optional<qint64> startTicks() {
    const QByteArray line = procFile("/proc/self/stat");
    // The program name in parentheses may hold blanks; the fields after it are numbers.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // The text after the name begins with field 3; the start time is field 22.
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    bool ok = false;
    const qint64 ticks = fields.size() > 19 ? fields[19].toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(ticks) : std::nullopt;
}

bool changedBefore(const QString& path, const QDateTime& before) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const qint64 changedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return changedMs < before.toMSecsSinceEpoch();
}

} // namespace

QDateTime processStartTime() {
    static const QDateTime started = [] {
        const std::optional<qint64> boot = bootTime();
        const std::optional<qint64> ticks = startTicks();
        const long perSecond = ::sysconf(_SC_CLK_TCK);
        if (!boot || !ticks || perSecond <= 0)
            return QDateTime();
        // The boot time is whole seconds, cut short: the result is at most a second early,
        // which only spares a scratch file that is stale.
        return QDateTime::fromMSecsSinceEpoch(*boot * 1000 + *ticks * 1000 / perSecond);
    }();
    return started;
}

QString scratchFileTemplate(const QString& path) {
    const QFileInfo info(path);
    return dataFilePath(info.absolutePath(), ScratchStart + info.fileName() + ScratchMark +
                                                 QString(UniqueLength, QLatin1Char('X')) +
                                                 ScratchFileEnding);
}

bool isScratchFileOf(QStringView name, QStringView dataFileName) {
    if (dataFileName.isEmpty() || name.size() != dataFileName.size() + ScratchExtra ||
        !name.startsWith(ScratchStart) || !name.endsWith(ScratchFileEnding))
        return false;
    const QStringView middle = name.sliced(ScratchStart.size()).chopped(ScratchFileEnding.size());
    if (!middle.startsWith(dataFileName) ||
        !middle.sliced(dataFileName.size()).startsWith(ScratchMark))
        return false;
    const QStringView unique = middle.last(UniqueLength);
    return std::all_of(unique.begin(), unique.end(), isAsciiAlphanumeric);
}

void removeStaleScratchFiles(const QString& dataFile, const QDateTime& before) {
    const QString absolute = QDir::current().absoluteFilePath(dataFile);
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString name = absolute.mid(slash + 1);
    removeStaleScratchFilesIn(
        absolute.left(std::max<qsizetype>(slash, 1)),
        [&name](QStringView candidate) { return candidate == name; }, before);
}

void removeStaleScratchFilesIn(const QString& folder,
                               const std::function<bool(QStringView name)>& isDataFile,
                               const QDateTime& before) {
    if (!before.isValid())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() <= ScratchExtra)
            continue;
        const QStringView dataName =
            QStringView(name).sliced(ScratchStart.size(), name.size() - ScratchExtra);
        if (!isScratchFileOf(name, dataName) || !isDataFile(dataName))
            continue;
        const QString path = dir.filePath(name);
        if (changedBefore(path, before))
            ::unlink(QFile::encodeName(path).constData());
    }
}

} // namespace platform

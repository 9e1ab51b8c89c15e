/*
 * Reads, writes and replaces DAYCAL.DEF in the current directory: four header lines (total,
 * remaining, index, day stamp), then one path per line. parseDailyList turns read lines into a
 * DailyList, and dailyListLines turns it back into lines in the same order. replaceDailyList
 * writes those lines to Dummy.DEF and renames it over the list file.
 */
#include "pictures/daily_list.h"

#include "platform/core/data_paths.h"
#include "platform/core/numbers.h"
#include "platform/core/textfile.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>

namespace pictures {

QString dailyListFile() {
    return platform::currentDirFile(QStringLiteral("DAYCAL.DEF"));
}

QString dailyScratchFile() {
    return platform::currentDirFile(QStringLiteral("Dummy.DEF"));
}

namespace {

// The number at the start of a header line; a line without one, an empty line too, reads as 0.
std::optional<qint16> headerNumber(const QString& line) {
    // A line without a leading number reads as 0; otherwise int16AtStart decides, and its nullopt
    // makes the whole parse fail.
    if (!platform::numberAtStart(line))
        return 0;
    return platform::int16AtStart(line);
}

} // namespace

std::optional<DailyList> parseDailyList(const QStringList& lines) {
    if (lines.size() < DailyListHeaderLines)
        return std::nullopt;
    const std::optional<qint16> total = headerNumber(lines[0]);
    const std::optional<qint16> remaining = headerNumber(lines[1]);
    const std::optional<qint16> index = headerNumber(lines[2]);
    if (!total || !remaining || !index)
        return std::nullopt;
    // The stamp line is kept verbatim, and every line after the header becomes a path, however
    // many there are compared with total.
    return DailyList{*total, *remaining, *index, lines[3], lines.mid(DailyListHeaderLines)};
}

QStringList dailyListLines(const DailyList& list) {
    QStringList lines = {platform::decimalText(list.total), platform::decimalText(list.remaining),
                         platform::decimalText(list.index), list.stamp};
    return lines + list.paths;
}

DailyList newDailyList(const QStringList& paths, const QDate& today) {
    const auto count = qint16(paths.size());
    // Index 0 marks that nothing has been drawn yet; remaining equals the count.
    return DailyList{count, count, 0, dateStamp(today), paths};
}

QString dateStamp(const QDate& day) {
    // For 7 March 2026 this gives "2026" + "03" + "07" = "20260307".
    return platform::decimalText(day.year()) + QStringLiteral("%1%2")
                                                   .arg(day.month(), 2, 10, QLatin1Char('0'))
                                                   .arg(day.day(), 2, 10, QLatin1Char('0'));
}

bool stampIsDay(const QString& stamp, const QDate& day) {
    // Each part reads the number at the start of its slice, or 0 when there is none.
    const auto part = [&](qsizetype from, qsizetype length) {
        return platform::int16AtStartOrZero(QStringView(stamp).mid(from, length));
    };
    return part(0, 4) == day.year() && part(4, 2) == day.month() && part(6, 2) == day.day();
}

bool replaceDailyList(const DailyList& list) {
    const QString scratch = dailyScratchFile();
    if (!platform::writeLines(scratch, dailyListLines(list)).ok)
        return false;
    // The list keeps the mode it had: the scratch file takes it before it takes the name.
    struct stat st {};
    // When the list file cannot be stat'ed, the scratch file keeps the mode it was written with; a
    // failed chmod returns false before the rename.
    if (::stat(QFile::encodeName(dailyListFile()).constData(), &st) == 0 &&
        ::chmod(QFile::encodeName(scratch).constData(), st.st_mode & 07777) != 0)
        return false;
    // On POSIX, rename replaces an existing target in a single step.
    return std::rename(QFile::encodeName(scratch).constData(),
                       QFile::encodeName(dailyListFile()).constData()) == 0;
}

} // namespace pictures

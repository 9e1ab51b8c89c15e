#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace pictures {

// The daily picture list file, DAYCAL.DEF, as it stands in memory.
struct DailyList {
    qint16 total = 0;     // line 1: paths in the list
    qint16 remaining = 0; // line 2: paths not yet shown in this cycle, positions 1..remaining
    qint16 index = 0;     // line 3: position of the last draw, 0 before the first
    QString stamp;        // line 4: day of the last draw as yyyymmdd, kept as written
    QStringList paths;    // lines 5..: position 1 is paths[0]

    friend bool operator==(const DailyList&, const DailyList&) = default;
};

// The header lines before the first path.
inline constexpr int DailyListHeaderLines = 4;

// The list file and its scratch file in the current directory.
QString dailyListFile();
QString dailyScratchFile();

// nullopt when the header is short or a header number does not fit 16 bits; a header line
// without a number reads as 0.
std::optional<DailyList> parseDailyList(const QStringList& lines);
QStringList dailyListLines(const DailyList& list);

// A new list of `paths` made on `today`: nothing drawn yet, every path still to be shown.
DailyList newDailyList(const QStringList& paths, const QDate& today);

// "20261211": the year in decimal digits, month and day with two digits each.
QString dateStamp(const QDate& day);
// The stamp read as three numbers (characters 1-4, 5-6, 7-8) equals `day`.
bool stampIsDay(const QString& stamp, const QDate& day);

// Replaces DAYCAL.DEF by `list`: Dummy.DEF is written completely and then renamed over it, so
// there is a whole list file at every moment. false when either step fails.
bool replaceDailyList(const DailyList& list);

} // namespace pictures

#pragma once

#include "core/veldor1.h"
#include "platform/core/file_bytes.h"
#include "platform/core/file_writer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace core {

// A month of the diary: entries 1..31 are the days; 0 and 32 are spare entries that catch
// lines no day can show. Texts join their lines with CR LF; marks are 1 for a day with a
// marker in the file and -1 otherwise. A file that read whole placed every line on a day 1..31
// (blank lines aside); Damaged when some line had no day, or a marker held more than the day.
// A marker beyond 0..32 ends the reading: that line and every line after it are `unread`, kept
// as they stand so that a save writes them back.
struct MonthDiary {
    std::array<QString, 33> texts;
    std::array<qint16, 33> marks;
    QStringList unread;
    platform::ReadStatus status = platform::ReadStatus::Missing;
    MonthDiary() { marks.fill(-1); }
};

// "202612.CAL": the year's digits, the month as two digits.
QString diaryFileName(qint16 year, qint16 month);

// Reads a month file's lines. A marker "@dd" starts a day; "@@" starts a text line that
// begins with "@"; a marker beyond 0..32 ends the reading, keeping what was read.
MonthDiary parseMonthDiary(const QStringList& lines);
// A missing or unreadable file gives a month without any entry.
MonthDiary readMonthDiary(const QString& path);
MonthDiary readMonthDiary(const platform::FileBytes& file);

// The lines of a month file for days 1..31 of texts; days without text are left out. The
// lines a reading left unread follow as they stand.
QStringList monthDiaryLines(const std::array<QString, 33>& texts, const QStringList& unread = {});
// Replaces the file atomically; on failure the old file stays and the result says why.
platform::WriteResult writeMonthDiary(const QString& path, const std::array<QString, 33>& texts,
                                      const QStringList& unread = {});

// The diary of ViewYear/ViewMonth in the current directory, read into DiaryTexts/DiaryMarks;
// empty before a month is shown.
void LoadMonthDiary(Veldor1& state);

// For a stretch of work that shows one month several times over and saves no diary, such as
// the main window's start-up painting its month twice: while an object of this lives, each
// month file is read once, and LoadMonthDiary gives it as read to every later load.
class MonthFilesReadOnce {
public:
    explicit MonthFilesReadOnce(Veldor1& state) : state_(state) { state.DiaryReads = &reads_; }
    ~MonthFilesReadOnce() { state_.DiaryReads = nullptr; }
    MonthFilesReadOnce(const MonthFilesReadOnce&) = delete;
    MonthFilesReadOnce& operator=(const MonthFilesReadOnce&) = delete;

private:
    Veldor1& state_;
    QHash<QString, MonthDiary> reads_;
};
// Writes DiaryTexts as the month file of ViewYear/ViewMonth in the current directory.
platform::WriteResult SaveMonthDiary(const Veldor1& state);

} // namespace core

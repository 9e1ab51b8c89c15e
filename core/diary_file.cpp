#include "core/diary_file.h"

#include "platform/core/data_paths.h"
#include "platform/core/numbers.h"
#include "platform/core/textfile.h"

#include <algorithm>

namespace core {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QChar Marker = QLatin1Char('@');

QString diaryPathOf(const Veldor1& state) {
    return platform::currentDirFile(diaryFileName(state.ViewYear, state.ViewMonth));
}

void appendLine(QString& text, const QString& line) {
    if (text.isEmpty())
        text = line;
    else
        text += CrLf + line;
}

QString markerLine(int day) {
    return Marker + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

// A marker whose line is the day 1..31 in one or two digits within its first two characters,
// with nothing but blanks around it: every other marker loses a day or part of its line.
bool isWholeMarker(const QString& line, int day) {
    const QString digits = line.mid(1).trimmed();
    const bool plainDigits = (digits.size() == 1 || digits.size() == 2) &&
                             std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                 return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                             });
    return day >= 1 && day <= 31 && plainDigits && digits.toInt() == day;
}

bool isBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

} // namespace

QString diaryFileName(qint16 year, qint16 month) {
    return QStringLiteral("%1%2.CAL").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

MonthDiary parseMonthDiary(const QStringList& lines) {
    MonthDiary diary;
    bool whole = true;
    int day = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool marker = line.startsWith(Marker) && !line.startsWith(QStringLiteral("@@"));
        if (marker) {
            day = platform::int16AtStartOrZero(QStringView(line).mid(1, 2));
            whole = whole && isWholeMarker(line, day);
            if (day < 0 || day > 32) {
                diary.unread = lines.mid(i);
                break;
            }
            diary.marks[size_t(day)] = 1;
            continue;
        }
        // The spare entries 0 and 32 are never written back.
        whole = whole && ((day != 0 && day != 32) || isBlank(line));
        appendLine(diary.texts[size_t(day)], line.startsWith(Marker) ? line.mid(1) : line);
    }
    diary.status = whole ? platform::ReadStatus::Whole : platform::ReadStatus::Damaged;
    return diary;
}

MonthDiary readMonthDiary(const platform::FileBytes& file) {
    switch (file.state) {
    case platform::FileBytes::State::Read:
        return parseMonthDiary(platform::linesOf(file.bytes));
    case platform::FileBytes::State::Unreadable: {
        MonthDiary diary;
        diary.status = platform::ReadStatus::Unreadable;
        return diary;
    }
    case platform::FileBytes::State::Missing:
        break;
    }
    return {};
}

MonthDiary readMonthDiary(const QString& path) {
    return readMonthDiary(platform::readFileBytes(path));
}

QStringList monthDiaryLines(const std::array<QString, 33>& texts, const QStringList& unread) {
    QStringList lines;
    for (int day = 1; day <= 31; ++day) {
        const QString& text = texts[size_t(day)];
        if (text.isEmpty())
            continue;
        lines.append(markerLine(day));
        // Every line break would end a line in the file, so each one splits the text here.
        for (const QString& line : platform::splitLineBreaks(text))
            lines.append(line.startsWith(Marker) ? Marker + line : line);
    }
    return lines + unread;
}

platform::WriteResult writeMonthDiary(const QString& path, const std::array<QString, 33>& texts,
                                      const QStringList& unread) {
    return platform::writeLines(path, monthDiaryLines(texts, unread));
}

void LoadMonthDiary(Veldor1& state) {
    // Before the start-up shows a month (the boxes restored from the settings file act while
    // the month is 0) there is no month file to read.
    MonthDiary diary;
    if (state.ViewMonth >= 1 && state.ViewMonth <= 12) {
        const QString path = diaryPathOf(state);
        if (!state.DiaryReads)
            diary = readMonthDiary(path);
        else if (const auto held = state.DiaryReads->constFind(path);
                 held != state.DiaryReads->cend())
            diary = *held;
        else
            diary = *state.DiaryReads->insert(path, readMonthDiary(path));
    }
    state.DiaryTexts = diary.texts;
    state.DiaryMarks = diary.marks;
}

platform::WriteResult SaveMonthDiary(const Veldor1& state) {
    return writeMonthDiary(diaryPathOf(state), state.DiaryTexts);
}

} // namespace core

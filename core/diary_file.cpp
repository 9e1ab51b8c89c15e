#include "core/diary_file.h"

#include "platform/numbers.h"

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

} // namespace

QString diaryFileName(qint16 year, qint16 month) {
    return QStringLiteral("%1%2.CAL").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

MonthDiary parseMonthDiary(const QStringList& lines) {
    MonthDiary diary;
    int day = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("@@"))) {
            appendLine(diary.texts[size_t(day)], line.mid(1));
            continue;
        }
        if (line.startsWith(Marker)) {
            day = platform::int16AtStartOrZero(QStringView(line).mid(1, 2));
            if (day < 0 || day > 32)
                break;
            diary.marks[size_t(day)] = 1;
            continue;
        }
        appendLine(diary.texts[size_t(day)], line);
    }
    return diary;
}

MonthDiary readMonthDiary(const QString& path) {
    return parseMonthDiary(platform::readLines(path).value_or(QStringList{}));
}

QStringList monthDiaryLines(const std::array<QString, 33>& texts) {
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
    return lines;
}

platform::WriteResult writeMonthDiary(const QString& path, const std::array<QString, 33>& texts) {
    return platform::writeLines(path, monthDiaryLines(texts));
}

void LoadMonthDiary(Veldor1& state) {
    const MonthDiary diary = readMonthDiary(diaryPathOf(state));
    state.DiaryTexts = diary.texts;
    state.DiaryMarks = diary.marks;
}

platform::WriteResult SaveMonthDiary(const Veldor1& state) {
    return writeMonthDiary(diaryPathOf(state), state.DiaryTexts);
}

} // namespace core

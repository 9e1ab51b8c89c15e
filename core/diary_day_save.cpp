#include "core/diary_day_save.h"

#include "core/diary_file.h"
#include "platform/core/data_paths.h"
#include "platform/core/textfile.h"

#include <QBuffer>

namespace core {

platform::WriteResult SaveDiaryDay(Veldor1& state, int day, const QString& text,
                                   platform::Messages& messages, const QDateTime& now) {
    const QString path = platform::currentDirFile(diaryFileName(state.ViewYear, state.ViewMonth));
    const platform::FileBytes file = platform::readFileBytes(path);
    MonthDiary diary = readMonthDiary(file);
    const platform::BeforeReplace check =
        state.KeptCopies.beforeReplacing(path, file, diary.status, now);
    if (!check.mayReplace())
        return platform::WriteResult::failure(check.error);
    if (!check.notice.isEmpty())
        messages.message(check.notice, platform::Buttons::Ok, QStringLiteral("メッセージ"),
                         platform::Icon::Information);
    diary.texts[size_t(day)] = text;
    QByteArray bytes;
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    const platform::WriteResult encodable =
        platform::writeLines(encoded, monthDiaryLines(diary.texts, diary.unread));
    if (!encodable.ok)
        return encodable;
    const platform::WriteResult written = platform::writeFile(path, bytes);
    if (!written.ok)
        return written;
    // Lines after a marker no day can hold go back as they were read, so every later save
    // keeps them too: the file this save made needs no copy of its own.
    if (!diary.unread.isEmpty())
        state.KeptCopies.wroteKeepingEveryLine(path, bytes);
    // What no day shows was not written.
    for (const size_t spare : {size_t(0), size_t(32)}) {
        diary.texts[spare].clear();
        diary.marks[spare] = -1;
    }
    diary.marks[size_t(day)] = text.isEmpty() ? 0 : 1;
    state.DiaryTexts = diary.texts;
    state.DiaryMarks = diary.marks;
    return written;
}

} // namespace core

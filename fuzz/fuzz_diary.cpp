// YYYYMM.CAL: every day's text must stay on its day through a save. A day marked without
// any text is not written, as saving an empty text removes the day from the file; lines
// before the first marker and under markers 0 and 32 belong to no day and are not written.
// A marker beyond 0..32 ends the reading; it and the lines after it are written back as read.
#include "fuzz/round_trip.h"

#include "core/diary_file.h"

namespace {

// The texts of days 1..31.
struct Diary {
    std::array<QString, 31> texts;
    QStringList unread;
    friend bool operator==(const Diary&, const Diary&) = default;
};

std::optional<Diary> diaryOf(const QByteArray& bytes) {
    const QStringList lines = fuzz::linesOf(bytes);
    const core::MonthDiary month = core::parseMonthDiary(lines);
    Diary diary;
    for (size_t day = 1; day <= 31; ++day) {
        diary.texts[day - 1] = month.texts[day];
        fuzz::require(month.texts[day].isEmpty() || month.marks[day] == 1,
                      "a day with a text but no mark");
    }
    diary.unread = month.unread;
    return diary;
}

QStringList writtenLines(const Diary& diary) {
    std::array<QString, 33> texts;
    std::copy(diary.texts.begin(), diary.texts.end(), texts.begin() + 1);
    return core::monthDiaryLines(texts, diary.unread);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::requireRoundTrip(fuzz::bytesOf(data, size), diaryOf, writtenLines);
    return 0;
}

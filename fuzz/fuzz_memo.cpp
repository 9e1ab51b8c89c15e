// TABSLIP.DEF, as each of the two programs reads it: the window position, the options and
// the memos must survive a save. A memo text from the editor may hold line breaks, which
// the file cannot: the writer turns each CR and LF into a blank and changes nothing else.
#include "fuzz/round_trip.h"

#include "memo/core/memo_file.h"

#include "platform/core/cp932.h"

namespace {

struct Memos {
    memo::MemoFileLoad place;
    memo::MemoList list;
    memo::MemoOptions options;

    friend bool operator==(const Memos&, const Memos&) = default;
};

std::optional<Memos> memosOf(const memo::MemoProgram& program, QByteArray bytes) {
    QBuffer buffer(&bytes);
    Memos memos;
    memos.place = memo::LoadMemoFile(program, buffer, memos.list, memos.options);
    if (!memos.place.ok)
        return std::nullopt;
    // Whether the file read whole is news about the file, not part of what a save keeps.
    memos.place.status = platform::ReadStatus::Whole;
    return memos;
}

QStringList writtenLines(const Memos& memos) {
    return memo::memoFileLines(memos.place.Left, memos.place.Top, memos.options, memos.list);
}

// The bytes as one memo's text, as the editor might hand it to the writer.
void requireTextSurvives(const memo::MemoProgram& program, const QByteArray& bytes) {
    memo::MemoList list;
    memo::insertMemoAt(list, 1, memo::MemoEntry{platform::decodeCp932(bytes), 2026, 12, 11, 10, 1});
    Memos written{{true, program.defaultLeft, program.defaultTop, platform::ReadStatus::Whole},
                  list,
                  memo::defaultMemoOptions(program)};
    const QByteArray first = fuzz::fileOf(writtenLines(written));
    const std::optional<Memos> read = memosOf(program, first);
    fuzz::require(read.has_value(), "a written memo file could not be read");
    written.list.ReadFrom[1] = 1; // a memo read back knows its place in the file
    QString& text = written.list.Slot[1].Text;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    fuzz::require(*read == written, "a memo changed beyond its line breaks");
    fuzz::require(fuzz::fileOf(writtenLines(*read)) == first,
                  "a second write differs from the first");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (const memo::MemoProgram* program : {&memo::VeldorMemo, &memo::TabslipMemo}) {
        const auto read = [program](const QByteArray& file) { return memosOf(*program, file); };
        fuzz::requireRoundTrip(bytes, read, writtenLines);
        requireTextSurvives(*program, bytes);
    }
    return 0;
}

/*
 * Saves the memo state over the file after merging with whatever another program saved there.
 * SaveMemos first turns the seconds text into CycleTicks. mergedWithFile rereads the file, lets
 * KeptCopies decide whether it may be replaced, merges when the file read whole, and repeats while
 * a box was shown and the file changed meanwhile. The merged memos are checked against
 * MemoCapacity and written. Only after a successful write do the list, the options and the read
 * copies all take the saved values.
 */
#include "memo/core/memo_save.h"

#include "memo/core/memo_file.h"
#include "memo/core/memo_merge.h"
#include "memo/core/memo_on_disk.h"
#include "memo/core/memo_questions.h"
#include "memo/core/memo_seconds.h"

#include <vector>

namespace memo {
namespace {

MemoList listOf(const std::vector<MemoEntry>& memos) {
    MemoList list;
    for (const MemoEntry& memo : memos) {
        insertMemoAt(list, list.MemoCount + 1, memo);
        // Each saved memo is recorded as coming from its own slot, so the saved list, used as both
        // List and ReadList, matches memo for memo at the next merge.
        list.ReadFrom[size_t(list.MemoCount)] = list.MemoCount;
    }
    return list;
}

// The memos and options to write over the file as it is after the last question asked.
struct Prepared {
    std::vector<MemoEntry> memos;
    MemoOptions options;
    QString error; // why the save must not go on
};

Prepared mergedWithFile(const MemoProgram& program, const QString& path, MemoState& state,
                        ConflictQuestions& questions, const QDateTime& now) {
    // Each pass rereads the file, so answers given in earlier passes are reused through
    // `questions` rather than asked again.
    for (;;) {
        const MemoFileNow file = readMemoFileNow(program, path);
        const platform::BeforeReplace check =
            state.KeptCopies.beforeReplacing(path, file.file, file.status, now);
        if (!check.mayReplace())
            return {{}, {}, check.error};
        // The count before this pass tells whether this pass opened any box; if none opened, no
        // other save could slip in unseen.
        const int shownBefore = questions.shown();
        if (!check.notice.isEmpty())
            questions.tell(check.notice);
        // A file that is gone or damaged holds nothing to merge; the copy keeps what it held.
        Prepared prepared{
            {state.List.Slot.begin() + 1, state.List.Slot.begin() + 1 + state.List.MemoCount},
            state.Options,
            {}};
        // Without a whole read, the memos and options held here are written as they are.
        if (file.readWhole()) {
            prepared.memos = mergeMemos(state.ReadList, state.List, file.list, questions.choice());
            prepared.options = mergeOptions(state.ReadOptions, state.Options, file.options);
        }
        // While a question was open another program may have saved; its save is merged too.
        if (questions.shown() == shownBefore || !changedSince(path, file.file))
            return prepared;
    }
}

} // namespace

platform::WriteResult SaveMemos(const MemoProgram& program, const QString& path, int left, int top,
                                QStringView secondsText, MemoState& state,
                                platform::Messages& messages, const QDateTime& now) {
    const SavedPeriod period = cycleTicksForSave(program, secondsText);
    if (!period.cycleTicks)
        return memoSaveFailure(period.error);
    // The new period is set before merging, so mergeOptions treats it as changed here whenever it
    // differs from the period read.
    state.Options.CycleTicks = *period.cycleTicks;

    ConflictQuestions questions(messages);
    const Prepared prepared = mergedWithFile(program, path, state, questions, now);
    if (!prepared.error.isEmpty())
        return memoSaveFailure(prepared.error);
    const std::vector<MemoEntry>& memos = prepared.memos;
    // Merging can grow the list past capacity. Nothing is written then, and the error gives the
    // count to remove.
    if (memos.size() > size_t(MemoCapacity))
        return memoSaveFailure(
            QStringLiteral(
                "ほかのプログラムが保存したメモと合わせると %1 件になり、%2 件を超えます。"
                "%3 件削除してから、もう一度登録してください。")
                .arg(memos.size())
                .arg(MemoCapacity)
                .arg(memos.size() - size_t(MemoCapacity)));

    const MemoList saved = listOf(memos);
    const platform::WriteResult written = writeMemoFile(path, left, top, prepared.options, saved);
    if (!written.ok)
        return written;
    // The state is updated only after a successful write, so a failed write leaves the state
    // untouched.
    state.List = saved;
    state.Options = prepared.options;
    state.ReadList = saved;
    state.ReadOptions = prepared.options;
    return written;
}

} // namespace memo

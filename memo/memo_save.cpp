/*
 * Saves the editor's memos and options to the file, taking in what another program saved since the
 * last read. The seconds box becomes CycleTicks, the file is read again, and KeptCopies decides
 * whether it may be replaced. A wholly read file is merged with this program's list by mergeMemos
 * and mergeOptions. After a successful write, the saved list becomes both the current list and the
 * read baseline for the next merge.
 */
#include "memo/memo_save.h"

#include "memo/memo_file.h"
#include "memo/memo_merge.h"
#include "memo/memo_seconds.h"

#include "platform/file_bytes.h"

#include <vector>

namespace memo {
namespace {

QString describe(const MemoEntry& memo) {
    QString text = QStringLiteral("「%1」").arg(memo.Text);
    if (!isUndated(memo))
        text += QStringLiteral(" %1年%2月%3日 %4時")
                    .arg(memo.Year)
                    .arg(memo.Month)
                    .arg(memo.Day)
                    .arg(memo.Hour);
    if (isImportant(memo))
        text += QStringLiteral(" 重要");
    return text;
}

// Puts one conflict to the user; yes keeps this program's version, no keeps the other program's.
KeepSide ask(platform::Messages& messages, const MemoConflict& conflict) {
    const QString text =
        conflict.theirs
            ? QStringLiteral("メモ「%1」は、ほかのプログラムでも変更されて保存されています。\n\n"
                             "こちらの変更: %2\nほかの変更: %3\n\n"
                             "こちらの変更を残しますか？\n"
                             "（「いいえ」で、ほかのプログラムの変更を残します）")
                  .arg(conflict.read.Text, describe(conflict.mine), describe(*conflict.theirs))
            : QStringLiteral("メモ「%1」は、ほかのプログラムで削除されて保存されています。\n\n"
                             "こちらの変更: %2\n\n"
                             "このメモを残しますか？\n"
                             "（「いいえ」で、削除します）")
                  .arg(conflict.read.Text, describe(conflict.mine));
    return platform::askYesNo(messages, text, QStringLiteral("メッセージ"),
                              platform::Icon::Question)
               ? KeepSide::Mine
               : KeepSide::Theirs;
}

// Each memo's ReadFrom names its own position, so the saved list can serve as the read list whose
// positions the next merge follows.
MemoList listOf(const std::vector<MemoEntry>& memos) {
    MemoList list;
    for (const MemoEntry& memo : memos) {
        insertMemoAt(list, list.MemoCount + 1, memo);
        list.ReadFrom[size_t(list.MemoCount)] = list.MemoCount;
    }
    return list;
}

// A file read with a blank tail still counts as whole and is merged.
bool readWhole(platform::ReadStatus status) {
    return status == platform::ReadStatus::Whole || status == platform::ReadStatus::BlankTail;
}

} // namespace

platform::WriteResult SaveMemos(const MemoProgram& program, const QString& path, int left, int top,
                                QStringView secondsText, MemoState& state,
                                platform::Messages& messages, const QDateTime& now) {
    const SavedPeriod period = cycleTicksForSave(program, secondsText);
    if (!period.cycleTicks)
        return memoSaveFailure(period.error);
    // The period is stored before the file checks, so it stays in the state even when the save
    // then fails.
    state.Options.CycleTicks = *period.cycleTicks;

    const platform::FileBytes file = platform::readFileBytes(path);
    MemoList theirs;
    MemoOptions theirOptions;
    const platform::ReadStatus status = LoadMemoFile(program, file, theirs, theirOptions).status;
    const platform::BeforeReplace check = state.KeptCopies.beforeReplacing(path, file, status, now);
    if (!check.mayReplace())
        return memoSaveFailure(check.error);
    // A notice from the copy check is shown, but it does not stop the save.
    if (!check.notice.isEmpty())
        messages.message(check.notice, platform::Buttons::Ok, QStringLiteral("メッセージ"),
                         platform::Icon::Information);

    // A file that is gone or damaged holds nothing to merge; the copy keeps what it held.
    std::vector<MemoEntry> memos(state.List.Slot.begin() + 1,
                                 state.List.Slot.begin() + 1 + state.List.MemoCount);
    MemoOptions options = state.Options;
    if (readWhole(status)) {
        memos = mergeMemos(state.ReadList, state.List, theirs,
                           [&messages](const MemoConflict& c) { return ask(messages, c); });
        options = mergeOptions(state.ReadOptions, state.Options, theirOptions);
    }
    // The merge may exceed the capacity; with 3 memos too many, the message asks for 3 to be
    // deleted, and nothing is written.
    if (memos.size() > size_t(MemoCapacity))
        return memoSaveFailure(
            QStringLiteral(
                "ほかのプログラムが保存したメモと合わせると %1 件になり、%2 件を超えます。"
                "%3 件削除してから、もう一度登録してください。")
                .arg(memos.size())
                .arg(MemoCapacity)
                .arg(memos.size() - size_t(MemoCapacity)));

    const MemoList saved = listOf(memos);
    const platform::WriteResult written = writeMemoFile(path, left, top, options, saved);
    if (!written.ok)
        return written;
    // The state changes only after the write succeeded; a failed write leaves both the list and
    // the read baseline as they were.
    state.List = saved;
    state.Options = options;
    state.ReadList = saved;
    state.ReadOptions = options;
    return written;
}

} // namespace memo

/*
 * Shifts memos within MemoList's fixed slot arrays. Each memo's ReadFrom moves with it, so its tie
 * to a file memo survives inserts and removals.
 */
#include "memo/core/memo_list.h"

namespace memo {

void insertMemoAt(MemoList& list, int position, const MemoEntry& memo) {
    // A full list, or a position beyond one past the last memo, breaks this precondition.
    Q_ASSERT(!list.isFull() && position >= 1 && position <= list.MemoCount + 1);
    ++list.MemoCount;
    for (int j = list.MemoCount; j > position; --j) {
        list.Slot[j] = list.Slot[j - 1];
        list.ReadFrom[j] = list.ReadFrom[j - 1];
    }
    list.Slot[position] = memo;
    // A new memo has no file memo; parse sets ReadFrom itself after this call.
    list.ReadFrom[position] = 0;
}

void removeMemoAt(MemoList& list, int position) {
    Q_ASSERT(position >= 1 && position <= list.MemoCount);
    for (int j = position; j < list.MemoCount; ++j) {
        list.Slot[j] = list.Slot[j + 1];
        list.ReadFrom[j] = list.ReadFrom[j + 1];
    }
    // Clears the freed top slot so the slots above MemoCount stay empty.
    list.Slot[list.MemoCount] = MemoEntry{};
    list.ReadFrom[list.MemoCount] = 0;
    --list.MemoCount;
}

QStringList memoTexts(const MemoList& list) {
    QStringList texts;
    for (int i = 1; i <= list.MemoCount; ++i)
        texts.append(list.Slot[i].Text);
    return texts;
}

} // namespace memo

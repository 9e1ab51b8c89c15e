/*
 * Removes dated memos that are past due by comparing each one with an entry built from the present
 * date and hour.
 */
#include "memo/core/memo_purge.h"

namespace memo {

void PurgeExpiredMemos(MemoList& list, const QDateTime& now) {
    const QDate today = now.date();
    // The present carries only the hour, so a memo due within the current hour is not earlier and
    // stays; only earlier hours are removed.
    const MemoEntry present{{},
                            qint16(today.year()),
                            qint16(today.month()),
                            qint16(today.day()),
                            qint16(now.time().hour()),
                            0};
    int i = 1;
    while (i <= list.MemoCount) {
        const MemoEntry& memo = list.Slot[i];
        if (!isUndated(memo) && isEarlier(memo, present))
            removeMemoAt(list, i); // the memo moved into slot i is examined next
        else
            ++i;
    }
}

} // namespace memo

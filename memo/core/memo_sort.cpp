#include "memo/core/memo_sort.h"

#include <utility>

namespace memo {
namespace {

// Through slot 0, the list's own scratch slot.
void swapSlots(MemoList& list, int a, int b) {
    list.Slot[0] = list.Slot[a];
    list.Slot[a] = list.Slot[b];
    list.Slot[b] = list.Slot[0];
    std::swap(list.ReadFrom[a], list.ReadFrom[b]);
}

// Swaps undated memos from the front with dated ones from the back; returns the dated count.
int moveUndatedBehind(MemoList& list) {
    int i = 1;
    int last = list.MemoCount;
    while (i < last) {
        if (!isUndated(list.Slot[i])) {
            ++i;
        } else if (isUndated(list.Slot[last])) {
            --last;
        } else {
            swapSlots(list, i, last);
            ++i;
            --last;
        }
    }
    int undated = 0;
    for (int k = 1; k <= list.MemoCount; ++k)
        undated += isUndated(list.Slot[k]) ? 1 : 0;
    return list.MemoCount - undated;
}

} // namespace

void SortMemos(MemoList& list) {
    const int dated = moveUndatedBehind(list);
    for (int k = 1; k < dated; ++k) {
        for (int l = k + 1; l <= dated; ++l) {
            if (isEarlier(list.Slot[l], list.Slot[k]))
                swapSlots(list, k, l);
        }
    }
    list.Slot[0] = MemoEntry{};
}

} // namespace memo

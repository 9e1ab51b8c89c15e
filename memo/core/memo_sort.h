#pragma once

#include "memo/core/memo_list.h"

namespace memo {

// Dated memos first, earliest due first; undated memos behind them in no particular order.
// Memos of equal date keep no particular order either.
void SortMemos(MemoList& list);

} // namespace memo

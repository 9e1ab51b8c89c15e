#pragma once

#include "memo/core/memo_list.h"

#include <QDateTime>

namespace memo {

// Removes the dated memos whose due hour lies before the present hour; the others keep their
// order. Only memory changes; the file follows at the next save.
void PurgeExpiredMemos(MemoList& list, const QDateTime& now);

} // namespace memo

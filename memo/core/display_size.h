#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

#include <QStringView>

namespace memo {

// The memo window's and its text box's heights for a text, by its length in UTF-16 units:
// up to 10, 11 to 20, 21 and more.
MemoSize displaySize(const MemoProgram& program, QStringView text);

// The memo the memo window shows for MemoCurrent: an empty one outside 1..MemoCount.
const MemoEntry& shownMemo(const MemoList& list, qint16 memoCurrent);

} // namespace memo

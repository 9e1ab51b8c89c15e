#pragma once

#include "memo/memo_list.h"

#include <functional>
#include <vector>

namespace memo {

// A memo both programs changed since the file was read, each its own way.
struct MemoConflict {
    MemoEntry read; // as the file held it
    MemoEntry mine;
    MemoEntry theirs;
};

enum class KeepSide { Mine, Theirs };
using ConflictChoice = std::function<KeepSide(const MemoConflict&)>;

// The memos to save when another program saved the file since it was read: `read` as it was
// then, `mine` as this program holds them (ReadFrom tells which memo of `read` each one was),
// `theirs` as the file holds them now. The other program's additions and changes stay, this
// program's are applied on top, in this program's order; a memo both changed differently is
// chosen by `choose`, and a change outlives the other side's deletion. The other program's
// changes are recognised by the memo's text staying the same; a memo it changed beyond that
// counts as removed and added, so both versions stay. The result may exceed the capacity.
std::vector<MemoEntry> mergeMemos(const MemoList& read, const MemoList& mine,
                                  const MemoList& theirs, const ConflictChoice& choose);

// Each option as this program set it where it changed it since the read, else as the file
// holds it now.
MemoOptions mergeOptions(const MemoOptions& read, const MemoOptions& mine,
                         const MemoOptions& theirs);

} // namespace memo

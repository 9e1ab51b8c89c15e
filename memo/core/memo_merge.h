#pragma once

#include "memo/core/memo_list.h"

#include <functional>
#include <optional>
#include <vector>

namespace memo {

// A memo both programs changed since the file was read, each its own way; the other program
// may have removed it (theirs empty).
struct MemoConflict {
    MemoEntry read; // as the file held it
    MemoEntry mine;
    std::optional<MemoEntry> theirs;

    friend bool operator==(const MemoConflict&, const MemoConflict&) = default;
};

enum class KeepSide { Mine, Theirs };
using ConflictChoice = std::function<KeepSide(const MemoConflict&)>;

// For each memo k of `read` (index 0 unused), the memo of `theirs` it became, 0 when it is
// gone. A memo is found as itself, else by its text (a new date, or moved by a sort), else by
// its place: unmatched memos between the same matched neighbours on both sides are the same
// memos changed, when there are as many on each side. Where the counts differ, memos were
// added or removed there and no place can be trusted.
std::vector<int> matchMemos(const MemoList& read, const MemoList& theirs);

// One memo of a merge, with the memo of the other side's list it stands for and the memo of
// this program's list it came from (0 for none).
struct MergedMemo {
    MemoEntry memo;
    int theirs = 0;
    int mine = 0;
};

// The memos to save when another program saved the file since it was read: `read` as it was
// then, `mine` as this program holds them (ReadFrom tells which memo of `read` each one was),
// `theirs` as the file holds them now. The other program's additions and changes stay, this
// program's are applied on top, in this program's order. `choose` decides a memo both changed
// differently, and a memo changed here that the other program removed; a memo removed here
// that the other program changed stays. The result may exceed the capacity.
std::vector<MergedMemo> mergeMemoLists(const MemoList& read, const MemoList& mine,
                                       const MemoList& theirs, const ConflictChoice& choose);
std::vector<MemoEntry> mergeMemos(const MemoList& read, const MemoList& mine,
                                  const MemoList& theirs, const ConflictChoice& choose);

// Each option as this program set it where it changed it since the read, else as the file
// holds it now.
MemoOptions mergeOptions(const MemoOptions& read, const MemoOptions& mine,
                         const MemoOptions& theirs);

} // namespace memo

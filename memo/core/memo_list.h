#pragma once

#include "memo/core/memo_entry.h"
#include "memo/core/memo_program.h"

#include "platform/core/damaged_copy.h"

#include <QStringList>

#include <array>

namespace memo {

inline constexpr int MemoCapacity = 50;

// Memos in slots 1..MemoCount; slot 0 is the sort's scratch slot. Slots above MemoCount are
// kept empty, so a window showing one of them shows nothing.
struct MemoList {
    std::array<MemoEntry, MemoCapacity + 1> Slot;
    qint16 MemoCount = 0;
    // For each slot, the memo of the file it was read as (1-based, 0 for a memo made since), so
    // a save can tell this program's changes from another's; it moves with its memo.
    std::array<qint16, MemoCapacity + 1> ReadFrom{};

    bool isEmpty() const { return MemoCount == 0; }
    bool isFull() const { return MemoCount >= MemoCapacity; }

    friend bool operator==(const MemoList&, const MemoList&) = default;
};

// Flags hold 1 for on and -1 for off.
struct MemoOptions {
    qint16 StartAsIcon = -1;
    qint16 DeadlineOn = -1;
    qint16 StayOnTop = 1;
    qint16 CycleOn = 1;
    qint16 WanderOn = -1;
    qint16 CycleTicks = VeldorMemo.defaultCycleTicks; // timer ticks per cycling step

    friend bool operator==(const MemoOptions&, const MemoOptions&) = default;
};

inline MemoOptions defaultMemoOptions(const MemoProgram& program) {
    MemoOptions options;
    options.CycleTicks = program.defaultCycleTicks;
    return options;
}

// The memo state the memo window and the editor share.
struct MemoState {
    MemoList List;
    MemoOptions Options;
    qint16 MemoCurrent = 1;  // the memo the memo window shows
    qint16 MemoSelected = 1; // the memo the editor works on
    // The file's memos and options as last read or saved, to merge with at the next save.
    MemoList ReadList;
    MemoOptions ReadOptions;
    // Damaged memo files already kept as copies, so each is kept and told once.
    platform::DamagedCopies KeptCopies;
    // A save or a look at the file changed on disk is under way and may be asking the user;
    // it reads the file again after any question, so a change noticed meanwhile is its own.
    bool FileBusy = false;
};

// Slot `position` takes the memo; the memos from there on move up one slot.
void insertMemoAt(MemoList& list, int position, const MemoEntry& memo);
// Removes the memo in slot `position`; the memos after it move down one slot.
void removeMemoAt(MemoList& list, int position);
// The texts of memos 1..MemoCount, for the editor's list.
QStringList memoTexts(const MemoList& list);

} // namespace memo

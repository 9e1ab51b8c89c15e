/*
 * Picks the memo window's size from the text's length, and the memo to show for an index.
 */
#include "memo/core/display_size.h"

namespace memo {

MemoSize displaySize(const MemoProgram& program, QStringView text) {
    if (text.size() <= 10)
        return program.sizes[0];
    if (text.size() <= 20)
        return program.sizes[1];
    return program.sizes[2];
}

const MemoEntry& shownMemo(const MemoList& list, qint16 memoCurrent) {
    // A shared empty entry serves every index outside the list, so the caller always gets a valid
    // reference.
    static const MemoEntry none;
    if (memoCurrent < 1 || memoCurrent > list.MemoCount)
        return none;
    return list.Slot[memoCurrent];
}

} // namespace memo

/*
 * Keeps the memo state in line with TABSLIP.DEF when another program has changed it.
 * followMemoFile reads the file and returns early when it cannot be read whole or matches what was
 * last read. When nothing was edited here, take adopts the file outright. Otherwise mergeMemoLists
 * merges ReadList (the base), List (here) and the file's list, asking the user through
 * `questions`. Both paths build NewPlaces, from a slot here to its new position. They hand it to
 * followCursors, and they set ReadList and ReadOptions to the file's, so the next comparison is
 * against what was just seen.
 */
#include "memo/core/memo_follow.h"

#include "memo/core/memo_merge.h"
#include "memo/core/memo_on_disk.h"

#include <vector>

namespace memo {
namespace {

// For each memo of this program's list, its place in the new list (0 when it is gone).
using NewPlaces = std::vector<int>;

void followCursors(MemoState& state, const NewPlaces& places) {
    // Numbers outside the table, 0 and past-the-end ones included, count as gone.
    const auto placeOf = [&places](qint16 memo) {
        return memo >= 1 && size_t(memo) < places.size() ? places[size_t(memo)] : 0;
    };
    const int count = state.List.MemoCount;
    const int current = placeOf(state.MemoCurrent);
    if (current != 0)
        state.MemoCurrent = qint16(current);
    else if (state.MemoCurrent > count)
        state.MemoCurrent = 1;
    const int selected = placeOf(state.MemoSelected);
    // count + 1 is past the end of the list, so the editor then selects nothing.
    state.MemoSelected = qint16(selected != 0 ? selected : count + 1);
}

FileFollow take(MemoState& state, const MemoFileNow& file) {
    // match is used here as, for each memo of ReadList, its place in the file's new list.
    const std::vector<int> match = matchMemos(state.ReadList, file.list);
    NewPlaces places(size_t(state.List.MemoCount) + 1);
    for (int i = 1; i <= state.List.MemoCount; ++i) {
        // Slot i reaches the new list only through the file memo it was read as. A memo made here
        // since has ReadFrom 0 and gets no place.
        const int k = state.List.ReadFrom[size_t(i)];
        if (k >= 1 && k <= state.ReadList.MemoCount)
            places[size_t(i)] = match[size_t(k)];
    }
    state.List = file.list;
    state.Options = file.options;
    state.ReadList = file.list;
    state.ReadOptions = file.options;
    followCursors(state, places);
    return FileFollow::Taken;
}

// The merged memos stay edits here on top of the file's memos they stand for.
FileFollow merge(MemoState& state, const MemoFileNow& file, const std::vector<MergedMemo>& merged) {
    MemoList list;
    NewPlaces places(size_t(state.List.MemoCount) + 1);
    for (const MergedMemo& m : merged) {
        insertMemoAt(list, list.MemoCount + 1, m.memo);
        // Ties each merged memo to the file memo it stands for, so the next save can tell its
        // edits apart.
        list.ReadFrom[size_t(list.MemoCount)] = qint16(m.theirs);
        places[size_t(m.mine)] = list.MemoCount;
    }
    // A merged memo with no memo here writes its place into entry 0, which is cleared here.
    places[0] = 0;
    state.List = list;
    // Options are merged three ways as well: the last read, the ones here, and the file's.
    state.Options = mergeOptions(state.ReadOptions, state.Options, file.options);
    state.ReadList = file.list;
    state.ReadOptions = file.options;
    followCursors(state, places);
    return FileFollow::Merged;
}

} // namespace

FileFollow followMemoFile(const MemoProgram& program, const QString& path, MemoState& state,
                          ConflictQuestions& questions) {
    for (;;) {
        const MemoFileNow file = readMemoFileNow(program, path);
        if (!file.readWhole())
            return FileFollow::Kept;
        if (file.list == state.ReadList && file.options == state.ReadOptions)
            return FileFollow::Unchanged;
        if (state.List == state.ReadList && state.Options == state.ReadOptions)
            return take(state, file);
        const int shownBefore = questions.shown();
        const std::vector<MergedMemo> merged =
            mergeMemoLists(state.ReadList, state.List, file.list, questions.choice());
        // If a question was shown and the file changed while it was open, the answers may no
        // longer fit, so the file is read and merged again.
        if (questions.shown() != shownBefore && changedSince(path, file.file))
            continue;
        // A merge holding more than 50 memos cannot be kept in the list, so nothing changes.
        if (merged.size() > size_t(MemoCapacity))
            return FileFollow::Kept;
        return merge(state, file, merged);
    }
}

} // namespace memo

/*
 * Three-way merge of memo lists and options, given the list as last read, as held here and as the
 * file holds it now. matchMemos pairs each read memo with one of theirs. mergeMemoLists then walks
 * this program's list in order and places each memo, using that pairing and the `choose` callback
 * where both sides changed a memo. It then inserts their remaining memos after their nearest
 * placed neighbour. Memo indices are 1-based throughout, so slot 0 of `match`, `used`, `stillHere`
 * and `removedHere` is never read.
 */
#include "memo/core/memo_merge.h"

#include <algorithm>

namespace memo {
namespace {

// Pairs each unmatched memo of `read` with the first unused memo of `theirs` that is the same.
template <class Same>
void pairWhere(const MemoList& read, const MemoList& theirs, std::vector<int>& match,
               std::vector<bool>& used, Same same) {
    // Pairs already made by an earlier pass are skipped, so the identical-memo pass has first
    // claim. Each of their memos is taken at most once. With two identical read memos and one copy
    // on their side, only the first read memo gets it and the second stays 0.
    for (int k = 1; k <= read.MemoCount; ++k) {
        if (match[size_t(k)] != 0)
            continue;
        for (int j = 1; j <= theirs.MemoCount; ++j) {
            if (!used[size_t(j)] && same(read.Slot[k], theirs.Slot[j])) {
                match[size_t(k)] = j;
                used[size_t(j)] = true;
                break;
            }
        }
    }
}

// A run of unmatched memos of `read` is paired in order with the unused memos between the
// same neighbours on their side, when there are as many.
void pairByPlace(const MemoList& read, const MemoList& theirs, std::vector<int>& match,
                 std::vector<bool>& used) {
    int k = 1;
    while (k <= read.MemoCount) {
        if (match[size_t(k)] != 0) {
            ++k;
            continue;
        }
        int end = k;
        while (end <= read.MemoCount && match[size_t(end)] == 0)
            ++end;
        // The memo before a run is always matched, because runs are cut only at matched memos. A
        // run at the very start is bounded by 0, and a run reaching the end is bounded by
        // MemoCount + 1.
        const int from = k > 1 ? match[size_t(k - 1)] : 0;
        const int to = end <= read.MemoCount ? match[size_t(end)] : theirs.MemoCount + 1;
        std::vector<int> free;
        // If matches cross, for example after a sort, `from` can exceed `to`, so `free` stays
        // empty and the run is left unmatched.
        for (int j = from + 1; j < to; ++j) {
            if (!used[size_t(j)])
                free.push_back(j);
        }
        // Example: read memos 2 and 3 unmatched between read 1→1 and read 4→4. Their unused memos
        // 2 and 3 pair as 2→2 and 3→3. If their neighbour were 5 instead, the three free memos
        // 2..4 would not equal the run of two, and nothing is paired.
        if (free.size() == size_t(end - k)) {
            for (size_t t = 0; t < free.size(); ++t) {
                match[size_t(k) + t] = free[t];
                used[size_t(free[t])] = true;
            }
        }
        k = end;
    }
}

// One memo of this program's list, memo i, that came from memo k of the read list.
void placeMine(const MemoList& mine, int i, const MemoEntry& read, int k,
               const std::vector<int>& match, const MemoList& theirs, const ConflictChoice& choose,
               std::vector<MergedMemo>& out) {
    const MemoEntry& memo = mine.Slot[i];
    // `read` is memo k of the read list, which this memo came from.
    const bool changedHere = !(memo == read);
    const int j = match[size_t(k)];
    // Their side has no match, so it removed the memo. An unchanged memo follows that removal, and
    // a changed one survives only if the user keeps it.
    if (j == 0) {
        if (changedHere && choose({read, memo, std::nullopt}) == KeepSide::Mine)
            out.push_back({memo, 0, i});
        return;
    }
    const MemoEntry& other = theirs.Slot[j];
    const bool changedThere = !(other == read);
    // Mine is kept when they left the memo alone or made the same change. If only they changed it,
    // `changedHere` is false and theirs is taken without asking. Only differing changes on both
    // sides reach `choose`.
    const bool mineWins = !changedThere || other == memo ||
                          (changedHere && choose({read, memo, other}) == KeepSide::Mine);
    // Recording `j` marks their memo as placed, so the loop over their memos does not add it
    // again.
    out.push_back({mineWins ? memo : other, j, i});
}

// Their memo j goes after the nearest memo before it on their side that is already placed.
void insertTheirs(std::vector<MergedMemo>& out, const MemoEntry& memo, int j) {
    // Insertion goes after the placed memo with the largest theirs index below `j`, or at the
    // front when there is none. Their memos are inserted in ascending `j`, so earlier insertions
    // guide later ones. Example: with placed entries for theirs 2 and 5, j = 4 goes right after
    // theirs 2.
    auto after = out.begin();
    int best = 0;
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (it->theirs != 0 && it->theirs < j && it->theirs > best) {
            best = it->theirs;
            after = it + 1;
        }
    }
    out.insert(after, {memo, j, 0});
}

} // namespace

std::vector<int> matchMemos(const MemoList& read, const MemoList& theirs) {
    std::vector<int> match(size_t(read.MemoCount) + 1);
    std::vector<bool> used(size_t(theirs.MemoCount) + 1);
    // The passes run in this order so that exact copies are paired before same-text memos, and
    // place is tried last, only for what is left.
    pairWhere(read, theirs, match, used,
              [](const MemoEntry& a, const MemoEntry& b) { return a == b; });
    pairWhere(read, theirs, match, used,
              [](const MemoEntry& a, const MemoEntry& b) { return a.Text == b.Text; });
    pairByPlace(read, theirs, match, used);
    return match;
}

std::vector<MergedMemo> mergeMemoLists(const MemoList& read, const MemoList& mine,
                                       const MemoList& theirs, const ConflictChoice& choose) {
    const std::vector<int> match = matchMemos(read, theirs);
    std::vector<MergedMemo> out;
    // Marks read memos already claimed by a memo of this list.
    std::vector<bool> stillHere(size_t(read.MemoCount) + 1);
    for (int i = 1; i <= mine.MemoCount; ++i) {
        const int k = mine.ReadFrom[size_t(i)];
        // A ReadFrom outside 1..MemoCount, or a second memo claiming the same read memo, is added
        // as new here with no counterpart on their side.
        if (k < 1 || k > read.MemoCount || stillHere[size_t(k)]) {
            out.push_back({mine.Slot[i], 0, i});
            continue;
        }
        stillHere[size_t(k)] = true;
        placeMine(mine, i, read.Slot[k], k, match, theirs, choose, out);
    }
    // What the other side added, and its changes to memos removed here.
    std::vector<bool> removedHere(size_t(theirs.MemoCount) + 1);
    // A memo removed here is dropped only where their side kept it unchanged. If they changed it,
    // it is neither placed nor marked, so the next loop inserts it.
    for (int k = 1; k <= read.MemoCount; ++k) {
        const int j = match[size_t(k)];
        if (!stillHere[size_t(k)] && j != 0 && theirs.Slot[j] == read.Slot[k])
            removedHere[size_t(j)] = true;
    }
    for (int j = 1; j <= theirs.MemoCount; ++j) {
        // This is a linear scan of `out` for each of their memos.
        const bool placed =
            std::any_of(out.begin(), out.end(), [j](const MergedMemo& m) { return m.theirs == j; });
        if (!placed && !removedHere[size_t(j)])
            insertTheirs(out, theirs.Slot[j], j);
    }
    return out;
}

std::vector<MemoEntry> mergeMemos(const MemoList& read, const MemoList& mine,
                                  const MemoList& theirs, const ConflictChoice& choose) {
    std::vector<MemoEntry> merged;
    for (const MergedMemo& m : mergeMemoLists(read, mine, theirs, choose))
        merged.push_back(m.memo);
    return merged;
}

MemoOptions mergeOptions(const MemoOptions& read, const MemoOptions& mine,
                         const MemoOptions& theirs) {
    // The value changed here wins, otherwise theirs is used. Example: read CycleOn 1, mine 1,
    // theirs -1 gives -1; mine -1 gives -1 whatever theirs holds.
    const auto pick = [](qint16 was, qint16 here, qint16 there) {
        return here != was ? here : there;
    };
    MemoOptions merged;
    merged.StartAsIcon = pick(read.StartAsIcon, mine.StartAsIcon, theirs.StartAsIcon);
    merged.DeadlineOn = pick(read.DeadlineOn, mine.DeadlineOn, theirs.DeadlineOn);
    merged.StayOnTop = pick(read.StayOnTop, mine.StayOnTop, theirs.StayOnTop);
    merged.CycleOn = pick(read.CycleOn, mine.CycleOn, theirs.CycleOn);
    merged.WanderOn = pick(read.WanderOn, mine.WanderOn, theirs.WanderOn);
    merged.CycleTicks = pick(read.CycleTicks, mine.CycleTicks, theirs.CycleTicks);
    return merged;
}

} // namespace memo

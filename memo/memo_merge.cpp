#include "memo/memo_merge.h"

#include <algorithm>

namespace memo {
namespace {

// A memo as merged, with the memo of the other side's list it stands for (0 for none).
struct Placed {
    MemoEntry memo;
    int theirs = 0;
};

// How the other side left each memo of the read list: unchanged at keptAt, changed into
// changedTo, or removed (both 0).
struct TheirSide {
    std::vector<int> keptAt;
    std::vector<int> changedTo;
    std::vector<bool> used; // by list position on their side

    TheirSide(const MemoList& read, const MemoList& theirs)
        : keptAt(size_t(read.MemoCount) + 1), changedTo(size_t(read.MemoCount) + 1),
          used(size_t(theirs.MemoCount) + 1) {
        pair(read, theirs, keptAt, [](const MemoEntry& a, const MemoEntry& b) { return a == b; });
        pair(read, theirs, changedTo,
             [](const MemoEntry& a, const MemoEntry& b) { return a.Text == b.Text; });
    }

    template <class Same>
    void pair(const MemoList& read, const MemoList& theirs, std::vector<int>& found, Same same) {
        for (int k = 1; k <= read.MemoCount; ++k) {
            if (keptAt[size_t(k)] != 0 || changedTo[size_t(k)] != 0)
                continue;
            for (int j = 1; j <= theirs.MemoCount; ++j) {
                if (!used[size_t(j)] && same(read.Slot[k], theirs.Slot[j])) {
                    found[size_t(k)] = j;
                    used[size_t(j)] = true;
                    break;
                }
            }
        }
    }
};

// One memo of this program's list that came from memo k of the read list.
void placeMine(const MemoEntry& mine, const MemoEntry& read, const TheirSide& side, int k,
               const MemoList& theirs, const ConflictChoice& choose, std::vector<Placed>& out) {
    const bool changedHere = !(mine == read);
    if (const int j = side.keptAt[size_t(k)]) {
        out.push_back({mine, j});
    } else if (const int j = side.changedTo[size_t(k)]) {
        const MemoEntry& other = theirs.Slot[j];
        const bool mineWins =
            changedHere && !(other == mine) && choose({read, mine, other}) == KeepSide::Mine;
        out.push_back({mineWins ? mine : other, j});
    } else if (changedHere) {
        out.push_back({mine, 0});
    }
}

// Their memo j goes after the nearest memo before it on their side that is already placed.
void insertTheirs(std::vector<Placed>& out, const MemoEntry& memo, int j) {
    auto after = out.begin();
    int best = 0;
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (it->theirs != 0 && it->theirs < j && it->theirs > best) {
            best = it->theirs;
            after = it + 1;
        }
    }
    out.insert(after, {memo, j});
}

} // namespace

std::vector<MemoEntry> mergeMemos(const MemoList& read, const MemoList& mine,
                                  const MemoList& theirs, const ConflictChoice& choose) {
    const TheirSide side(read, theirs);
    std::vector<Placed> out;
    std::vector<bool> stillHere(size_t(read.MemoCount) + 1);
    for (int i = 1; i <= mine.MemoCount; ++i) {
        const int k = mine.ReadFrom[size_t(i)];
        if (k < 1 || k > read.MemoCount || stillHere[size_t(k)]) {
            out.push_back({mine.Slot[i], 0});
            continue;
        }
        stillHere[size_t(k)] = true;
        placeMine(mine.Slot[i], read.Slot[k], side, k, theirs, choose, out);
    }
    // What the other side added, and its changes to memos removed here.
    std::vector<bool> removedHere(size_t(theirs.MemoCount) + 1);
    for (int k = 1; k <= read.MemoCount; ++k) {
        if (!stillHere[size_t(k)] && side.keptAt[size_t(k)] != 0)
            removedHere[size_t(side.keptAt[size_t(k)])] = true;
    }
    for (int j = 1; j <= theirs.MemoCount; ++j) {
        const bool placed =
            std::any_of(out.begin(), out.end(), [j](const Placed& p) { return p.theirs == j; });
        if (!placed && !removedHere[size_t(j)])
            insertTheirs(out, theirs.Slot[j], j);
    }
    std::vector<MemoEntry> merged;
    merged.reserve(out.size());
    for (const Placed& p : out)
        merged.push_back(p.memo);
    return merged;
}

MemoOptions mergeOptions(const MemoOptions& read, const MemoOptions& mine,
                         const MemoOptions& theirs) {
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

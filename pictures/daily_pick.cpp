/*
 * Chooses the day's picture from DAYCAL.DEF. PickDailyPicture reads and parses the list, then asks
 * whether to recover a used-up cycle (recoverList) or draws through pickFromList. Both go through
 * exchange, which moves the shown path to position `remaining`, so positions above `remaining`
 * hold paths already shown in this cycle. PickDailyPicture then reports any error in a dialog,
 * writes the list back when the outcome asks for it, and fills DailyPick.
 */
#include "pictures/daily_pick.h"

#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "platform/core/textfile.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// A position 1..count, the generator seeded from the clock first.
qint16 draw(qint16 count, platform::Random& random, const platform::Clock& clock) {
    // The generator is seeded again on every draw from the clock's milliseconds.
    random.seed(quint64(clock.now().toMSecsSinceEpoch()));
    // With count 5 and next() at 0.43: floor(2.15) + 1 = 3; the clamp keeps the result within
    // 1..count.
    const auto k = qint16(std::floor(count * random.next()) + 1);
    return std::clamp<qint16>(k, 1, count);
}

bool hasPosition(const DailyList& list, qint16 position) {
    return position >= 1 && position <= list.paths.size();
}

// Shows the path at `shown` and moves it to position `remaining` in exchange for the path
// there. Nothing is dropped: paths beyond the header's count are kept as they are.
DailyOutcome exchange(DailyList list, qint16 shown) {
    DailyOutcome out;
    out.list = std::move(list);
    // A position outside the paths gives NoPicture with the list unchanged and no rewrite.
    if (!hasPosition(out.list, shown)) {
        out.error = DailyError::NoPicture;
        return out;
    }
    out.picture = out.list.paths[shown - 1];
    const qint16 last = out.list.remaining;
    // The list is broken when `remaining` is no valid position or there are fewer paths than
    // `total`.
    if (!hasPosition(out.list, last) || out.list.paths.size() < out.list.total) {
        out.error = DailyError::BrokenList;
        return out;
    }
    // With remaining 5 and shown 2, paths[1] and paths[4] trade places, so the shown path now sits
    // at position 5.
    out.list.paths.swapItemsAt(shown - 1, last - 1);
    out.rewrite = true;
    return out;
}

} // namespace

bool cycleUsedUp(const DailyList& list) {
    // For example, remaining 1 always counts as used up, and so does remaining 3 with index 4.
    return list.remaining < 2 || list.remaining < list.index;
}

DailyOutcome pickFromList(const DailyList& list, const QDate& today, platform::Random& random,
                          const platform::Clock& clock) {
    DailyList next = list;
    // On the very first draw, all `remaining` positions are in play and nothing is taken off; the
    // stamp keeps the value it has.
    if (list.index == 0) {
        const qint16 k = draw(next.remaining, random, clock);
        next.index = k;
        return exchange(std::move(next), k);
    }
    // On the same day the picture at position `remaining`, put there by the day's draw, is shown
    // again with no draw and no rewrite.
    if (stampIsDay(list.stamp, today)) {
        DailyOutcome out;
        out.list = list;
        if (hasPosition(list, list.remaining))
            out.picture = list.paths[list.remaining - 1];
        else
            out.error = DailyError::NoPicture;
        return out;
    }
    // A new day first shrinks the range so that yesterday's picture at the old `remaining` is left
    // out: 5 becomes 4, k is drawn in 1..4 and swapped to position 4.
    next.remaining -= 1;
    const qint16 k = draw(next.remaining, random, clock);
    next.index = k;
    next.stamp = dateStamp(today);
    return exchange(std::move(next), k);
}

DailyOutcome recoverList(const DailyList& list) {
    DailyList next = list;
    // Recovery opens every position again; with two or more paths, the path at the stored index is
    // shown and swapped to position `total`.
    next.remaining = list.total;
    if (list.total >= 2)
        return exchange(std::move(next), list.index);
    DailyOutcome out;
    out.list = std::move(next);
    if (hasPosition(out.list, 1)) {
        out.picture = out.list.paths.first();
        out.rewrite = true;
    } else {
        out.error = DailyError::NoPicture;
    }
    return out;
}

void reportDailyPictureMissing(platform::Messages& dialogs) {
    platform::showError(dialogs, QStringLiteral("　　日替わり画像がありません。"),
                        platform::Icon::None);
}

DailyPick PickDailyPicture(const QDate& today, platform::Messages& dialogs,
                           platform::Random& random, const platform::Clock& clock) {
    const std::optional<QStringList> lines = platform::readLines(dailyListFile());
    const std::optional<DailyList> list = lines ? parseDailyList(*lines) : std::nullopt;
    if (!list) {
        platform::showError(dialogs,
                            QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがありません。"),
                            platform::Icon::None);
        DailyPick failure;
        failure.failed = true;
        return failure;
    }
    // If the user declines recovery, the pick holds the list's header values and the file is left
    // alone.
    DailyPick pick{true, list->total, list->remaining, list->index, false, {}, false};
    DailyOutcome outcome;
    if (cycleUsedUp(*list)) {
        if (!platform::askYesNo(
                dialogs,
                QStringLiteral("　　日替わり画像が終了しました。ファイルを回復させますか？"),
                QStringLiteral("メッセージ")))
            return pick;
        outcome = recoverList(*list);
    } else {
        outcome = pickFromList(*list, today, random, clock);
    }
    pick.remaining = outcome.list.remaining;
    pick.index = outcome.list.index;
    // A missing picture is reported without writing anything.
    if (outcome.error == DailyError::NoPicture) {
        reportDailyPictureMissing(dialogs);
        pick.failed = true;
        return pick;
    }
    // For a broken list or a failed write the picture found is still handed out, but failed is
    // set.
    if (outcome.error == DailyError::BrokenList ||
        (outcome.rewrite && !replaceDailyList(outcome.list))) {
        platform::showError(dialogs,
                            QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしいよ。"),
                            platform::Icon::None);
        pick.failed = true;
    }
    pick.drawn = true;
    pick.picture = outcome.picture;
    return pick;
}

} // namespace pictures

#pragma once

#include "pictures/daily_list.h"

#include <QDate>
#include <QString>

namespace platform {
class Clock;
class Messages;
class Random;
} // namespace platform

namespace pictures {

enum class DailyError {
    None,
    NoPicture,  // the chosen position has no path
    BrokenList, // the exchange cannot be written: the list is shorter than its header says
};

struct DailyOutcome {
    DailyList list;       // counters and paths after the pick
    QString picture;      // the path to show; empty with NoPicture
    bool rewrite = false; // the list file must be replaced by `list`
    DailyError error = DailyError::None;
};

// Fewer than two paths left to show, or the last draw beyond them.
bool cycleUsedUp(const DailyList& list);

// Today's picture from a list whose cycle is not used up: the first draw of a new list, the
// picture drawn today again, or a draw for a new day. A draw swaps the drawn path with the
// last path not yet shown, so that is where the day's picture stays until the next day.
DailyOutcome pickFromList(const DailyList& list, const QDate& today, platform::Random& random,
                          const platform::Clock& clock);

// A new cycle after the user agreed: every path is to be shown again and the last drawn
// picture is shown once more. A list of fewer than two paths shows its first.
DailyOutcome recoverList(const DailyList& list);

struct DailyPick {
    bool headerRead = false; // the counters below are the list's
    qint16 total = 0;
    qint16 remaining = 0;
    qint16 index = 0;
    bool drawn = false;  // a path was taken from the list: `picture` is to be shown
    QString picture;     // the path to show; an empty one shows an empty picture
    bool failed = false; // an error was reported: the program's open files count as closed
};

// Reads DAYCAL.DEF in the current directory, asks about recovery when the cycle is used up,
// picks today's picture and writes the list back when the pick changed it. Every failure is
// reported here; the caller shows `picture` and reports a picture it cannot load with
// reportDailyPictureMissing.
DailyPick PickDailyPicture(const QDate& today, platform::Messages& dialogs,
                           platform::Random& random, const platform::Clock& clock);

void reportDailyPictureMissing(platform::Messages& dialogs);

} // namespace pictures
